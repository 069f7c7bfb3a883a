// Puts values into the texts of the language tables, which are never trusted as printf formats.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lumidor {

struct TextValue {
    TextValue(int number) : placeholder('d'), text(std::to_string(number)) {}
    TextValue(std::string value) : text(std::move(value)) {}
    TextValue(std::string_view value) : text(value) {}
    /// Null, as from a missing text, is empty.
    TextValue(const char* value) : text(value ? value : "") {}

    char placeholder = 's';
    std::string text;
};

/// Each placeholder takes the next value of its kind: %d a number, %s a text. %% is one percent sign. A placeholder
/// without a value, and every other mark, stays as written; values left over are dropped.
std::string formatTextWith(const TextValue& text, std::initializer_list<TextValue> values);

template <class... Values>
std::string formatText(const TextValue& text, const Values&... values) {
    return formatTextWith(text, {TextValue(values)...});
}

} // namespace lumidor
