// One key for a stage and every turned or mirrored copy of it, so that the generators and the check find repeats.
#pragma once

#include <string>
#include <vector>

namespace lumidor::stagegen {

/// A marked cell: its place and what stands there (a colour pair's partner, an object's kind and number).
struct Mark {
    int x = 0;
    int y = 0;
    int label = 0;
    auto operator<=>(const Mark&) const = default; // NOLINT(modernize-use-nullptr): a false alarm on defaulted <=>
};

/// Marks that belong together whatever their order, such as the two ends of one path.
using MarkGroup = std::vector<Mark>;

/// The smallest of the eight turned and mirrored forms. With a board side the turns are those of that square board;
/// with side 0 the marks float and each form is moved to the origin, so a shifted copy gets the same key too.
std::string symmetryKey(const std::vector<MarkGroup>& groups, int side);

} // namespace lumidor::stagegen
