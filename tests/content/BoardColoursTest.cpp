/*
 * Works out the colour that the art sources give each numbered picture and measures how far apart
 * the colours of one board look. For each skin, expectApart builds picture names, colourOf
 * resolves them through the palette, and toLab and ciede2000 turn each pair into one number. The
 * formula is itself tested against known values, since the board tests mean nothing if it is off.
 * A further test ties the colours used by the code to those of the pictures.
 */
#include "ArtList.h"
#include "Palette.h"
#include "data/GameData.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

// The colours that one board shows side by side, as each skin paints them, stand clearly apart: a CIEDE2000
// difference of at least 20 between any two of them.
namespace lumidor {
namespace {

namespace fs = std::filesystem;
const fs::path kArt = fs::path(LUMIDOR_CONTENT_DIR) / "art";
// In CIEDE2000 units; raising it makes the board tests stricter.
constexpr double kClearlyApart = 20;
constexpr const char* kSkins[] = {"night", "paper"};

// A CIELAB colour: l runs from 0 for black to 100 for white, a from green to red, b from blue to
// yellow.
struct Lab {
    double l, a, b;
};

// Undoes the sRGB curve for a channel between 0 and 1: 0.5 becomes about 0.214. Near black the
// curve is a straight line.
double toLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Lab toLab(Rgb c) {
    const double r = toLinear(c.r / 255.0), g = toLinear(c.g / 255.0), b = toLinear(c.b / 255.0);
    // sRGB to XYZ under D65, relative to the white point.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    // The three weights add up to 1, so y needs no divisor, unlike x and z. White gives 1 for all
    // three and so l 100 with a and b at 0.
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // A cube root, replaced near zero by a line that meets it at t = (6/29)^3, where both give
    // 6/29. Black gives 4/29, which makes l exactly 0.
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29;
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Compares lightness, chroma and hue separately, divides each difference by a weight for that
// region of colour, and joins them into one distance. Swapping p and q gives the same result.
double ciede2000(Lab p, Lab q) {
    const double pow25to7 = std::pow(25.0, 7);
    const double cBar = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2;
    // Stretches the a axis for dull colours: g is 0.5 when the mean chroma is 0 and falls towards
    // 0 as it grows.
    const double g = 0.5 * (1 - std::sqrt(std::pow(cBar, 7) / (std::pow(cBar, 7) + pow25to7)));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
    // Hue angle from 0 up to 360; atan2 gives negative angles for the lower half, so -90 becomes
    // 270. A grey has no hue and counts as 0.
    const auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    double dh = 0;
    // The hue difference goes the short way round: from 350 to 10 is -340, which becomes 20. If
    // either colour is grey it stays 0.
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dL = q.l - p.l, dC = c2 - c1;
    const double dH = 2 * std::sqrt(c1 * c2) * std::sin(radians(dh) / 2);
    const double lBar = (p.l + q.l) / 2, cBarPrime = (c1 + c2) / 2;
    // With a grey in the pair the sum is kept, which is simply the other colour's hue, as the
    // grey's is 0.
    double hBar = h1 + h2;
    if (c1 * c2 != 0) {
        // Mean hue on the shorter arc. Hues 350 and 20 sum to 370 and give 5, not 185; hues 10 and
        // 200 sum to 210 and give 285.
        if (std::abs(h1 - h2) <= 180)
            hBar = (h1 + h2) / 2;
        else
            hBar = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(hBar - 30)) + 0.24 * std::cos(radians(2 * hBar)) +
                     0.32 * std::cos(radians(3 * hBar + 6)) - 0.20 * std::cos(radians(4 * hBar - 63));
    // Largest, at 30 degrees, for a mean hue of 275, in the blues, and quickly fading to either
    // side; it drives the term rT that couples chroma and hue.
    const double turn = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rC = 2 * std::sqrt(std::pow(cBarPrime, 7) / (std::pow(cBarPrime, 7) + pow25to7));
    // Equals 1 at a mean lightness of 50 and grows towards black and white, where the same step in
    // lightness counts for less.
    const double sL = 1 + 0.015 * std::pow(lBar - 50, 2) / std::sqrt(20 + std::pow(lBar - 50, 2));
    const double sC = 1 + 0.045 * cBarPrime;
    const double sH = 1 + 0.015 * cBarPrime * t;
    const double rT = -std::sin(radians(2 * turn)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) + rT * (dC / sC) * (dH / sH));
}

TEST(BoardColoursTest, TheDifferenceIsTheStandardOne) {
    // Published reference pairs of the formula, across its hue, chroma and lightness terms.
    struct Pair {
        Lab p, q;
        double difference;
    };
    // The fourth pair's hues lie just over 180 degrees apart, so it goes through the wrap-around
    // branches.
    const Pair pairs[] = {{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                          {{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
                          {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
                          {{50, -0.001, 2.49}, {50, 0.0011, -2.4899}, 4.7461},
                          {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
                          {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
                          {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381}};
    // The expected values have four decimals, so the tolerance allows little beyond rounding.
    for (const Pair& pair : pairs) EXPECT_NEAR(ciede2000(pair.p, pair.q), pair.difference, 5e-4);
}

// Takes "#rrggbb". The casts keep the low eight bits: for #102030 the shifts leave 0x10, 0x1020
// and 0x102030, which become 0x10, 0x20 and 0x30.
Rgb fromHex(const std::string& text) {
    EXPECT_TRUE(text.size() == 7 && text[0] == '#') << text;
    const unsigned long value = std::stoul(text.substr(1), nullptr, 16);
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
}

/// The colour a picture of a family is drawn in, in one skin: its "col" through the palette, as the packer draws it.
Rgb colourOf(const fs::path& family, const std::string& picture, const char* skin) {
    // Loaded afresh on every call, because the entry's values are set into it and would otherwise
    // carry over to the next picture.
    Palette palette = Palette::load(kArt / "palette.csv", skin);
    for (const ArtEntry& entry : readArtList(family)) {
        if (entry.name != picture) continue;
        for (const std::string& value : entry.values) palette.set(value);
        return fromHex(palette.apply("var(--col)", family));
    }
    ADD_FAILURE() << family << " has no " << picture;
    return {};
}

// Puts n, padded to four digits, in place of the first "%04d": 12 gives "0012". The pattern must
// contain it, or replace throws.
std::string numbered(const std::string& pattern, int n) {
    std::string digits = std::to_string(n);
    // The min keeps the unsigned subtraction from wrapping round for numbers of more than four
    // digits, which go in unpadded.
    digits.insert(0, 4 - std::min<std::size_t>(4, digits.size()), '0');
    std::string name = pattern;
    name.replace(name.find("%04d"), 4, digits);
    return name;
}

struct Board {
    const char* game;
    fs::path family;
    /// The pictures that carry a colour, one format for each kind of piece.
    std::vector<std::string> pictures;
    // How many colours there are; the pictures are numbered from 1 up to this.
    int colours;
};

/// Every pair of a board's colours, in each skin, with each kind of piece drawn alike in one colour.
void expectApart(const Board& board) {
    for (const char* skin : kSkins) {
        std::vector<Rgb> colours;
        for (int n = 1; n <= board.colours; ++n) {
            // The first format sets the colour that the other kinds must share, so pictures must
            // not be empty.
            colours.push_back(colourOf(board.family, numbered(board.pictures.front(), n), skin));
            for (const std::string& kind : board.pictures)
                EXPECT_EQ(colourOf(board.family, numbered(kind, n), skin), colours.back())
                    << board.game << " " << skin << " " << numbered(kind, n);
        }
        // Starting j after i takes each pair once: 12 colours make 66 pairs per skin. The message
        // adds 1 to match the picture numbers.
        for (int i = 0; i < board.colours; ++i)
            for (int j = i + 1; j < board.colours; ++j)
                EXPECT_GE(ciede2000(toLab(colours[i]), toLab(colours[j])), kClearlyApart)
                    << board.game << " in " << skin << ": colours " << i + 1 << " and " << j + 1;
    }
}

TEST(BoardColoursTest, AnyTwoLineColoursStandApart) {
    expectApart({"VUVERIDUR",
                 kArt / "game/Vevuzivo/colours.family",
                 {"bulb_off%04d.png", "bulb_on%04d.png", "line_straight%04d.png", "line_circle_rect%04d.png",
                  "line_circle_hori%04d.png"},
                 12});
}

// The code counts colours from 0 and the pictures from 1, hence n - 1. The call names no skin, so
// the bulbs must have the same colour in both.
TEST(BoardColoursTest, TheCodeTintsLinesInThePicturesColours) {
    // The dots, the finger circle and the tail dot are tinted by the code; they must match the bulbs they lead to.
    for (const char* skin : kSkins)
        for (int n = 1; n <= 12; ++n)
            EXPECT_EQ(GameData::fnGetColorForIndex(n - 1),
                      colourOf(kArt / "game/Vevuzivo/colours.family", numbered("bulb_off%04d.png", n), skin))
                << skin << " colour " << n;
}

TEST(BoardColoursTest, AnyTwoPipeColoursStandApart) {
    expectApart({"PIPE",
                 kArt / "game/pipeplay/pipes.family",
                 {"pipe_line_straight_on%04d.png", "pipe_line_curve_on%04d.png", "pipe_line_cross_on%04d.png",
                  "pipe_line_goal_on%04d.png", "pipe_bulb_on%04d.png", "pipe_line_end_%04d.png"},
                 10});
}

} // namespace
} // namespace lumidor
