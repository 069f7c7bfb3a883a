// The dictionaries of an XML property list, as sprite sheets and particle files use them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumidor {

struct Plist {
    std::string key;
    /// The value as written; "1" and "0" for true and false.
    std::string text;
    /// The members, when the value is a dictionary.
    std::vector<Plist> entries;

    /// The top dictionary, or nothing when the text holds none.
    static std::optional<Plist> parse(std::string_view xml);

    /// An empty value for a key that is not there.
    const Plist& operator[](std::string_view name) const;
    float number(std::string_view name, float fallback = 0) const;
};

} // namespace lumidor
