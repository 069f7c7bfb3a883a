// What the profile's store holds on disk at this moment, read past the running game: what a process killed now
// would leave for its next start.
#pragma once

#include <filesystem>
#include <string>

namespace lumidor {

/// The committed value of the key, "" when there is none (as the store reads a missing key).
std::string committedValue(const std::filesystem::path& profile, const std::string& key);

} // namespace lumidor
