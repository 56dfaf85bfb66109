/*
 * Checks an engine that makes copies of the key sounds at a changed volume, registers the copies
 * with the system and plays them by number. All the work happens in the constructor: a source is
 * read, scaled and written to the copies folder, and the copy is registered. The tests therefore
 * build an engine over a temporary folder and look at what it wrote, registered or threw. The
 * registrar and the player are passed in, so most tests run without the real sound system. The
 * last two use the shipped sounds and the real registration.
 */
#include "Keyboard/BoostedKeyClickEngine.hpp"

#include "Platform/Foundation/Bundle.hpp"
#include "support/TemporaryDirectory.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

namespace velk {
namespace {

namespace fs = std::filesystem;

// One mono CAF file of 16-bit samples.
void writeSound(const fs::path& file, const std::vector<float>& samples) {
    SF_INFO format{};
    format.samplerate = 44100;
    format.channels = 1;
    format.format = SF_FORMAT_CAF | SF_FORMAT_PCM_16;
    SNDFILE* output = sf_open(file.c_str(), SFM_WRITE, &format);
    ASSERT_NE(output, nullptr) << sf_strerror(nullptr);
    // One channel means one sample per frame, so the sample count serves as the frame count.
    sf_writef_float(output, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(output);
}

// Gives the largest absolute sample, or -1 when the file can't be opened. No real peak is
// negative, so a missing copy fails the comparison instead of passing as silence.
float peakOf(const fs::path& file) {
    // libsndfile expects the structure zeroed before a file is opened for reading, and fills it in
    // itself.
    SF_INFO format{};
    SNDFILE* input = sf_open(file.c_str(), SFM_READ, &format);
    if (input == nullptr) return -1;
    std::vector<float> samples(static_cast<std::size_t>(format.frames * format.channels));
    sf_readf_float(input, samples.data(), format.frames);
    sf_close(input);
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

class BoostedKeyClickEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(sources());
        fs::create_directory(copies(), ec_);
        for (const auto& sound : BoostedKeyClickEngine::sounds) {
            // The loudest sample is the negative one, so each source has a peak of 1.0, and a peak
            // taken without the absolute value would come out as 0.5.
            writeSound(sources() / sound.fileName, {0.0F, 0.5F, -1.0F, 0.25F});
        }
    }
    [[nodiscard]] fs::path sources() const { return folder_.path() / "sources"; }
    [[nodiscard]] fs::path copies() const { return folder_.path() / "copies"; }

    // Registers each copy under the next number from 41, recording what it was given.
    BoostedKeyClickEngine::SoundRegistrar registrar() {
        return [this](const fs::path& file) {
            registered_.push_back(file);
            // The size is read after the push, so the first copy gets 40 + 1 = 41. Status 0 stands
            // for success.
            return SystemSounds::Registration{.status = 0,
                                              .sound = 40 + static_cast<SystemSounds::SoundID>(registered_.size())};
        };
    }

    // Both folders lie inside this one.
    testing::TemporaryDirectory folder_;
    std::error_code ec_;
    std::vector<fs::path> registered_;
    std::vector<SystemSounds::SoundID> played_;
};

TEST_F(BoostedKeyClickEngineTest, WritesQuieterCopiesRegistersThemInOrderAndPlaysByTheAskedNumber) {
    BoostedKeyClickEngine engine(
        -12.0F, copies(), [this](SystemSounds::SoundID sound) { played_.push_back(sound); }, sources(), registrar());

    // Asserted, because the lines below index the list.
    ASSERT_EQ(registered_.size(), 3U);
    EXPECT_EQ(registered_[0], copies() / "key_press_click.caf");
    EXPECT_EQ(registered_[1], copies() / "key_press_modifier.caf");
    EXPECT_EQ(registered_[2], copies() / "key_press_delete.caf");
    for (const fs::path& copy : registered_) {
        // A gain of -12 dB multiplies by 10^(-12/20), about 0.251, and the sources peak at 1.0.
        // The tolerance leaves room for rounding to 16 bits.
        EXPECT_NEAR(peakOf(copy), 0.251F, 0.002F) << copy;
    }
    // Only the owner may read and write the copy. The mask keeps the nine permission bits and
    // drops the special ones.
    EXPECT_EQ(fs::status(copies() / "key_press_click.caf").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // The numbers asked for are not those registered: 1104 leads to 41, 1156 to 42 and 1155 to 43,
    // following the order of registration. 999 belongs to no sound and plays nothing, so four
    // calls leave three entries.
    for (const std::uint32_t asked : {1104U, 1156U, 1155U, 999U}) {
        engine.play(asked);
    }
    EXPECT_EQ(played_, (std::vector<SystemSounds::SoundID>{41, 42, 43}));
}

TEST_F(BoostedKeyClickEngineTest, AGainThatWouldClipIsRefusedWithTheSourceAndPeak) {
    try {
        BoostedKeyClickEngine engine(
            12.0F, copies(), [](SystemSounds::SoundID) {}, sources(), registrar());
        // Reached only if the constructor did not throw.
        FAIL() << "a copy that clips was written";
    } catch (const BoostedKeyClickEngine::BoostError& error) {
        EXPECT_EQ(error.kind, BoostedKeyClickEngine::BoostError::Kind::wouldClip);
        EXPECT_EQ(error.file, sources() / "key_press_click.caf");
        // The peak reported is that of the source. With +12 dB it would come to about 3.98, far
        // beyond the full scale of 1.0.
        EXPECT_NEAR(error.peak, 1.0F, 0.001F);
        EXPECT_FLOAT_EQ(error.gainDecibels, 12.0F);
    }
    // The refusal comes before the registrar is called even once.
    EXPECT_TRUE(registered_.empty());
}

TEST_F(BoostedKeyClickEngineTest, AFailedRegistrationEndsTheEngineWithTheCopyAndStatus) {
    const BoostedKeyClickEngine::SoundRegistrar refusing = [](const fs::path&) {
        // Any status but 0 means failure. The error below carries this 5 on.
        return SystemSounds::Registration{.status = 5, .sound = 0};
    };
    try {
        BoostedKeyClickEngine engine(
            -12.0F, copies(), [](SystemSounds::SoundID) {}, sources(), refusing);
        FAIL() << "an unregistered sound was accepted";
    } catch (const BoostedKeyClickEngine::BoostError& error) {
        EXPECT_EQ(error.kind, BoostedKeyClickEngine::BoostError::Kind::registrationFailed);
        // The first copy is named: the engine gives up at the first refusal.
        EXPECT_EQ(error.file, copies() / "key_press_click.caf");
        EXPECT_EQ(error.status, 5);
    }
}

TEST_F(BoostedKeyClickEngineTest, AMissingOrBrokenSourceIsAFileError) {
    fs::remove(sources() / "key_press_modifier.caf");
    EXPECT_THROW(BoostedKeyClickEngine(
                     -12.0F, copies(), [](SystemSounds::SoundID) {}, sources(), registrar()),
                 Error);
    // The file exists again but holds plain text, so this time it is the decoding that fails and
    // not the opening.
    std::ofstream(sources() / "key_press_modifier.caf") << "not a sound";
    EXPECT_THROW(BoostedKeyClickEngine(
                     -12.0F, copies(), [](SystemSounds::SoundID) {}, sources(), registrar()),
                 Error);
}

TEST_F(BoostedKeyClickEngineTest, ALinkPlantedWhereACopyGoesIsNotFollowed) {
    const fs::path victim = folder_.path() / "victim";
    std::ofstream(victim) << "keep me";
    // The link takes the path of the first copy. Writing through it would overwrite the file it
    // points to.
    fs::create_symlink(victim, copies() / "key_press_click.caf");

    EXPECT_THROW(BoostedKeyClickEngine(
                     -12.0F, copies(), [](SystemSounds::SoundID) {}, sources(), registrar()),
                 Error);
    std::ifstream reread(victim);
    // The extra parentheses keep this from being read as a function declaration.
    std::string contents((std::istreambuf_iterator<char>(reread)), std::istreambuf_iterator<char>());
    EXPECT_EQ(contents, "keep me");
}

TEST(BoostedKeyClickEngine, TheShippedSoundsMakeAnEngine) {
    testing::TemporaryDirectory copies;
    // No registrar is passed, so the engine falls back on its default one.
    const BoostedKeyClickEngine engine(
        -12.0F, copies.path(), [](SystemSounds::SoundID) {}, Bundle::main().root() / "Sounds");
    EXPECT_EQ(engine.boostedSounds().size(), 3U);
}

TEST(SystemSounds, RegistersOnlyRegularFilesAndIgnoresUnknownNumbers) {
    testing::TemporaryDirectory folder;
    const fs::path sound = folder.path() / "click.caf";
    writeSound(sound, {0.1F});
    const SystemSounds::Registration registered = SystemSounds::registerSound(sound);
    EXPECT_EQ(registered.status, 0);
    EXPECT_NE(registered.sound, 0U);
    // A folder exists but is not a regular file, so it is refused like the missing file below.
    EXPECT_NE(SystemSounds::registerSound(folder.path()).status, 0);
    EXPECT_NE(SystemSounds::registerSound(folder.path() / "missing.caf").status, 0);
    SystemSounds::play(registered.sound + 1000);  // unknown: nothing, and no stop
}

}  // namespace
}  // namespace velk
