/*
 * Reads a packed file, deciphers it if asked, cuts it at the first zero byte and wraps the parsed
 * rows as a table.
 */
#include "data/TableFile.h"

#include "data/cipher/CHMXMLEncryptHelper.h"
#include "engine/Services.h"

namespace lumidor {

std::optional<std::string_view> TableRow::optionalText(std::string_view column) const {
    const char* cell = m_pReader->getDataChar(m_nRow, column);
    return cell ? std::optional<std::string_view>(cell) : std::nullopt;
}

Table::Table(std::string_view text) : m_pReader(std::make_unique<CCSVReader>()) {
    m_pReader->CSVRead(text);
    const auto& rows = m_pReader->rows();
    // Row 0 is the header. The rows point at the heap-held reader, so they stay valid when the
    // table is moved.
    for (int row = 1; row < std::ssize(rows); ++row) m_rows.emplace_back(*m_pReader, row);
}

std::string loadText(std::string_view name, TableForm form) {
    std::string bytes = files().read(name);
    if (form == TableForm::Enciphered) CHMXMLEncryptHelper::_instance.decodeBuffer(bytes);
    // The cut must follow deciphering, since enciphered bytes can contain zeros themselves.
    if (const auto padding = bytes.find('\0'); padding != std::string::npos) bytes.resize(padding);
    return bytes;
}

Table loadTable(std::string_view name, TableForm form) {
    return Table(loadText(name, form));
}

} // namespace lumidor
