// Picks a package's stages from a pool so that each package of a tab is harder on average than the one before.
#pragma once

#include "StageGame.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

namespace lumidor::stagegen {

template <class Stage>
struct Rated {
    Stage stage;
    double difficulty = 0;
};

constexpr std::size_t kPoolFactor = 2;
constexpr std::size_t kLargestPoolFactor = 8;
constexpr double kRise = 1.05; // each package's mean is at least this much above the one before

/// From a pool of made stages twice the count, the easiest run whose mean difficulty is above the given one, easiest
/// first; the pool grows while there is none. make() gives one new rated stage.
template <class Stage, class Make>
std::vector<Rated<Stage>> harderRun(double before, std::size_t count, Make make) {
    std::vector<Rated<Stage>> pool;
    while (count > 0 && pool.size() < kLargestPoolFactor * count) {
        pool.push_back(make());
        if (pool.size() < kPoolFactor * count) continue;
        std::ranges::stable_sort(pool, {}, &Rated<Stage>::difficulty);
        double sum = 0;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            sum += pool[i].difficulty - (i >= count ? pool[i - count].difficulty : 0);
            if (i + 1 >= count && sum / static_cast<double>(count) > before * kRise)
                return {pool.begin() + static_cast<std::ptrdiff_t>(i + 1 - count),
                        pool.begin() + static_cast<std::ptrdiff_t>(i + 1)};
        }
    }
    if (count == 0) return {};
    throw std::runtime_error(fmt::format("no {} stages harder than {:.1f} on average", count, before));
}

/// The mean difficulty of rated stages.
template <class Stage>
double meanOf(const std::vector<Rated<Stage>>& stages) {
    double sum = 0;
    for (const auto& rated : stages) sum += rated.difficulty;
    return stages.empty() ? 0 : sum / static_cast<double>(stages.size());
}

/// Every package's stages in play order: each tab starts afresh, and each package is a harder run than the one before
/// in its tab. The first stage of all may be given, as a tutorial; make(package) gives one new rated stage.
template <class Stage, class Make>
std::vector<Stage> packagesInOrder(int packages, std::optional<Rated<Stage>> first, Make make) {
    std::vector<Stage> order;
    double before = 0;
    for (int package = 0; package < packages; ++package) {
        if (package % kPackagesPerTab == 0) before = 0;
        std::vector<Rated<Stage>> chosen;
        if (package == 0 && first) chosen.push_back(std::move(*first));
        std::vector<Rated<Stage>> more =
            harderRun<Stage>(before, kStagesPerPackage - chosen.size(), [&] { return make(package); });
        std::ranges::move(more, std::back_inserter(chosen));
        before = meanOf(chosen);
        for (Rated<Stage>& rated : chosen) order.push_back(std::move(rated.stage));
    }
    return order;
}

} // namespace lumidor::stagegen
