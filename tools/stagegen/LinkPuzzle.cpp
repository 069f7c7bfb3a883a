#include "LinkPuzzle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace lumidor::stagegen {
namespace {

constexpr int kFree = -1;
constexpr int kMostSearchedPaths = 64;
constexpr int kSmallestSide = 5;

class LinkSearch {
public:
    LinkSearch(int width, int height, const std::vector<std::pair<int, int>>& ends, long budget)
        : m_width(width), m_height(height), m_budget(budget), m_colour(width * height, kFree), m_head(ends.size()),
          m_target(ends.size()), m_done(ends.size(), false), m_openEnd(width * height, 0), m_seen(width * height, 0),
          m_queue(width * height, 0), m_heads(width * height, 0), m_targets(width * height, 0) {
        for (int k = 0; k < std::ssize(ends); ++k) {
            m_head[k] = ends[k].first;
            m_target[k] = ends[k].second;
            m_colour[ends[k].first] = m_colour[ends[k].second] = k;
        }
    }

    LinkSolve run() {
        search();
        LinkSolve result;
        result.nodes = m_nodes;
        result.colourOfCell = m_first;
        result.count = m_stopped      ? SolutionCount::Unknown
                       : m_found == 0 ? SolutionCount::None
                       : m_found == 1 ? SolutionCount::One
                                      : SolutionCount::Several;
        if (m_stopped && m_found > 1) result.count = SolutionCount::Several;
        return result;
    }

private:
    int cells() const { return m_width * m_height; }

    template <class Visit>
    void forNeighbours(int cell, Visit visit) const {
        const int x = cell % m_width, y = cell / m_width;
        if (x > 0) visit(cell - 1);
        if (x + 1 < m_width) visit(cell + 1);
        if (y > 0) visit(cell - m_width);
        if (y + 1 < m_height) visit(cell + m_width);
    }

    bool adjacent(int a, int b) const {
        const int d = std::abs(a - b);
        return (d == 1 && a / m_width == b / m_width) || d == m_width;
    }

    /// Every free cell can still be passed through, and every open path can still reach its target. Runs at every
    /// step of the search, so it works in buffers kept between calls.
    bool hopeful() {
        ++m_stamp;
        for (int k = 0; k < std::ssize(m_head); ++k)
            if (!m_done[k]) m_openEnd[m_head[k]] = m_openEnd[m_target[k]] = m_stamp;
        int regions = 0;
        for (int start = 0; start < cells(); ++start) {
            if (m_colour[start] != kFree || m_seen[start] == m_stamp) continue;
            const int id = regions++;
            m_heads[id] = m_targets[id] = 0;
            int queued = 0;
            m_queue[queued++] = start;
            m_seen[start] = m_stamp;
            while (queued > 0) {
                const int cell = m_queue[--queued];
                int ways = 0;
                forNeighbours(cell, [&](int n) {
                    if (m_colour[n] == kFree) {
                        ++ways;
                        if (m_seen[n] != m_stamp) {
                            m_seen[n] = m_stamp;
                            m_queue[queued++] = n;
                        }
                    } else if (m_openEnd[n] == m_stamp) {
                        ++ways;
                        const int k = m_colour[n];
                        (n == m_head[k] ? m_heads : m_targets)[id] |= std::uint64_t{1} << k;
                    }
                });
                if (ways < 2) return false;
            }
            if ((m_heads[id] & m_targets[id]) == 0) return false;
        }
        for (int k = 0; k < std::ssize(m_head); ++k) {
            if (m_done[k] || adjacent(m_head[k], m_target[k])) continue;
            bool reachable = false;
            for (int id = 0; id < regions && !reachable; ++id)
                reachable = (m_heads[id] & m_targets[id] & (std::uint64_t{1} << k)) != 0;
            if (!reachable) return false;
        }
        return true;
    }

    int choices(int k) const {
        int count = adjacent(m_head[k], m_target[k]) ? 1 : 0;
        forNeighbours(m_head[k], [&](int n) { count += m_colour[n] == kFree ? 1 : 0; });
        return count;
    }

    void search() {
        if (m_stopped || m_found >= 2) return;
        int pick = -1, fewest = 5;
        for (int k = 0; k < std::ssize(m_head); ++k)
            if (!m_done[k] && choices(k) < fewest) {
                pick = k;
                fewest = choices(k);
            }
        if (pick < 0) {
            if (std::ranges::find(m_colour, kFree) != m_colour.end()) return;
            if (++m_found == 1) m_first = m_colour;
            return;
        }
        if (fewest == 0) return;
        const int from = m_head[pick];
        if (adjacent(from, m_target[pick]))
            step(
                [&] {
                    m_done[pick] = true;
                    m_head[pick] = m_target[pick];
                },
                [&] {
                    m_done[pick] = false;
                    m_head[pick] = from;
                });
        forNeighbours(from, [&](int n) {
            if (m_colour[n] != kFree) return;
            step(
                [&] {
                    m_colour[n] = pick;
                    m_head[pick] = n;
                },
                [&] {
                    m_colour[n] = kFree;
                    m_head[pick] = from;
                });
        });
    }

    template <class Do, class Undo>
    void step(Do apply, Undo undo) {
        if (m_stopped || m_found >= 2) return;
        if (++m_nodes > m_budget) {
            m_stopped = true;
            return;
        }
        apply();
        if (hopeful()) search();
        undo();
    }

    int m_width, m_height;
    long m_budget;
    std::vector<int> m_colour;
    std::vector<int> m_head, m_target;
    std::vector<bool> m_done;
    std::vector<int> m_first;
    // hopeful()'s marks: a cell's mark counts when it holds the stamp of the running call.
    long m_stamp = 0;
    std::vector<long> m_openEnd, m_seen;
    std::vector<int> m_queue;
    std::vector<std::uint64_t> m_heads, m_targets;
    long m_nodes = 0;
    int m_found = 0;
    bool m_stopped = false;
};

} // namespace

LinkSolve solveLinks(int width, int height, const std::vector<std::pair<int, int>>& ends, long budget) {
    if (width <= 0 || height <= 0 || ends.size() > kMostSearchedPaths) return {.count = SolutionCount::Unknown};
    for (const auto& [a, b] : ends)
        if (a < 0 || b < 0 || a >= width * height || b >= width * height || a == b) return {};
    LinkSearch search(width, height, ends, budget);
    return search.run();
}

std::vector<std::pair<int, int>> linkEnds(const LinkStage& stage) {
    std::vector<std::pair<int, int>> ends;
    for (const auto& path : stage.paths)
        if (!path.empty()) ends.emplace_back(path.front(), path.back());
    return ends;
}

bool isStraight(const LinkStage& stage, const std::vector<int>& path) {
    if (path.size() < 2) return true;
    const int step = path[1] - path[0];
    for (std::size_t i = 1; i < path.size(); ++i)
        if (path[i] - path[i - 1] != step) return false;
    return stage.width > 0 &&
           (std::abs(step) == stage.width || path.front() / stage.width == path.back() / stage.width);
}

std::vector<std::string> linkRuleFaults(const LinkStage& stage) {
    std::vector<std::string> faults;
    const int w = stage.width, h = stage.height;
    if (w != h) faults.push_back(fmt::format("the board is {}x{}, not square", w, h));
    if (w < kSmallestSide || h < kSmallestSide) {
        faults.push_back(fmt::format("the board is {}x{}, smaller than {}x{}", w, h, kSmallestSide, kSmallestSide));
        return faults;
    }
    if (stage.paths.empty() || std::ssize(stage.paths) > kMostLinkPaths)
        faults.push_back(fmt::format("{} paths, where 1 to {} are allowed", stage.paths.size(), kMostLinkPaths));
    std::vector<int> owner(w * h, kFree);
    for (int k = 0; k < std::ssize(stage.paths); ++k) {
        const auto& path = stage.paths[k];
        const int colour = k + 1;
        if (path.size() < 3) faults.push_back(fmt::format("path {} has {} cells; a path needs 3", colour, path.size()));
        for (std::size_t i = 0; i < path.size(); ++i) {
            const int cell = path[i];
            if (cell < 0 || cell >= w * h) {
                faults.push_back(fmt::format("path {} leaves the board at cell {}", colour, cell));
                return faults;
            }
            if (owner[cell] != kFree)
                faults.push_back(fmt::format("cell {} lies on paths {} and {}", cell, owner[cell] + 1, colour));
            owner[cell] = k;
            const int d = i > 0 ? std::abs(cell - path[i - 1]) : 0;
            if (i > 0 && !((d == 1 && cell / w == path[i - 1] / w) || d == w))
                faults.push_back(fmt::format("path {} jumps from cell {} to {}", colour, path[i - 1], cell));
        }
        for (std::size_t i = 0; i < path.size(); ++i)
            for (std::size_t j = i + 2; j < path.size(); ++j) {
                const int d = std::abs(path[i] - path[j]);
                if ((d == 1 && path[i] / w == path[j] / w) || d == w)
                    faults.push_back(
                        fmt::format("path {} touches itself at cells {} and {}", colour, path[i], path[j]));
            }
    }
    if (const auto left = std::ranges::count(owner, kFree); left > 0)
        faults.push_back(fmt::format("{} cells lie on no path, so the solution does not fill the board", left));
    return faults;
}

} // namespace lumidor::stagegen
