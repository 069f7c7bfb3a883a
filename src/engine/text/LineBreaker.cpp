/*
 * Turns UTF-8 bytes into characters and cuts a text into lines that a caller's test accepts.
 * breakLines splits at line feeds first, then takes line after line off each paragraph;
 * lengthOfFirstLine tries the permitted breaks in order and cuts inside a word only when none of
 * them fits. The fits callback alone decides what is too wide.
 */
#include "engine/text/LineBreaker.h"

#include <bit>

namespace lumidor {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::u32string_view kNeverFirst =
    U"、。，．：；！？）」』】〉》・ー…々ぁぃぅぇぉっゃゅょァィゥェォッャュョ.,:;!?)%";
constexpr std::u32string_view kNeverLast = U"（「『【〈《(";

bool isWrittenWithoutSpaces(char32_t c) {
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF9F);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ') return false;
    if (before == U' ') return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == U'-' || isWrittenWithoutSpaces(before) || isWrittenWithoutSpaces(after);
}

// For a text of nothing but spaces the search gives npos, and npos + 1 wraps to 0, so the result
// is empty.
std::u32string_view withoutTrailingSpaces(std::u32string_view text) {
    return text.substr(0, text.find_last_not_of(U' ') + 1);
}

std::size_t lengthOfFirstLine(std::u32string_view text, const std::function<bool(std::u32string_view)>& fits) {
    const auto fitsUpTo = [&](std::size_t end) { return fits(withoutTrailingSpaces(text.substr(0, end))); };
    if (fitsUpTo(text.size())) return text.size();

    // The space before a break stays with the first line: with room for five characters, "ab cd
    // ef" gives 6, and the next line starts at "ef".
    std::size_t length = 0;
    for (std::size_t end = 1; end < text.size(); ++end) {
        if (!mayBreakBetween(text[end - 1], text[end])) continue;
        if (!fitsUpTo(end)) break;
        length = end;
    }
    if (length > 0) return length;

    // Starts at one, fitting or not; a length of zero would keep breakLines looping for ever.
    for (length = 1; length < text.size() && fitsUpTo(length + 1);) ++length;
    return length;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the sequence's length: 0xE3 has three, so its low four bits start
        // the character and two bytes are missing.
        const int length = std::countl_one(lead);
        char32_t c = lead & (0x7F >> length);
        int missing = length - 1;
        // A byte that continues nothing is left for the next round, so a sequence cut short does
        // not swallow the character after it.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) c = c << 6 | (text[i++] & 0x3F);
        const bool sound = length == 0 || (length >= 2 && length <= 4 && missing == 0 && c >= 0x80 && c <= 0x10FFFF);
        result += sound ? c : kReplacement;
    }
    return result;
}

std::vector<std::u32string> breakLines(std::u32string_view text, const std::function<bool(std::u32string_view)>& fits) {
    std::vector<std::u32string> lines;
    // With <= rather than <, an empty text gives one empty line, and "a\n" gives "a" and an empty
    // line.
    for (std::size_t start = 0; start <= text.size();) {
        std::u32string_view rest = text.substr(start, text.find(U'\n', start) - start);
        start += rest.size() + 1;
        do {
            const std::size_t length = rest.empty() ? 0 : lengthOfFirstLine(rest, fits);
            const std::u32string_view line = rest.substr(0, length);
            rest.remove_prefix(line.size());
            // Only a paragraph's last line may keep its trailing spaces, and only if they fit too.
            lines.emplace_back(rest.empty() && fits(line) ? line : withoutTrailingSpaces(line));
        } while (!rest.empty());
    }
    return lines;
}

} // namespace lumidor
