/*
 * Measures and draws lines of text, finding for each character a font that has it. A line is split
 * into runs that share a face: the named font where it has the character, else a system font found
 * through fontconfig. m_faces owns the open fonts, while the other tables hold plain pointers into
 * it. Fonts carry their current size as state, so the methods that use them hold m_mutex
 * throughout, and the helpers below them expect it to be held.
 */
#include "engine/text/FontLibrary.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/render/SdlSurface.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <utility>

namespace lumidor {

/// One open font file, set to whatever size is asked for; the CJK files are too large to open once a size.
class Face {
public:
    explicit Face(TTF_Font* font) : m_pFont(font) { TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL); }
    ~Face() { TTF_CloseFont(m_pFont); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    bool has(char32_t c) const { return TTF_GlyphIsProvided32(m_pFont, c) != 0; }

    // The size belongs to the shared font, so the result is good only until the next call with
    // another size. Sizes are rounded to whole points, at least 1: 19.6 gives 20 and 0.3 gives 1.
    // As m_points starts at 0, the first call always sets the size.
    TTF_Font* at(float size) {
        const int points = std::max(1, static_cast<int>(std::lround(size)));
        if (std::exchange(m_points, points) != points) TTF_SetFontSize(m_pFont, points);
        return m_pFont;
    }

private:
    TTF_Font* m_pFont;
    int m_points = 0;
};

namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

bool isBold(const std::string& name) {
    return name == Font::kSystemBold || name.find("Bold") != name.npos || name.find("Medium") != name.npos;
}

Pattern findSystemFont(bool bold, char32_t c, const std::string& language) {
    // Chinese, Japanese and Korean share code points but draw them differently, so the language
    // picks the variant; any language but zh and ko gets the Japanese one.
    const char* cjk = language == "zh" ? "SC" : language == "ko" ? "KR" : "JP";
    const std::string query = fmt::format("Noto Sans,Noto Sans CJK {},sans-serif:weight={}:charset={:x}", cjk,
                                          bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, static_cast<unsigned>(c));
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str())), FcPatternDestroy);
    if (!wanted) return {nullptr, FcPatternDestroy};
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    // Fontconfig returns the closest font, which may still lack the character, so the caller has
    // to check.
    return {FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy};
}

void appendUtf8(std::string& text, char32_t c) {
    std::array<FcChar8, FC_UTF8_MAX_LEN> bytes{};
    text.append(bytes.begin(), bytes.begin() + FcUcs4ToUtf8(c, bytes.data()));
}

void addCoverage(const SDL_Surface& glyphs, Image& image, int left, int top) {
    // The bounds clip the glyphs to the image: with left at -3, x starts at 3 and fills column 0.
    for (int y = std::max(0, -top); y < std::min(glyphs.h, image.size().height - top); ++y) {
        const auto* row = rowOf<std::uint32_t>(glyphs, y);
        for (int x = std::max(0, -left); x < std::min(glyphs.w, image.size().width - left); ++x) {
            Rgba& pixel = image.at(left + x, top + y);
            // Taking the larger alpha keeps what a neighbouring run has already drawn where the
            // two overlap. The result is white, premultiplied by its coverage.
            const auto coverage = std::max(pixel.a, static_cast<std::uint8_t>(row[x] >> 24));
            pixel = {coverage, coverage, coverage, coverage};
        }
    }
}

} // namespace

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) logError("fonts cannot be read: {}", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // The fonts must be closed while SDL_ttf is still running.
    m_faces.clear();
    TTF_Quit();
}

void FontLibrary::setLanguage(const std::string& code) {
    const std::scoped_lock lock(m_mutex);
    m_language = code;
    // Characters must be matched again for the new language. The faces stay open in m_faces, so
    // pointers held elsewhere remain valid.
    for (auto& faces : m_fallbacks) faces.clear();
}

FontMetrics FontLibrary::metrics(const Font& font) {
    const std::scoped_lock lock(m_mutex);
    Face* face = primaryFace(font.name);
    if (!face) return {};
    return {TTF_FontAscent(face->at(font.size)), TTF_FontHeight(face->at(font.size))};
}

bool FontLibrary::hasGlyph(const Font& font, char32_t c) {
    const std::scoped_lock lock(m_mutex);
    // Control characters count as present because runsOf leaves them out, so they never need a
    // glyph.
    if (c < U' ') return true;
    const Face* primary = primaryFace(font.name);
    return (primary && primary->has(c)) || systemFace(isBold(font.name), c);
}

int FontLibrary::measure(const Font& font, std::u32string_view line) {
    const std::scoped_lock lock(m_mutex);
    int total = 0;
    for (const Run& run : runsOf(font, line)) {
        int width = 0;
        // Widths are summed run by run, just as draw moves x on by each run's surface.
        TTF_SizeUTF8(run.face->at(font.size), run.text.c_str(), &width, nullptr);
        total += width;
    }
    return total;
}

void FontLibrary::draw(const Font& font, std::u32string_view line, Image& image, int x, int baseline) {
    const std::scoped_lock lock(m_mutex);
    for (const Run& run : runsOf(font, line)) {
        TTF_Font* face = run.face->at(font.size);
        const SdlSurface glyphs(TTF_RenderUTF8_Blended(face, run.text.c_str(), {255, 255, 255, 255}));
        if (!glyphs) continue;
        // The surface's top lies one ascent above the baseline: a baseline of 30 and an ascent of
        // 22 put it at row 8. Runs of different fonts thus share one baseline.
        addCoverage(*glyphs, image, x, baseline - TTF_FontAscent(face));
        x += glyphs->w;
    }
}

std::vector<FontLibrary::Run> FontLibrary::runsOf(const Font& font, std::u32string_view line) {
    std::vector<Run> runs;
    for (const char32_t c : line) {
        Face* face = c < U' ' ? nullptr : faceFor(font.name, c);
        if (!face) continue;
        // A run ends where the face changes, so two Latin letters, a character from a fallback
        // face and another Latin letter make three runs.
        if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
        appendUtf8(runs.back().text, c);
    }
    return runs;
}

Face* FontLibrary::primaryFace(const std::string& name) {
    // The entry is made before the search, so a name that yields no face is remembered as null and
    // not searched for again.
    const auto [entry, firstUse] = m_primaryFaces.try_emplace(name);
    if (firstUse) {
        if (const auto file = files().fullPath(name); !file.empty()) entry->second = open(file, 0);
        if (!entry->second) entry->second = systemFace(isBold(name), U'a');
    }
    return entry->second;
}

Face* FontLibrary::faceFor(const std::string& name, char32_t c) {
    Face* primary = primaryFace(name);
    // A character already known to be missing goes straight to the primary face, which saves
    // another system search and logs it only once.
    if ((primary && primary->has(c)) || m_missingGlyphs.contains(c)) return primary;
    if (Face* fallback = systemFace(isBold(name), c)) return fallback;

    m_missingGlyphs.insert(c);
    logError("missing glyph U+{:04X}: no font has it", static_cast<unsigned>(c));
    return primary;
}

Face* FontLibrary::systemFace(bool bold, char32_t c) {
    // Regular and bold have separate lists, searched in the order in which their faces were found.
    // The test for U'a' below ends the recursion that puts the Latin face first.
    std::vector<Face*>& known = m_fallbacks[bold ? 1 : 0];
    // The Latin face goes first: the CJK faces have Cyrillic letters too, but far too wide.
    if (known.empty() && c != U'a') systemFace(bold, U'a');
    for (Face* face : known)
        if (face->has(c)) return face;

    const Pattern match = findSystemFont(bold, c, m_language);
    FcChar8* path = nullptr;
    int index = 0;
    // The path belongs to the matched pattern, which must therefore live until open has copied it.
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return nullptr;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

    Face* face = open(reinterpret_cast<const char*>(path), index);
    // A face without the character is not listed, but stays open in m_faces for a later match.
    if (!face || !face->has(c)) return nullptr;
    known.push_back(face);
    return face;
}

Face* FontLibrary::open(const std::string& path, int index) {
    // One collection file can hold several faces, so the index is part of the key. A failed open
    // leaves a null entry, and the next call tries again.
    auto& face = m_faces[{path, index}];
    if (!face)
        if (TTF_Font* font = TTF_OpenFontIndex(path.c_str(), 20, index)) face = std::make_unique<Face>(font);
    return face.get();
}

} // namespace lumidor
