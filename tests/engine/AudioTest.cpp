/*
 * Checks sound on two levels. The fixture's tests call the engine's Audio and read what a
 * recording output was given, so pitch, gain, pausing and missing files are seen without a device.
 * The device tests open the OpenAL output itself, with the backend picked through environment
 * variables; two of them do so in a child process, which hands back its result as an exit code.
 */
#include "Headless.h"
#include "engine/audio/OpenAlOutput.h"
#include "support/LoggedLines.h"

#include <AL/al.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P3(Played, file, pitch, gain, "") {
    return arg.file == file && std::abs(arg.pitch - pitch) < 1e-6F && std::abs(arg.gain - gain) < 1e-6F;
}

/// A short tone, as the content's recipes make them: 16-bit mono.
std::string toneWav(int channels = 1, int bits = 16) {
    constexpr int kRate = 22050;
    constexpr int kSamples = 2205;
    const int frameBytes = channels * bits / 8;
    const int dataBytes = kSamples * frameBytes;
    std::string wav;
    // Writes the lowest byte first, as WAV files need: 22050 is 0x5622 and goes out as 0x22, 0x56,
    // 0, 0.
    const auto put = [&wav](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) wav += static_cast<char>((value >> (8 * byte)) & 0xff);
    };
    wav += "RIFF";
    // Counts the bytes after this field: 36 more of header and the samples, so 36 + 4410 for
    // 16-bit mono.
    put(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(kRate, 4);
    put(kRate * frameBytes, 4);
    put(frameBytes, 2);
    put(bits, 2);
    wav += "data";
    put(dataBytes, 4);
    for (int sample = 0; sample < kSamples * channels; ++sample)
        put(static_cast<std::uint32_t>(std::lround(8000 * std::sin(sample * 0.1))), frameBytes / channels);
    return wav;
}

class AudioTest : public HeadlessTest {
protected:
    AudioTest() { assets().write("Sound/Bulb.wav", toneWav()); }

    Audio& audio() { return engine().audio(); }
};

TEST_F(AudioTest, PlaysWithPitchAndGainUnderTheVolume) {
    audio().playEffect("Sound/Bulb.wav");
    audio().setEffectsVolume(0.8F);
    audio().playEffect("Sound/Bulb.wav", 1.5F, 0.5F);
    audio().setEffectsVolume(3);
    // A pitch of 0 is raised to 0.01 and a gain of -1 to 0. The sound before it, with a gain of
    // 0.5 under a volume of 0.8, comes out at 0.4.
    audio().playEffect("Sound/Bulb.wav", 0, -1);
    EXPECT_THAT(sound().played,
                ElementsAre(Played("Bulb.wav", 1, 1), Played("Bulb.wav", 1.5F, 0.4F), Played("Bulb.wav", 0.01F, 0)));
}

TEST_F(AudioTest, AMissingSoundIsSilentAndLoggedOnce) {
    const LoggedLines log;
    audio().preloadEffect("Sound/none.wav");
    audio().playEffect("Sound/none.wav");
    audio().playEffect("Sound/none.wav");
    EXPECT_THAT(sound().played, IsEmpty());
    // One line for three requests, the preload among them.
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("Sound/none.wav")));
}

TEST_F(AudioTest, PausedSoundPlaysNothingNewUntilItResumes) {
    audio().pauseAll();
    audio().playEffect("Sound/Bulb.wav");
    audio().resumeAll();
    audio().playEffect("Sound/Bulb.wav", 2);
    EXPECT_THAT(sound().pauses, ElementsAre(true, false));
    // The sound asked for during the pause is dropped, not played late.
    EXPECT_THAT(sound().played, ElementsAre(Played("Bulb.wav", 2, 1)));
}

/// Chooses the device backends for as long as it lives.
class SoundDrivers {
public:
    explicit SoundDrivers(const char* drivers) { setenv("ALSOFT_DRIVERS", drivers, 1); }
    ~SoundDrivers() { unsetenv("ALSOFT_DRIVERS"); }
    // A copy would unset the variable when it ends, while the other object still counts on it.
    SoundDrivers(const SoundDrivers&) = delete;
    SoundDrivers& operator=(const SoundDrivers&) = delete;
};

// The backends are chosen once a process, so this one runs in a process of its own.
TEST(SoundDevice, NoDeviceIsSilenceAndNotFailure) {
    EXPECT_EXIT(
        {
            const SoundDrivers none("no-such-backend");
            std::exit(openSoundDevice() == nullptr ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// A sound system that has no device to offer, whatever the machine has: its configuration names none.
TEST(SoundDevice, NoDeviceIsSaidOnceInOneLineAndTheSoundLibrariesSayNothing) {
    // This style starts the test program anew for the child, so nothing that earlier tests loaded
    // or set up in the sound libraries is carried over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TempFolder folder;
    const auto noDevices = folder.write("asound.conf", "");
    EXPECT_EXIT(
        {
            const SoundDrivers alsa("alsa");
            setenv("ALSA_CONFIG_PATH", noDevices.c_str(), 1);
            unsetenv("ALSOFT_LOGLEVEL");
            std::exit(openSoundDevice() == nullptr ? 0 : 1);
        },
        testing::ExitedWithCode(0), testing::StrEq("lumidor warning: no sound device: playing silently\n"));
}

TEST(SoundDevice, PlaysPausesAndResumesOnARealDevice) {
    const SoundDrivers silentDevice("null");
    const TempFolder folder;
    const auto tone = folder.write("tone.wav", toneWav());
    const auto stereo = folder.write("stereo.wav", toneWav(2));
    const auto eightBit = folder.write("eight.wav", toneWav(1, 8));
    const LoggedLines log;

    const auto output = openSoundDevice();
    ASSERT_NE(output, nullptr);
    output->preload(tone);
    for (int voice = 0; voice < 30; ++voice) output->play(voice % 2 ? tone : stereo, 1.5F, 0.5F);
    output->play(eightBit, 1, 1);
    output->play(folder.path() / "missing.wav", 1, 1);
    output->setPaused(true);
    output->play(tone, 1, 1);
    output->setPaused(false);
    // OpenAL keeps an error until it is read, so this one check also covers the earlier calls.
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    // Only the 8-bit and the missing file are reported; the 30 voices and the sound played during
    // the pause must log nothing.
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("eight.wav"), testing::HasSubstr("missing.wav")));
}

} // namespace
} // namespace lumidor
