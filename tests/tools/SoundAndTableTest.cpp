/*
 * Tests the packing tool's sound and table code by direct calls. A recipe's text passes through
 * parseRecipe to voices, through synthesise to samples and through encodeWav to the bytes of a
 * file, while normaliseTable turns a table's text into its packed form. Input that can't be used
 * must throw PackError.
 */
#include "PackError.h"
#include "Synth.h"
#include "TableText.h"

#include <gmock/gmock.h>

#include <cmath>

namespace lumidor {
namespace {

using testing::HasSubstr;

constexpr double kTonic = 440;

/// The largest step between neighbouring samples, which is where a click is heard.
float largestStep(const std::vector<float>& samples) {
    // Stays 0 for fewer than two samples.
    float step = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

TEST(Synth, PlaysTheDegreesOfTheKeyWithoutClicks) {
    const auto voices = parseRecipe("# comment\n"
                                    "tone at=0.1 note=5 for=0.2 wave=bell gain=0.4 attack=0 release=0\n"
                                    "tone note=8 for=0.05\n"
                                    "tone note=0 for=0.05 wave=triangle\n"
                                    "noise at=0.02 for=0.1 gain=0.2 cutoff=2000 decay=0.05\n",
                                    kTonic, "test.recipe");
    ASSERT_EQ(voices.size(), 4U);
    // Degrees follow the major scale with the tonic as 1: degree 5 lies 7 semitones up, about
    // 659.3 Hz, degree 8 a full octave up, and degree 0 one semitone below the tonic.
    EXPECT_NEAR(voices[0].frequency, kTonic * std::pow(2.0, 7 / 12.0), 1e-9);
    EXPECT_NEAR(voices[1].frequency, 2 * kTonic, 1e-9);
    EXPECT_NEAR(voices[2].frequency, kTonic * std::pow(2.0, -1 / 12.0), 1e-9);
    // Ramps asked to be instant are given the shortest that does not click.
    EXPECT_GT(voices[0].attack, 0);
    EXPECT_GT(voices[0].release, 0);

    const auto samples = synthesise(voices);
    // The first voice ends last: it starts at 0.1, sounds for 0.2 and then fades for its release,
    // with 0.01 seconds after it.
    EXPECT_NEAR(samples.size(), (0.1 + 0.2 + voices[0].release + 0.01) * kSampleRate, 2);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_NEAR(samples.back(), 0, 1e-6);
    EXPECT_LT(largestStep(samples), 0.1);
    EXPECT_EQ(samples, synthesise(voices)) << "the same recipe gives the same file";

    const std::string wav = encodeWav(samples, "test.recipe");
    // A plain WAV header takes 44 bytes, the last 8 of them the data chunk's name and length, and
    // each sample takes two bytes.
    EXPECT_EQ(wav.size(), 44 + 2 * samples.size());
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(36, 4), "data");
}

TEST(Synth, NamesTheLineOfAMistake) {
    const struct {
        const char *recipe, *message;
    } cases[] = {
        {"tone note=1", "line 1: for= is missing"},
        {"\ntone for=1", "line 2: note= is missing"},
        {"tone note=1.5 for=1", "note=1.5 is not a degree"},
        {"tone note=1 for=1 wave=saw", "no wave is called \"saw\""},
        {"noise for=1 note=3", "a noise has no \"note\""},
        {"tone note=1 for=1x", "for=1x is not a number"},
        {"tone note=1 for=-1", "times and levels must be positive"},
        {"tone note=1 for=20", "a sound short"},
        {"# nothing", "makes no sound"},
    };
    for (const auto& [recipe, message] : cases) {
        try {
            parseRecipe(recipe, kTonic, "r");
            // Reached only when the recipe was accepted without a throw.
            ADD_FAILURE() << recipe;
        } catch (const PackError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << recipe;
        }
    }
}

TEST(TableText, EndsEveryLineWithCrLf) {
    // CR, LF and CRLF each count as one line end, empty lines are kept, and a leading byte order
    // mark stays in place.
    const struct {
        std::string_view text, packed;
    } cases[] = {
        {"a,b\nc,d\n", "a,b\r\nc,d\r\n"},
        {"a,b\r\nc,d", "a,b\r\nc,d\r\n"},
        {"a\rb\r\n\nc", "a\r\nb\r\n\r\nc\r\n"},
        {"\xEF\xBB\xBFIndex,Text\n1,caf\xC3\xA9 %n \xF0\x9F\x92\xA1\n",
         "\xEF\xBB\xBFIndex,Text\r\n1,caf\xC3\xA9 %n \xF0\x9F\x92\xA1\r\n"},
    };
    for (const auto& [text, packed] : cases) EXPECT_EQ(normaliseTable(text, "t.csv"), packed) << text;

    // Three texts without content, then three kinds of broken UTF-8: a lead byte with a wrong
    // follower, an overlong zero, and a sequence cut off by the end of the text.
    for (const std::string_view bad : {"", "\n", "\xEF\xBB\xBF", "a\n\xC3(", "a\n\xC0\x80", "a\nb\xE2\x82"}) {
        EXPECT_THROW(normaliseTable(bad, "t.csv"), PackError) << bad;
    }
}

} // namespace
} // namespace lumidor
