#include "engine/storage/Files.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <fstream>

namespace lumidor {
namespace {

/// A name that could reach outside the folders: one from the root, or one that steps up anywhere along its way.
bool leavesTheFolders(const std::filesystem::path& name) {
    return name.has_root_path() || std::ranges::any_of(name, [](const auto& part) { return part == ".."; });
}

} // namespace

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
    if (leavesTheFolders(name)) {
        // Names come from tables and the host; none of them may open a file elsewhere on the device.
        logError("{} leaves the assets folder and is not read", name);
        return {};
    }
    for (const auto& folder : m_folders) {
        std::error_code error;
        auto path = folder / name;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return {};
}

} // namespace lumidor
