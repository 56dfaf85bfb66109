/*
 * Prepares the key sounds up front and afterwards only looks them up. For each sound the
 * constructor has writeBoostedCopy() read, check, scale and write it, then registers the copy and
 * files the resulting sound under the number callers use. Any failure throws out of the
 * constructor, so an engine that exists has all its sounds registered. play() then needs one map
 * lookup and a call to the player.
 */
#include "Keyboard/BoostedKeyClickEngine.hpp"

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>

namespace velk {

namespace {

// Lets a unique_ptr close the sound file on each way out, exceptions included.
struct AudioFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using AudioFile = std::unique_ptr<SNDFILE, AudioFileCloser>;

struct Samples {
    SF_INFO format{};
    std::vector<float> interleaved;  // every channel's samples, frame by frame
};

// A null handle asks libsndfile for the error of the last failed open, which has no handle of its
// own.
Error audioError(std::string_view action, const std::filesystem::path& file, SNDFILE* handle) {
    return Error("cannot " + std::string(action) + " the sound " + file.string() + ": " + sf_strerror(handle));
}

// The whole file in the float processing format. A file longer than a PCM buffer can hold (2^32 - 1 frames)
// counts as unreadable.
Samples readAllSamples(const std::filesystem::path& source) {
    Samples samples;
    AudioFile file(sf_open(source.c_str(), SFM_READ, &samples.format));
    if (!file) {
        throw audioError("read", source, nullptr);
    }
    // Negative counts become zero before the cast, which would otherwise turn them into huge
    // unsigned numbers.
    const auto frames = static_cast<std::uint64_t>(std::max<sf_count_t>(samples.format.frames, 0));
    const auto channels = static_cast<std::uint64_t>(std::max(samples.format.channels, 0));
    if (frames > std::numeric_limits<std::uint32_t>::max() || channels == 0 ||
        frames * channels > std::numeric_limits<std::uint32_t>::max()) {
        throw Error("cannot read the sound " + source.string() + ": it is too long");
    }
    samples.interleaved.resize(frames * channels);
    const sf_count_t read = sf_readf_float(file.get(), samples.interleaved.data(), static_cast<sf_count_t>(frames));
    // A read may deliver fewer frames than the header announced, so the buffer shrinks to what
    // came: 900 of 1000 stereo frames leave 1800 samples.
    samples.interleaved.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0)) * channels);
    return samples;
}

// Uses absolute values, because a negative swing clips as a positive one does. No samples give 0.
float peakAmplitude(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

void scale(std::vector<float>& samples, float factor) {
    for (float& sample : samples) {
        sample *= factor;
    }
}

// Opens the copy without following a link planted in its place.
AudioFile createCopy(const std::filesystem::path& copy, SF_INFO& format) {
    // An earlier copy is emptied and reused, and a newly created one can be read and written by
    // its owner alone.
    const int descriptor = ::open(copy.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        throw Error("cannot write the sound " + copy.string() + ": " + std::strerror(errno));
    }
    AudioFile file(sf_open_fd(descriptor, SFM_WRITE, &format, SF_TRUE));
    if (!file) {
        ::close(descriptor);
        throw audioError("write", copy, nullptr);
    }
    return file;
}

}  // namespace

BoostedKeyClickEngine::BoostError::BoostError(Kind kind, const std::string& description, std::filesystem::path file)
    : Error(description), kind(kind), file(std::move(file)) {}

BoostedKeyClickEngine::BoostError BoostedKeyClickEngine::BoostError::wouldClip(std::filesystem::path source, float peak,
                                                                               float gainDecibels) {
    BoostError error(Kind::wouldClip,
                     "the sound " + source.string() + " would clip: peak " + std::to_string(peak) + " at " +
                         std::to_string(gainDecibels) + " dB",
                     std::move(source));
    // The private constructor fills only what both kinds share; the details of this kind are added
    // here.
    error.peak = peak;
    error.gainDecibels = gainDecibels;
    return error;
}

BoostedKeyClickEngine::BoostError BoostedKeyClickEngine::BoostError::registrationFailed(std::filesystem::path copy,
                                                                                        std::int32_t status) {
    BoostError error(Kind::registrationFailed,
                     "the sound " + copy.string() + " was not registered (status " + std::to_string(status) + ")",
                     std::move(copy));
    error.status = status;
    return error;
}

BoostedKeyClickEngine::BoostedKeyClickEngine(float gainDecibels, const std::filesystem::path& workingDirectory,
                                             SoundPlayer playSystemSound, const std::filesystem::path& soundsFolder,
                                             const SoundRegistrar& registerSystemSound)
    : playSystemSound_(std::move(playSystemSound)) {
    for (const Sound& sound : sounds) {
        const std::filesystem::path copy = workingDirectory / sound.fileName;
        // The copy must be complete before it is registered. Its file is closed when
        // writeBoostedCopy() returns.
        writeBoostedCopy(soundsFolder / sound.fileName, copy, gainDecibels);
        const SystemSounds::Registration registration = registerSystemSound(copy);
        if (registration.status != 0) {
            throw BoostError::registrationFailed(copy, registration.status);
        }
        boostedSounds_[sound.identifier] = registration.sound;
    }
}

void BoostedKeyClickEngine::play(std::uint32_t sound) {
    // Searches with find(), as operator[] would add an entry for an unknown number.
    if (const auto found = boostedSounds_.find(sound); found != boostedSounds_.end()) {
        playSystemSound_(found->second);
    }
}

void BoostedKeyClickEngine::writeBoostedCopy(const std::filesystem::path& source, const std::filesystem::path& copy,
                                             float gainDecibels) {
    Samples samples = readAllSamples(source);
    // Decibels to an amplitude factor: -20 dB gives 0.1, 0 dB gives 1 and +6 dB about 2.
    const float gain = std::pow(10.0F, gainDecibels / 20.0F);
    const float peak = peakAmplitude(samples.interleaved);
    // Full scale is 1, and reaching it exactly is allowed. A peak of 0.8 at +6 dB would come to
    // about 1.6 and is refused. The test comes before createCopy(), so a refused sound leaves any
    // existing copy untouched.
    if (gain * peak > 1.0F) {
        throw BoostError::wouldClip(source, peak, gainDecibels);
    }
    scale(samples.interleaved, gain);

    // The copy keeps the source's sample rate, channels and encoding; only the loudness differs.
    SF_INFO format{.frames = 0,
                   .samplerate = samples.format.samplerate,
                   .channels = samples.format.channels,
                   .format = samples.format.format,
                   .sections = 0,
                   .seekable = 0};
    AudioFile file = createCopy(copy, format);
    // libsndfile counts frames here, not samples: 1800 stereo samples are 900 frames.
    // readAllSamples() has already refused zero channels, so the division is defined.
    const auto frames = static_cast<sf_count_t>(samples.interleaved.size() / static_cast<std::size_t>(format.channels));
    // A short write counts as a failure, so a truncated copy is not registered.
    if (sf_writef_float(file.get(), samples.interleaved.data(), frames) != frames) {
        throw audioError("write", copy, file.get());
    }
}

}  // namespace velk
