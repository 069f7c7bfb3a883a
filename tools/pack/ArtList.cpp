/*
 * Reads a list of pictures, one a line as a name, a source and optional values, and renders a
 * source into a raster. The values of an entry are the palette settings that renderArt applies
 * before it rasterises an SVG. Malformed lists and unknown source types end in a PackError.
 */
#include "ArtList.h"

#include "PackError.h"
#include "Palette.h"
#include "Raster.h"
#include "data/TextParse.h"

#include <set>
#include <sstream>

namespace lumidor {
namespace {

/// A comment begins with a "#" that starts the line or follows a blank, so that colours such as #ffd23f are values.
std::string withoutComment(const std::string& line) {
    // The search goes on past a "#" inside a word: "x=#ffd23f # warm" is cut after the colour, at
    // the second "#".
    for (std::size_t at = line.find('#'); at != std::string::npos; at = line.find('#', at + 1))
        if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') return line.substr(0, at);
    return line;
}

} // namespace

std::vector<ArtEntry> readArtList(const std::filesystem::path& list) {
    std::istringstream text(readInput(list));
    std::vector<ArtEntry> entries;
    std::set<std::string, std::less<>> names;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        // Blank and comment lines count too, so the number in an error matches the file.
        ++number;
        std::istringstream words(withoutComment(line));
        ArtEntry entry;
        std::string source;
        if (!(words >> entry.name)) continue;
        if (!(words >> source)) throw PackError(list, "line {}: \"{}\" has no source", number, entry.name);
        if (!names.insert(entry.name).second) throw PackError(list, "line {}: \"{}\" comes twice", number, entry.name);
        entry.source = list.parent_path() / source;
        for (std::string value; words >> value;) entry.values.push_back(value);
        entries.push_back(std::move(entry));
    }
    if (entries.empty()) throw PackError(list, "lists no pictures");
    return entries;
}

// With the skin "dark", board.svg gives way to board.dark.svg if that file exists.
std::filesystem::path sourceInSkin(const std::filesystem::path& source, std::string_view skin) {
    if (skin.empty() || source.extension() != ".svg") return source;
    auto own = source;
    own.replace_extension(std::string(skin) + ".svg");
    return std::filesystem::exists(own) ? own : source;
}

// The palette is a copy, so the values set for one picture do not reach the next. A PNG ignores
// both values and scale.
Raster renderArt(const std::filesystem::path& source, const std::vector<std::string>& values, Palette palette,
                 double scale) {
    if (source.extension() == ".png") return Raster::fromPng(source);
    if (source.extension() != ".svg") throw PackError(source, "is neither SVG nor PNG");
    for (const std::string& value : values) palette.set(value);
    return Raster::fromSvg(palette.apply(readInput(source), source), scale, source);
}

} // namespace lumidor
