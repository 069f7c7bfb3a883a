#include "LinkPuzzle.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace lumidor::stagegen {
namespace {

constexpr int kFree = -1;
constexpr int kSmallestSide = 5;

/// The solver. Cells are laid row by row; before each cell a slot holds, for every column, the line that comes down
/// into the row being laid from the cell above (or leaves downwards from a cell of this row already laid), and one
/// more slot holds the line that comes in from the left. A line is named by its colour when it runs back to a bulb,
/// else by a number shared with its other end: a piece of path that touches no bulb yet. Boards laid differently
/// above but with the same slots are finished alike, so each slot state is kept once, with its ways counted up to
/// two and the first state it came from, which gives back the solution when there is one.
class LinkSweep {
public:
    static constexpr int kMostColumns = 15;
    static constexpr int kMostColours = 20;

    LinkSweep(int width, int height, const std::vector<std::pair<int, int>>& ends, long budget)
        : m_width(width), m_height(height), m_colours(static_cast<int>(ends.size())), m_budget(budget),
          m_bulb(width * height, 0), m_ends(ends) {
        for (int k = 0; k < m_colours; ++k) m_bulb[ends[k].first] = m_bulb[ends[k].second] = colourName(k);
    }

    LinkSolve run() {
        LinkSolve result;
        std::vector<Key> now{Key{}};
        std::vector<std::uint8_t> ways{1};
        for (int cell = 0; cell < m_width * m_height; ++cell) {
            std::unordered_map<Key, std::uint32_t, KeyHash> index;
            index.reserve(now.size() * 2);
            Step step;
            std::vector<std::uint8_t> nextWays;
            for (std::uint32_t from = 0; from < now.size(); ++from)
                lay(cell, now[from], [&](const Key& key, std::uint8_t edges) {
                    const auto [at, added] = index.try_emplace(key, static_cast<std::uint32_t>(step.keys.size()));
                    if (added) {
                        step.keys.push_back(key);
                        step.from.push_back(from);
                        step.edges.push_back(edges);
                        nextWays.push_back(0);
                    }
                    std::uint8_t& sum = nextWays[at->second];
                    sum = static_cast<std::uint8_t>(std::min(2, sum + ways[from]));
                });
            result.nodes += static_cast<long>(step.keys.size());
            if (step.keys.empty()) return result;
            if (std::ssize(step.keys) > m_budget) {
                result.count = SolutionCount::Unknown;
                return result;
            }
            now = std::move(step.keys);
            ways = std::move(nextWays);
            m_steps.push_back({.keys = {}, .from = std::move(step.from), .edges = std::move(step.edges)});
        }
        const auto done = std::ranges::find(now, Key{});
        if (done == now.end()) return result;
        const auto last = static_cast<std::uint32_t>(done - now.begin());
        result.count = ways[last] == 1 ? SolutionCount::One : SolutionCount::Several;
        result.colourOfCell = solutionFrom(last);
        return result;
    }

private:
    using Slots = std::array<std::uint8_t, 16>;
    struct Key {
        std::uint64_t low = 0, high = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            std::uint64_t z = key.low * 0x9E3779B97F4A7C15ULL ^ (key.high + 0xBF58476D1CE4E5B9ULL);
            z = (z ^ (z >> 31)) * 0x94D049BB133111EBULL;
            return static_cast<std::size_t>(z ^ (z >> 29));
        }
    };
    /// The states after one cell: where each came from first, and the lines it sent right and down.
    struct Step {
        std::vector<Key> keys;
        std::vector<std::uint32_t> from;
        std::vector<std::uint8_t> edges;
    };
    static constexpr std::uint8_t kRight = 1, kDown = 2;
    static constexpr std::uint8_t kNewPiece = 255;

    static std::uint8_t colourName(int k) { return static_cast<std::uint8_t>(k + 1); }
    bool isColour(int name) const { return name >= 1 && name <= m_colours; }
    int leftSlot() const { return m_width; }

    static Slots unpack(const Key& key) {
        Slots slots;
        std::memcpy(slots.data(), &key.low, sizeof key.low);
        std::memcpy(slots.data() + sizeof key.low, &key.high, sizeof key.high);
        return slots;
    }
    /// Packs the slots with the path pieces renumbered in the order they stand, so that states alike to the cells
    /// ahead meet as one.
    Key pack(Slots slots) const {
        std::array<std::uint8_t, std::tuple_size_v<Slots>> was{}; // the old name of each piece, by its new number
        int pieces = 0;
        for (std::uint8_t& name : slots) {
            if (name == 0 || isColour(name)) continue;
            int piece = 0;
            while (piece < pieces && was[piece] != name) ++piece;
            if (piece == pieces) was[pieces++] = name;
            name = static_cast<std::uint8_t>(m_colours + 1 + piece);
        }
        Key key;
        std::memcpy(&key.low, slots.data(), sizeof key.low);
        std::memcpy(&key.high, slots.data() + sizeof key.low, sizeof key.high);
        return key;
    }

    /// Two lines meet in a cell and end there; false when they may not. A piece that meets a colour takes it at its
    /// far end, the only slot still holding its name.
    bool join(Slots& slots, std::uint8_t a, std::uint8_t b) const {
        if (isColour(a) && isColour(b)) return a == b;
        if (isColour(b)) std::swap(a, b);
        if (a == b) return false; // a piece's two ends meet: a loop that reaches no bulb
        std::ranges::replace(slots, b, a);
        return true;
    }

    /// Lays cell in every way that fits the slots before it: a bulb ends one line, any other cell is passed through.
    /// emit(state after, lines sent) for each.
    template <class Emit>
    void lay(int cell, const Key& before, Emit emit) const {
        Slots slots = unpack(before);
        const int x = cell % m_width, y = cell / m_width;
        const std::uint8_t up = slots[x], left = slots[leftSlot()];
        slots[x] = slots[leftSlot()] = 0;
        const std::uint8_t bulb = m_bulb[cell];
        const int need = bulb != 0 ? 1 : 2;
        const int in = (up != 0 ? 1 : 0) + (left != 0 ? 1 : 0);
        if (in > need) return;
        const auto send = [&](std::uint8_t toRight, std::uint8_t toDown) {
            Slots after = slots;
            after[leftSlot()] = toRight;
            after[x] = toDown;
            emit(pack(after), static_cast<std::uint8_t>((toRight != 0 ? kRight : 0) | (toDown != 0 ? kDown : 0)));
        };
        const bool right = x + 1 < m_width, down = y + 1 < m_height;
        if (in == need) {
            Slots after = slots;
            const auto line = static_cast<std::uint8_t>(up | left);
            if (join(after, bulb != 0 ? bulb : up, bulb != 0 ? line : left)) emit(pack(after), 0);
        } else if (in == 1 || bulb != 0) {
            const std::uint8_t line = bulb != 0 ? bulb : static_cast<std::uint8_t>(up | left);
            if (right) send(line, 0);
            if (down) send(0, line);
        } else if (right && down) {
            send(kNewPiece, kNewPiece);
        }
    }

    /// Walks back from the finished state to the lines each cell sent, then follows each colour from its first bulb.
    std::vector<int> solutionFrom(std::uint32_t last) const {
        const int cells = m_width * m_height;
        std::vector<std::uint8_t> sent(cells, 0);
        for (int cell = cells - 1; cell >= 0; --cell) {
            sent[cell] = m_steps[cell].edges[last];
            last = m_steps[cell].from[last];
        }
        std::vector<std::vector<int>> next(cells);
        for (int cell = 0; cell < cells; ++cell) {
            if ((sent[cell] & kRight) != 0) {
                next[cell].push_back(cell + 1);
                next[cell + 1].push_back(cell);
            }
            if ((sent[cell] & kDown) != 0) {
                next[cell].push_back(cell + m_width);
                next[cell + m_width].push_back(cell);
            }
        }
        std::vector<int> colour(cells, -1);
        for (int k = 0; k < m_colours; ++k) {
            int at = m_ends[k].first, before = -1;
            while (true) {
                colour[at] = k;
                const auto on = std::ranges::find_if(next[at], [&](int n) { return n != before; });
                if (on == next[at].end()) break;
                before = at;
                at = *on;
            }
        }
        return colour;
    }

    int m_width, m_height, m_colours;
    long m_budget;
    std::vector<std::uint8_t> m_bulb; ///< the colour name of each bulb's cell, 0 elsewhere
    std::vector<std::pair<int, int>> m_ends;
    std::vector<Step> m_steps;
};

} // namespace

LinkSolve solveLinks(int width, int height, const std::vector<std::pair<int, int>>& ends, long budget) {
    if (width <= 0 || height <= 0 || width > LinkSweep::kMostColumns || std::ssize(ends) > LinkSweep::kMostColours)
        return {.count = SolutionCount::Unknown, .nodes = 0, .colourOfCell = {}};
    std::vector<bool> taken(width * height, false);
    for (const auto& [a, b] : ends) {
        if (a < 0 || b < 0 || a >= width * height || b >= width * height || a == b || taken[a] || taken[b]) return {};
        taken[a] = taken[b] = true;
    }
    return LinkSweep(width, height, ends, budget).run();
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
