/*
 * Turns an XML property list into a tree of Plist values and looks members up by key, with a
 * default for what is missing.
 */
#include "engine/storage/Plist.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>

namespace lumidor {
namespace {

Plist readValue(std::string key, pugi::xml_node element) {
    const std::string_view kind = element.name();
    Plist value{std::move(key), kind == "true" ? "1" : kind == "false" ? "0" : element.child_value()};
    // A key takes the element right after it as its value, and nested dictionaries recurse; an
    // array has no keys, so its items are dropped.
    for (const pugi::xml_node name : element.children("key"))
        value.entries.push_back(readValue(name.child_value(), name.next_sibling()));
    return value;
}

} // namespace

std::optional<Plist> Plist::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    const pugi::xml_node top = document.child("plist").child("dict");
    return top ? std::optional(readValue({}, top)) : std::nullopt;
}

const Plist& Plist::operator[](std::string_view name) const {
    static const Plist missing;
    // Of duplicate keys the first one wins.
    for (const Plist& entry : entries)
        if (entry.key == name) return entry;
    return missing;
}

float Plist::number(std::string_view name, float fallback) const {
    const std::string& digits = (*this)[name].text;
    float value = fallback;
    // Text that does not parse leaves the fallback in place, while "12px" gives 12.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return std::isfinite(value) ? value : fallback;
}

} // namespace lumidor
