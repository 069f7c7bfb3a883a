// The entries through which the fuzz targets, and the unit test of what they found, feed input to the game's readers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumidor::fuzz {

/// One kind of input read from outside, and the game's way of taking it in. An entry answers with what went wrong
/// that no sanitizer would see; empty when the input was taken in or refused cleanly.
struct FuzzKind {
    std::string_view name;
    std::string (*feed)(std::string_view input);
};

/// Every kind, by the name of its fuzz target without "fuzz-" and of its folder of cases.
const std::vector<FuzzKind>& fuzzKinds();
const FuzzKind* fuzzKind(std::string_view name);

/// Parts of an input that stand for several files, at lines that hold only "%%".
std::vector<std::string_view> splitFiles(std::string_view input);

} // namespace lumidor::fuzz
