// Opens font files and finds, for each character, a face that has it. One thread at a time uses the fonts, so that
// texts may be drawn on a worker thread while the GL thread lays out others.
#pragma once

#include "engine/render/Image.h"
#include "engine/text/TextStyle.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>

namespace lumidor {

class Face;

struct FontMetrics {
    int ascent = 0;
    int height = 0;
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();

    /// Chinese and Japanese draw some shared characters differently.
    void setLanguage(const std::string& code);

    FontMetrics metrics(const Font& font);
    /// Whether the font or a system face can draw the character; it logs nothing.
    bool hasGlyph(const Font& font, char32_t c);
    int measure(const Font& font, std::u32string_view line);
    /// Draws the line in white; y counts down from the image's top.
    void draw(const Font& font, std::u32string_view line, Image& image, int x, int baseline);

private:
    struct Run {
        Face* face;
        std::string text;
    };

    std::vector<Run> runsOf(const Font& font, std::u32string_view line);
    Face* primaryFace(const std::string& name);
    Face* faceFor(const std::string& name, char32_t c);
    Face* systemFace(bool bold, char32_t c);
    Face* open(const std::string& path, int index);

    std::mutex m_mutex;
    std::string m_language = "en";
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> m_faces;
    std::map<std::string, Face*> m_primaryFaces;
    /// The system's faces found so far: regular, then bold.
    std::vector<Face*> m_fallbacks[2];
    std::set<char32_t> m_missingGlyphs;
};

} // namespace lumidor
