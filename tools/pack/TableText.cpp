/*
 * Checks a table's bytes and rewrites its line ends before it is packed. The checks come before
 * the copying, and each failure is thrown as a PackError, for a bad byte with its line. A byte
 * order mark at the start is kept but not counted as part of the header.
 */
#include "TableText.h"

#include "PackError.h"

#include <algorithm>

namespace lumidor {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The offset of the first byte that does not belong to a well-formed UTF-8 sequence, if any.
std::size_t badUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // C0 and C1 have the form of a two-byte lead but could only encode ASCII the long way. The
        // length is checked here so that the loop below stays inside the text.
        if (length == 0 || (length == 2 && lead < 0xC2) || at + length > text.size()) return at;
        for (std::size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return at;
        at += length;
    }
    return std::string_view::npos;
}

int lineOf(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

} // namespace

std::string normaliseTable(std::string_view text, const std::filesystem::path& source) {
    // A zero byte is valid UTF-8, so badUtf8 would let it pass.
    if (const auto zero = text.find('\0'); zero != std::string_view::npos)
        throw PackError(source, "line {} holds a zero byte, where the game would see the table end",
                        lineOf(text, zero));
    if (const auto bad = badUtf8(text); bad != std::string_view::npos)
        throw PackError(source, "line {} is not UTF-8", lineOf(text, bad));

    const std::string_view body = text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
    if (body.empty() || body.front() == '\n' || body.front() == '\r')
        throw PackError(source, "has no header line naming its columns");

    std::string out(text.substr(0, text.size() - body.size()));
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t at = 0; at < body.size(); ++at) {
        const char c = body[at];
        // The CR of a CR-LF is dropped because the LF writes both. A lone CR or LF becomes CR-LF,
        // inside quoted cells too: a, CR, b, LF gives a, CR-LF, b, CR-LF.
        if (c == '\r' && at + 1 < body.size() && body[at + 1] == '\n') continue;
        if (c == '\r' || c == '\n')
            out += "\r\n";
        else
            out += c;
    }
    if (!out.ends_with("\r\n")) out += "\r\n";
    return out;
}

} // namespace lumidor
