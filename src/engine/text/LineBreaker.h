// Decodes UTF-8 and breaks a text into lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumidor {

/// Malformed bytes become the replacement character.
std::u32string decodeUtf8(std::string_view text);

/// Breaks at line feeds and wherever a line stops fitting: at a space, between Chinese or Japanese characters, or,
/// in a word longer than a line, anywhere.
std::vector<std::u32string> breakLines(std::u32string_view text, const std::function<bool(std::u32string_view)>& fits);

} // namespace lumidor
