// The one way a packing step fails: a message that names the file and what is wrong with it.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace lumidor {

struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;

    template <class... Args>
    PackError(const std::filesystem::path& file, fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(file.string() + ": " + fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The whole file; a missing or unreadable one is an error.
std::string readInput(const std::filesystem::path& file);

/// Writes under a temporary name and renames, so an output is either whole or absent.
void writeOutput(const std::filesystem::path& file, std::string_view bytes);

} // namespace lumidor
