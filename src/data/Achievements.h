// The identifiers of the package achievements, which the host's achievement service shares with us.
#pragma once

#include <string>

namespace lumidor {

/// The identifier of stage 50 of a package cleared; empty for a package that has none.
std::string achievementId(int game, int package);

} // namespace lumidor
