#include "engine/storage/Files.h"

#include <fstream>

namespace lumidor {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream in(path, std::ios::binary);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);

    const std::filesystem::path partial = path.string() + ".partial";
    std::ofstream out(partial, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) std::filesystem::rename(partial, path, error);
    if (out && !error) return true;

    std::filesystem::remove(partial, error);
    return false;
}

std::filesystem::path Files::fullPath(std::string_view name) const {
    for (const auto& folder : m_folders) {
        std::error_code error;
        auto path = folder / name;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return {};
}

} // namespace lumidor
