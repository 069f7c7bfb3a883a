// Read access to the packed content.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumidor {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Creates the file's folder if need be. A reader sees the old file or the whole new one, never a part.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

class Files {
public:
    /// A name is looked for in each folder in turn, so an earlier folder can stand in for single files of a later one.
    explicit Files(std::vector<std::filesystem::path> folders) : m_folders(std::move(folders)) {}

    /// Empty when no folder holds the file, and for a name from the root or with a step up, which is logged.
    std::filesystem::path fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }
    /// Empty for a missing file.
    std::string read(std::string_view name) const { return readFile(fullPath(name)).value_or(""); }

private:
    std::vector<std::filesystem::path> m_folders;
};

} // namespace lumidor
