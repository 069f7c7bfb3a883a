#include "ArtList.h"
#include "engine/render/Image.h"

#include <gmock/gmock.h>

#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>

// The shipped art against the code: every picture is one that the code or a table asks for, and none is a
// placeholder.
namespace lumidor {
namespace {

namespace fs = std::filesystem;
const fs::path kAssets = LUMIDOR_ASSETS_DIR;
const fs::path kContent = LUMIDOR_CONTENT_DIR;
const fs::path kSources = LUMIDOR_SOURCE_DIR;

// Names are put together from a folder, a stem, a colour or a kind, and a number; shorter or more pieces would let
// almost any name be put together from the words of the code.
constexpr std::size_t kShortestPiece = 3;
constexpr int kMostPieces = 3;
// A flat picture no thicker than this is a line, an edge or a point of colour that the code stretches.
constexpr int kStrip = 16;
constexpr std::uint8_t kOpaque = 255;

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// What the code and the tables could name a picture with: whole names, pieces that are put together with numbers
/// and with each other (a folder, a stem, a colour's name), and formats whose slots take anything.
struct AskedNames {
    std::set<std::string> pieces;
    std::vector<std::regex> formats;

    void addLiteral(const std::string& text) {
        static const std::regex slot(R"(\{[^}]*\}|%0?\d*d|%s)");
        if (std::regex_search(text, slot)) {
            // A format asks for pictures only if it says where or what kind; "{}" alone is any text.
            const std::string fixed = std::regex_replace(text, slot, "");
            if (fixed.find('/') == fixed.npos && !fixed.ends_with(".png")) return;
            // "{}/{}.png" could be any picture at all.
            if (std::regex_replace(fixed, std::regex(R"(/|\.png$)"), "").size() <= kShortestPiece) return;
            std::string pattern;
            std::sregex_token_iterator part(text.begin(), text.end(), slot, {-1, 0});
            for (; part != std::sregex_token_iterator(); ++part) {
                const std::string piece = *part;
                pattern += std::regex_search(piece, slot)
                               ? std::string(".*")
                               : std::regex_replace(piece, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
            }
            formats.emplace_back(pattern);
            return;
        }
        if (text.size() >= kShortestPiece && text.find_first_of(" \n\t") == text.npos) pieces.insert(text);
    }

    /// Whether the name is a few pieces, digits and ".png" put together, with at least one piece among them.
    bool composes(std::string_view name) const {
        // The fewest pieces that reach each position; a made-up name needs many short ones.
        constexpr int kUnreached = std::numeric_limits<int>::max();
        std::vector<int> fewest(name.size() + 1, kUnreached);
        fewest[0] = 0;
        for (std::size_t at = 0; at < name.size(); ++at) {
            if (fewest[at] == kUnreached) continue;
            const auto mark = [&](std::size_t end, int count) { fewest[end] = std::min(fewest[end], count); };
            std::size_t digits = at;
            while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))) ++digits;
            if (digits > at) mark(digits, fewest[at]);
            if (name.substr(at).starts_with(".png")) mark(at + 4, fewest[at]);
            for (std::size_t end = at + kShortestPiece; end <= name.size(); ++end)
                if (pieces.contains(std::string(name.substr(at, end - at)))) mark(end, fewest[at] + 1);
        }
        return fewest[name.size()] >= 1 && fewest[name.size()] <= kMostPieces;
    }

    bool asks(const std::string& name) const {
        const std::string base = fs::path(name).filename().string();
        for (const std::string& candidate : {name, base}) {
            if (pieces.contains(candidate)) return true;
            for (const std::regex& format : formats)
                if (std::regex_match(candidate, format)) return true;
        }
        return composes(name) || composes(base);
    }
};

AskedNames namesTheCodeAsksFor() {
    AskedNames asked;
    static const std::regex literal(R"cpp("((?:[^"\\\n]|\\.)*)")cpp");
    for (const auto& entry : fs::recursive_directory_iterator(kSources / "src")) {
        if (!entry.is_regular_file()) continue;
        const std::string code = contentsOf(entry.path());
        for (std::sregex_iterator found(code.begin(), code.end(), literal); found != std::sregex_iterator(); ++found)
            asked.addLiteral((*found)[1]);
    }
    for (const auto& entry : fs::directory_iterator(kContent / "tables")) {
        std::istringstream table(contentsOf(entry.path()));
        for (std::string line; std::getline(table, line);) {
            std::istringstream cells(line);
            for (std::string cell; std::getline(cells, cell, ',');) asked.addLiteral(cell.substr(0, cell.find('\r')));
        }
    }
    // A particle file names its own picture.
    static const std::regex texture(R"(<string>([^<]+\.png)</string>)");
    for (const auto& entry : fs::recursive_directory_iterator(kContent / "art")) {
        if (entry.path().extension() != ".plist") continue;
        const std::string plist = contentsOf(entry.path());
        for (std::sregex_iterator found(plist.begin(), plist.end(), texture); found != std::sregex_iterator(); ++found)
            asked.pieces.insert((*found)[1]);
    }
    return asked;
}

/// The pictures and sheet frames that the art sources make, by the names the code would use.
std::vector<std::string> shippedNames() {
    const fs::path art = kContent / "art";
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(art)) {
        const fs::path file = fs::relative(entry.path(), art);
        const std::string base = file.filename().string();
        const std::string folder = file.parent_path().empty() ? "" : file.parent_path().string() + "/";
        if (!entry.is_regular_file() || base.starts_with('_')) continue;
        if (base.ends_with(".svg")) names.insert(folder + base.substr(0, base.find('.')) + ".png");
        if (base.ends_with(".family"))
            for (const ArtEntry& picture : readArtList(entry.path())) names.insert(folder + picture.name);
        if (base.ends_with(".sheet"))
            for (const ArtEntry& frame : readArtList(entry.path())) names.insert(frame.name);
    }
    return {names.begin(), names.end()};
}

TEST(ArtUse, EveryShippedPictureIsOneTheCodeOrATableAsksFor) {
    const AskedNames asked = namesTheCodeAsksFor();
    const std::vector<std::string> shipped = shippedNames();
    ASSERT_GT(shipped.size(), 500U);
    // The check itself: a name put together from a folder, a stem and a number counts, and a made-up one does not.
    ASSERT_TRUE(asked.asks("game/Honeycell/block_off0004.png"));
    ASSERT_FALSE(asked.asks("ui/a_picture_nobody_draws.png"));

    std::vector<std::string> unused;
    std::ranges::copy_if(shipped, std::back_inserter(unused),
                         [&](const std::string& name) { return !asked.asks(name); });
    EXPECT_THAT(unused, testing::IsEmpty());
}

/// How a packed picture could give a stand-in away, in one skin.
enum class Look { Drawn, Empty, Flat };

Look lookOf(const Image& image) {
    const PixelSize size = image.size();
    const Rgba first = image.at(0, 0);
    const auto* end = image.data() + static_cast<std::ptrdiff_t>(size.width) * size.height;
    if (!std::all_of(image.data(), end, [&](const Rgba& pixel) { return pixel == first; })) return Look::Drawn;
    if (first.a == 0) return Look::Empty;
    // Pictures the code tints are white, and thin strips and single points of colour are stretched by the code
    // over a line or a board.
    // A see-through one is a dimmer or a veil.
    if (first == Rgba(kWhite) || first.a < kOpaque) return Look::Drawn;
    return std::min(size.width, size.height) > kStrip ? Look::Flat : Look::Drawn;
}

TEST(ArtUse, NoPackedPictureIsAPlaceholder) {
    static const std::regex standInName("(^|[_.-])(placeholder|dummy|temp|todo|sample|missing)([_.0-9-]|$)",
                                        std::regex::icase);
    // A picture's look in each skin, by its file name: a glow that paper turns off is empty there and lit at night.
    std::map<std::string, std::set<Look>> looks;
    std::vector<std::string> placeholders;
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        if (entry.path().extension() != ".png") continue;
        ++pictures;
        const std::string name = fs::relative(entry.path(), kAssets).string();
        if (std::regex_search(entry.path().filename().string(), standInName))
            placeholders.push_back(name + ": a stand-in's name");
        const auto image = Image::load(entry.path());
        if (!image) {
            placeholders.push_back(name + ": unreadable");
            continue;
        }
        looks[entry.path().filename().string()].insert(lookOf(*image));
    }
    for (const auto& [name, seen] : looks)
        if (!seen.contains(Look::Drawn))
            placeholders.push_back(name +
                                   (seen.contains(Look::Flat) ? ": a square of one colour" : ": empty in every skin"));
    EXPECT_GT(pictures, 1000);
    EXPECT_THAT(placeholders, testing::IsEmpty());
}

} // namespace
} // namespace lumidor
