#include "present/TextFormat.h"

namespace lumidor {

std::string formatTextWith(const TextValue& text, std::initializer_list<TextValue> values) {
    std::string result;
    const TextValue* next = values.begin();
    for (std::string_view rest = text.text; !rest.empty();) {
        const char kind = rest.size() > 1 && rest[0] == '%' ? rest[1] : '\0';
        if (next != values.end() && kind == next->placeholder) {
            result += (next++)->text;
            rest.remove_prefix(2);
        } else {
            result += rest[0];
            rest.remove_prefix(kind == '%' ? 2 : 1);
        }
    }
    return result;
}

} // namespace lumidor
