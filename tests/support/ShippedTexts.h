// How many texts the shipped language tables hold, and stand-ins for them in tests.
#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>

namespace lumidor {

/// A screen that asks for a text its table lacks logs an error, so a stand-in table is as long as the real one.
constexpr int kShippedTexts = 770;

/// A stand-in language table as long as the shipped one: the rows named, and "FILLER N" in every other row, so that
/// a test sees which row a label shows.
inline std::string standInTexts(const std::map<int, std::string_view>& named, std::string_view filler = "text") {
    std::string texts = "Index,Text\r\n";
    for (int index = 1; index <= kShippedTexts; ++index) {
        const auto found = named.find(index);
        texts += found == named.end() ? fmt::format("{},{} {}\r\n", index, filler, index)
                                      : fmt::format("{},{}\r\n", index, found->second);
    }
    return texts;
}

} // namespace lumidor
