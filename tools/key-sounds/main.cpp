// Writes the three key sounds as CAF files: short clicks, a damped tone under a burst of noise, with the
// modifier lower and the delete lower still, so the three are told apart by ear.
//   key-sounds <output folder>
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 44100;

struct KeySound {
    const char* fileName;
    double toneHertz;
    double seconds;
};

std::vector<float> synthesise(const KeySound& sound) {
    const auto frames = static_cast<std::size_t>(sound.seconds * sampleRate);
    std::vector<float> samples(frames);
    std::uint32_t noise = 0x9E3779B9U;  // a fixed seed, so every build makes the same files
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double time = static_cast<double>(frame) / sampleRate;
        noise = noise * 1664525U + 1013904223U;
        const double burst = (static_cast<double>(noise >> 8) / (1 << 24) * 2.0 - 1.0) * std::exp(-time * 900.0);
        const double tone = std::sin(2.0 * std::numbers::pi * sound.toneHertz * time) * std::exp(-time * 160.0);
        samples[frame] = static_cast<float>(0.45 * burst + 0.4 * tone);
    }
    return samples;
}

bool write(const std::filesystem::path& file, const std::vector<float>& samples) {
    SF_INFO format{};
    format.samplerate = sampleRate;
    format.channels = 1;
    format.format = SF_FORMAT_CAF | SF_FORMAT_PCM_16;
    SNDFILE* output = sf_open(file.c_str(), SFM_WRITE, &format);
    if (output == nullptr) {
        std::fprintf(stderr, "key-sounds: cannot write %s: %s\n", file.c_str(), sf_strerror(nullptr));
        return false;
    }
    const auto frames = static_cast<sf_count_t>(samples.size());
    const bool written = sf_writef_float(output, samples.data(), frames) == frames;
    sf_close(output);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: key-sounds <output folder>\n");
        return 2;
    }
    const KeySound sounds[] = {
        {"key_press_click.caf", 1800.0, 0.05},
        {"key_press_modifier.caf", 1100.0, 0.06},
        {"key_press_delete.caf", 700.0, 0.07},
    };
    for (const KeySound& sound : sounds) {
        if (!write(std::filesystem::path(argv[1]) / sound.fileName, synthesise(sound))) {
            return 1;
        }
    }
    return 0;
}
