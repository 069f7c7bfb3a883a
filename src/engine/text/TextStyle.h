// How a text is set.
#pragma once

#include <compare>
#include <string>

namespace lumidor {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct Font {
    static constexpr const char* kSystem = "";
    static constexpr const char* kSystemBold = "bold";

    /// A TrueType file among the assets, or one of the two above. The system font stands in for a file that is
    /// missing, and for every character that the file lacks.
    std::string name;
    float size = 20;

    auto operator<=>(const Font&) const = default; // NOLINT(modernize-use-nullptr): a false alarm on defaulted <=>
};

struct TextStyle {
    Font font;
    /// Lines wrap at this width; zero never wraps.
    float wrapWidth = 0;
    HAlign align = HAlign::Left;
    /// Zero takes the font's own.
    float lineHeight = 0;

    auto operator<=>(const TextStyle&) const = default; // NOLINT(modernize-use-nullptr): a false alarm on defaulted <=>
};

} // namespace lumidor
