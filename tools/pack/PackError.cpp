/*
 * Wraps the engine's file reading and writing so that a failure is thrown as a PackError naming
 * the file, instead of returned for callers to check.
 */
#include "PackError.h"

#include "engine/storage/Files.h"

namespace lumidor {

std::string readInput(const std::filesystem::path& file) {
    if (std::filesystem::is_directory(file)) throw PackError(file, "is a folder, not a file");
    auto bytes = readFile(file);
    if (!bytes) throw PackError(file, "cannot be read");
    return std::move(*bytes);
}

void writeOutput(const std::filesystem::path& file, std::string_view bytes) {
    if (!writeFile(file, bytes)) throw PackError(file, "cannot be written");
}

} // namespace lumidor
