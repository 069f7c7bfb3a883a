// Tables as they ship: CR-LF line ends, and checked for what would silently spoil them once packed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lumidor {

/// Every line ends with CR-LF, the last one too. A zero byte, text that is not UTF-8 or a table without a header is
/// an error: the game would read such a table short or not at all.
std::string normaliseTable(std::string_view text, const std::filesystem::path& source);

} // namespace lumidor
