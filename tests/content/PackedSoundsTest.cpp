#include "Raster.h"
#include "engine/Services.h"
#include "engine/storage/Plist.h"
#include "present/GameImageMgr.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <regex>
#include <set>

// The sounds and particle effects as the build packed them: each one the code asks for is there, clean, and as loud as
// the others of its kind.
namespace lumidor {
namespace {

namespace fs = std::filesystem;
const fs::path kAssets = LUMIDOR_ASSETS_DIR;
const fs::path kSources = fs::path(LUMIDOR_SOURCE_DIR) / "src";

/// What a sound marks, which sets how loud and how long it may be: a touch answered, a thing happening on the board,
/// a reward.
enum class Moment { Touch, Event, Reward };

/// Every sound the code plays, by the moment it marks.
const std::map<Moment, std::vector<std::string>> kSounds{
    // A button, a line or path taking a cell, a ball setting off or turned, the wheel's pointer passing a peg.
    {Moment::Touch,
     {"Sound/Button.wav", "Sound/Foward.WAV", "Sound/foward2.wav", "Sound/fill.wav", "Sound/Move.wav",
      "Sound/Arrow_Pass.wav", "Sound/roulette_hitch.wav"}},
    // A lamp lit or a piece placed, paint meeting a wall, a block breaking, a warp, a key, coins taking off, the wheel
    // set going, the album's plane.
    {Moment::Event,
     {"Sound/Bulb.wav", "Sound/Splat.wav", "Sound/Wall_Crash.wav", "Sound/Gate_Pass.wav", "Sound/Key_Pass.wav",
      "Sound/move_coin.wav", "Sound/roulette_rolling.wav", "Sound/airplane.wav"}},
    // A stage won or a package opened, a photo completed, coins landing, a photo's layer bought, a prize shown.
    {Moment::Reward,
     {"Sound/Win.wav", "Sound/firework.wav", "Sound/get_coin.wav", "Sound/onecollect.wav",
      "Sound/roulette_select.wav"}},
};

/// The longest a sound of each kind may ring: touch sounds follow each other quickly (the line steps, the wheel's
/// four ticks a second) and must not pile up.
const std::map<Moment, double> kLongest{{Moment::Touch, 0.2}, {Moment::Event, 1.0}, {Moment::Reward, 1.5}};

/// Two sounds of one kind further apart than this sound unevenly to a listener.
constexpr double kEvenWithinDb = 3;
/// From the softest kind to the loudest: a reward stands out, but no sound startles.
constexpr double kWidestSpreadDb = 9;
/// Room below full scale, for the mixer's pitch changes and the odd overlap.
constexpr double kHeadroomDb = 1;
/// Where a sound counts as begun and as over, below its peak.
constexpr double kActiveBelowPeakDb = 40;
/// The most a sound's first and last sample may differ from silence, a fraction of full scale that does not click.
constexpr double kSilentEnd = 0.003;
constexpr double kSampleRate = 44100;
/// The most alpha a particle's picture keeps at its edge: a tenth, which blends away.
constexpr int kFaintAtTheEdge = 25;
constexpr std::size_t kWavHeader = 44;

/// A particle effect the code starts, and whether the code lets it end by itself.
struct ParticleUse {
    std::string file;
    bool finishes;
};
const std::vector<ParticleUse> kParticles{
    {"Particles/particle_texture2.plist", false},             // the sparks over a lit bulb after a clear
    {"Particles/giftbox_particle.plist", false},              // the glitter from an opened level-up box
    {"Particles/rollersplat_particle_texture2.plist", false}, // the glint in the rolling ball
    {"Particles/water_effect2.plist", true},                  // one splash of the ball's wet trail, removed when done
};

/// Every string literal in the library's code that begins with the prefix: the names of the files it asks for.
std::set<std::string> namesInCode(const std::string& prefix) {
    const std::regex literal("\"(" + prefix + "[^\"]+)\"");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
        if (!entry.is_regular_file()) continue;
        const std::string text = readFile(entry.path()).value_or("");
        for (std::sregex_iterator at(text.begin(), text.end(), literal), end; at != end; ++at) names.insert((*at)[1]);
    }
    return names;
}

std::set<std::string> packedFiles(const fs::path& folder, std::string_view extension = "") {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(kAssets / folder))
        if (entry.path().extension() == extension || extension.empty())
            names.insert((folder / entry.path().filename()).string());
    return names;
}

/// A second-order filter section.
struct Biquad {
    double b0, b1, b2, a1, a2;

    void run(std::vector<double>& samples) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& sample : samples) {
            const double y = b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = std::exchange(x1, sample);
            y2 = std::exchange(y1, y);
            sample = y;
        }
    }
};

/// The weighting of broadcast loudness meters, for any sample rate: a shelf that lifts what the ear hears best by
/// 4 dB, and a cut of the lows it hardly hears.
void weigh(std::vector<double>& samples) {
    const double lift = std::pow(10, 3.999843853973347 / 40);
    double w = 2 * std::numbers::pi * 1681.974450955533 / kSampleRate;
    double alpha = std::sin(w) / (2 * 0.7071752369554196);
    const double root = 2 * std::sqrt(lift) * alpha;
    const double c = std::cos(w);
    double a0 = (lift + 1) - (lift - 1) * c + root;
    Biquad{lift * ((lift + 1) + (lift - 1) * c + root) / a0, -2 * lift * ((lift - 1) + (lift + 1) * c) / a0,
           lift * ((lift + 1) + (lift - 1) * c - root) / a0, 2 * ((lift - 1) - (lift + 1) * c) / a0,
           ((lift + 1) - (lift - 1) * c - root) / a0}
        .run(samples);
    w = 2 * std::numbers::pi * 38.13547087602444 / kSampleRate;
    alpha = std::sin(w) / (2 * 0.5003270373238773);
    a0 = 1 + alpha;
    const double k = (1 + std::cos(w)) / 2 / a0;
    Biquad{k, -2 * k, k, -2 * std::cos(w) / a0, (1 - alpha) / a0}.run(samples);
}

double decibels(double ratio) {
    return 10 * std::log10(std::max(ratio, 1e-20));
}

struct Measure {
    double peakDb;
    /// The loudest 100 ms of the weighted sound, in dB of full scale. A window this short hears a click whole, and a
    /// sound shorter than it as softer, as the ear does.
    double loudness;
    /// From the first to the last sample within kActiveBelowPeakDb of the peak.
    double activeSeconds;
};

Measure measure(const std::vector<double>& samples) {
    double peak = 0;
    for (const double s : samples) peak = std::max(peak, std::abs(s));
    const double floor = peak * std::pow(10, -kActiveBelowPeakDb / 20);
    const auto loud = [floor](double s) { return std::abs(s) > floor; };
    const auto first = std::ranges::find_if(samples, loud);
    const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), loud);

    std::vector<double> weighted = samples;
    weigh(weighted);
    const auto window = static_cast<std::size_t>(0.1 * kSampleRate);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < weighted.size(); ++i) {
        sum += weighted[i] * weighted[i];
        if (i >= window) sum -= weighted[i - window] * weighted[i - window];
        loudest = std::max(loudest, sum);
    }
    return {.peakDb = 2 * decibels(peak),
            .loudness = decibels(loudest / static_cast<double>(window)),
            .activeSeconds = static_cast<double>(std::distance(first, last.base())) / kSampleRate};
}

/// The samples of a 16-bit mono WAV as the packer writes it, from -1 to 1, after checking that it is one.
std::vector<double> readWav(const std::string& wav) {
    if (wav.size() <= kWavHeader) {
        ADD_FAILURE() << "missing or empty";
        return {};
    }
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(20, 4), std::string("\1\0\1\0", 4)) << "PCM, mono";
    EXPECT_EQ(wav.substr(34, 2), std::string("\x10\0", 2)) << "16 bits";
    std::vector<double> samples;
    for (std::size_t at = kWavHeader; at + 2 <= wav.size(); at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, wav.data() + at, 2);
        EXPECT_LT(std::abs(int{sample}), 32767) << "a sample at full scale, " << (at - kWavHeader) / 2;
        samples.push_back(sample / 32767.0);
    }
    return samples;
}

TEST(PackedSounds, EverySoundTheCodePlaysIsPackedAndNoOther) {
    const std::set<std::string> played = namesInCode("Sound/");
    ASSERT_THAT(played, testing::Contains("Sound/Win.wav"));
    std::set<std::string> listed;
    for (const auto& [kind, files] : kSounds) listed.insert(files.begin(), files.end());
    EXPECT_EQ(played, listed) << "a sound in the code needs its kind here";
    EXPECT_EQ(packedFiles("Sound"), listed);
}

TEST(PackedSounds, AreCleanAndEvenlyLoudForTheirMoment) {
    std::map<Moment, std::vector<std::pair<double, std::string>>> loudness;
    for (const auto& [kind, files] : kSounds)
        for (const std::string& file : files) {
            SCOPED_TRACE(file);
            const std::vector<double> samples = readWav(readFile(kAssets / file).value_or(""));
            if (samples.empty()) continue;
            const Measure m = measure(samples);
            EXPECT_LE(m.peakDb, -kHeadroomDb);
            EXPECT_LE(m.activeSeconds, kLongest.at(kind));
            // It fades in and out, so it neither starts nor ends with a click.
            EXPECT_LE(std::abs(samples.front()), kSilentEnd);
            EXPECT_LE(std::abs(samples.back()), kSilentEnd);
            loudness[kind].emplace_back(m.loudness, file);
        }
    std::string table;
    std::vector<double> middles;
    for (auto& [kind, sounds] : loudness) {
        std::ranges::sort(sounds);
        for (const auto& [level, file] : sounds) table += fmt::format("{:6.1f} dB  {}\n", level, file);
        table += "\n";
        EXPECT_LE(sounds.back().first - sounds.front().first, kEvenWithinDb) << "uneven within a kind";
        middles.push_back(sounds[sounds.size() / 2].first);
    }
    ASSERT_EQ(middles.size(), 3U);
    EXPECT_LT(middles[0], middles[1]) << "a touch sounds softer than a thing happening";
    EXPECT_LT(middles[1], middles[2]) << "a reward sounds louder";
    EXPECT_LE(loudness[Moment::Reward].back().first - loudness[Moment::Touch].front().first, kWidestSpreadDb);
    if (HasFailure()) ADD_FAILURE() << "the loudness of each sound, by kind:\n" << table;
}

/// Each skin's folder of particle files, as the game maps the files the code names.
std::vector<fs::path> particleFolders() {
    const Services services({.assetFolders = {kAssets}});
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    std::vector<fs::path> folders;
    for (const tagSKININFO& skin : std::vector(images.getSkinList())) {
        images.fnChangeSkinInfo(&skin);
        folders.push_back(fs::path(images.fnTransformToFitTheTheme(kParticles.front().file)).parent_path());
    }
    return folders;
}

/// Alpha of a premultiplied pixel, and whether it is white where it shows at all.
struct Texel {
    int alpha;
    bool white;
};

Texel texelAt(const Raster& picture, int x, int y) {
    const unsigned char* p = picture.pixel(x, y);
    return {p[3], p[3] == 0 || (p[0] == p[3] && p[1] == p[3] && p[2] == p[3])};
}

TEST(PackedParticles, EachEffectTheCodeStartsIsASoftWhiteDotThatShows) {
    std::set<std::string> listed;
    for (const ParticleUse& use : kParticles) listed.insert(use.file);
    EXPECT_EQ(namesInCode("Particles/"), listed) << "a particle file in the code needs its use here";

    const std::vector<fs::path> folders = particleFolders();
    ASSERT_EQ(folders.size(), 2U);
    for (const fs::path& folder : folders) {
        std::set<std::string> textures;
        for (const ParticleUse& use : kParticles) {
            const fs::path file = kAssets / folder / fs::path(use.file).filename();
            SCOPED_TRACE(file.string());
            const auto plist = Plist::parse(readFile(file).value_or(""));
            ASSERT_TRUE(plist);
            EXPECT_GE(plist->number("maxParticles"), 1);
            EXPECT_GT(plist->number("life"), 0);
            EXPECT_GT(plist->number("startSize"), 2);
            EXPECT_GT(plist->number("startOpacity"), 0.3);
            EXPECT_EQ(plist->number("duration", -1) >= 0, use.finishes) << "ends by itself exactly when it is let to";

            // Drawn white for the emitter's colour, bright in the middle and fading out to nothing at the edge, so a
            // particle is a soft light and not a square.
            const std::string texture = (*plist)["texture"].text;
            textures.insert((folder / texture).string());
            const Raster picture = Raster::fromPng(file.parent_path() / texture);
            const int w = picture.width();
            const int h = picture.height();
            EXPECT_GE(texelAt(picture, w / 2, h / 2).alpha, 230);
            for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, 0}, {0, h / 2}})
                EXPECT_LE(texelAt(picture, x, y).alpha, kFaintAtTheEdge) << x << "," << y;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) ASSERT_TRUE(texelAt(picture, x, y).white) << x << "," << y;
        }
        std::set<std::string> files = packedFiles(folder, ".plist");
        for (const std::string& picture : packedFiles(folder, ".png")) files.insert(picture);
        for (const ParticleUse& use : kParticles) textures.insert((folder / fs::path(use.file).filename()).string());
        EXPECT_EQ(files, textures) << "every packed particle file is in use";
    }
}

} // namespace
} // namespace lumidor
