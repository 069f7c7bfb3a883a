/*
 * Makes a uniquely named folder under the system's temporary directory, writes files into it for a
 * test, and removes it with its contents on destruction.
 */
#include "support/TempFolder.h"

#include "engine/storage/Files.h"

#include <cstdlib>
#include <stdexcept>

namespace lumidor {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lumidor-test-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards the pattern holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    // With the error_code a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(m_path, error);
}

std::filesystem::path TempFolder::write(std::string_view name, std::string_view bytes) const {
    auto file = m_path / name;
    if (!writeFile(file, bytes)) throw std::runtime_error("cannot write " + file.string());
    return file;
}

} // namespace lumidor
