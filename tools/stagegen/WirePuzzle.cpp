/*
 * Counts how many ways a board of batteries and bulbs can be wired, and lists the rules that a
 * finished stage breaks. Both jobs turn the objects into candidate links with wireLinks and keep
 * one weight per link in that same order, so an index means the same link in either vector. The
 * solver settles what the numbers force, branches on the first link still undecided and repeats on
 * a copy. Both jobs leave the question of whether everything joins up to powered, which needs the
 * whole wiring. The solver ignores a hidden bulb's number, while the rule check holds the bulb to
 * it.
 */
#include "WirePuzzle.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace lumidor::stagegen {
namespace {

// Stands for "no index" in lookups and for "not decided yet" among the search's weights, where 0
// already means that the link stays empty.
constexpr int kUnset = -1;
constexpr int kMostEnds = 2;
constexpr long kSearchBudget = 50'000'000;

bool numbered(const WireObject& object) {
    return object.type == kBulb;
}

int weightOf(int type) {
    return type == kDoubleWire ? 2 : 1;
}

/// Whether the objects joined by the chosen weights all reach a battery.
bool powered(const std::vector<WireObject>& objects, const std::vector<WireLink>& links,
             const std::vector<int>& weights) {
    // Union-find: each object starts as its own group and each link that carries a wire merges
    // two. Batteries are marked on the roots only after the last merge, because a merge can change
    // a group's root.
    std::vector<int> group(objects.size());
    std::iota(group.begin(), group.end(), 0);
    const auto root = [&](int i) {
        while (group[i] != i) i = group[i] = group[group[i]];
        return i;
    };
    for (std::size_t e = 0; e < links.size(); ++e)
        if (weights[e] > 0) group[root(links[e].from)] = root(links[e].to);
    std::vector<bool> hasBattery(objects.size(), false);
    for (int i = 0; i < std::ssize(objects); ++i)
        if (objects[i].type == kBattery) hasBattery[root(i)] = true;
    for (int i = 0; i < std::ssize(objects); ++i)
        if (!hasBattery[root(i)]) return false;
    return true;
}

class WireSearch {
public:
    explicit WireSearch(const std::vector<WireObject>& objects)
        : m_objects(objects), m_links(wireLinks(objects)), m_at(objects.size()), m_crossing(m_links.size()) {
        for (int e = 0; e < std::ssize(m_links); ++e) {
            m_at[m_links[e].from].push_back(e);
            m_at[m_links[e].to].push_back(e);
            // Taking only f below e tests each pair once; recording it on both sides lets a wire
            // on either link close the other.
            for (int f = 0; f < e; ++f)
                if (linksCross(objects, m_links[e], m_links[f])) {
                    m_crossing[e].push_back(f);
                    m_crossing[f].push_back(e);
                }
        }
    }

    WireSolve run() {
        search(std::vector<int>(m_links.size(), kUnset));
        // Running out of budget with one solution found proves nothing about a second, so that is
        // Unknown too, although weights then holds the solution found. Two solutions settle the
        // answer.
        return {.count = m_stopped && m_found < 2 ? SolutionCount::Unknown
                         : m_found == 0           ? SolutionCount::None
                         : m_found == 1           ? SolutionCount::One
                                                  : SolutionCount::Several,
                .nodes = m_nodes,
                .weights = m_first};
    }

private:
    /// The most wire ends a link may still take.
    int room(const std::vector<int>& weights, int e) const {
        for (const int f : m_crossing[e])
            if (weights[f] > 0) return 0;
        int most = kMostEnds;
        // The tighter end decides: a bulb numbered 3 with 2 ends placed leaves 1, even if the
        // other end could take 2. Batteries and hidden bulbs set no limit.
        for (const int end : {m_links[e].from, m_links[e].to})
            if (numbered(m_objects[end])) most = std::min(most, m_objects[end].number - placed(weights, end));
        return std::max(most, 0);
    }

    int placed(const std::vector<int>& weights, int object) const {
        int sum = 0;
        // An undecided link holds -1 and must count as nothing here, or it would lower the sum.
        for (const int e : m_at[object]) sum += std::max(weights[e], 0);
        return sum;
    }

    // Places a weight and closes the links it crosses. On false the weights are left half changed,
    // so callers give up that branch's copy.
    bool set(std::vector<int>& weights, int e, int weight) {
        // The stage generator uses this count as a stage's difficulty and compares it with each
        // package's least effort, so counting differently shifts both.
        ++m_nodes;
        weights[e] = weight;
        if (weight > 0)
            for (const int f : m_crossing[e]) {
                if (weights[f] > 0) return false;
                weights[f] = 0;
            }
        return true;
    }

    /// Settles what the counts force. False when some count can no longer be met.
    bool propagate(std::vector<int>& weights) {
        // Settling one object can narrow its neighbours, so passes repeat until one changes
        // nothing. This ends because each change decides an undecided link and none is reopened.
        for (bool changed = true; changed;) {
            changed = false;
            for (int object = 0; object < std::ssize(m_objects); ++object) {
                int sum = 0, open = 0;
                for (const int e : m_at[object]) {
                    if (weights[e] == kUnset)
                        open += room(weights, e);
                    else
                        sum += weights[e];
                }
                const bool counted = numbered(m_objects[object]);
                // A bulb numbered 4 with 2 ends placed needs 2 more; if its open links have room
                // for only 1, the branch is dead. An object without a shown number needs 1 until
                // it has any wire.
                const int need = counted ? m_objects[object].number - sum : (sum == 0 ? 1 : 0);
                if (need < 0 || need > open) return false;
                if (!counted && need == 1 && open > 0) {
                    int only = kUnset, ways = 0;
                    for (const int e : m_at[object])
                        if (weights[e] == kUnset && room(weights, e) > 0) {
                            only = e;
                            ++ways;
                        }
                    if (ways == 1) {
                        // One way out: at least a single wire, perhaps more; the search decides how many.
                        if (room(weights, only) == 1) {
                            if (!set(weights, only, 1)) return false;
                            changed = true;
                        }
                    }
                    continue;
                }
                if (!counted) continue;
                for (const int e : m_at[object]) {
                    if (weights[e] != kUnset) continue;
                    const int most = room(weights, e);
                    if (need == 0 || most == 0) {
                        weights[e] = 0;
                        ++m_nodes;
                        changed = true;
                    } else if (need == open) {
                        // A bulb numbered 3 whose open links have room for 2 and 1 must fill both.
                        // The first takes 2, and the second's room, worked out afresh, is still 1.
                        if (!set(weights, e, most)) return false;
                        changed = true;
                    }
                }
            }
        }
        return true;
    }

    void search(std::vector<int> weights) {
        if (m_found >= 2 || m_stopped) return;
        // Checked on entering each call, so the count may run somewhat past the budget before the
        // search stops.
        if (m_nodes > kSearchBudget) {
            m_stopped = true;
            return;
        }
        if (!propagate(weights)) return;
        int pick = kUnset;
        for (int e = 0; e < std::ssize(m_links) && pick == kUnset; ++e)
            if (weights[e] == kUnset) pick = e;
        // With no link open, propagate has already confirmed each shown number and that the other
        // objects have a wire, and set has ruled out crossings. Only the connection to a battery
        // is left to test.
        if (pick == kUnset) {
            if (powered(m_objects, m_links, weights) && ++m_found == 1) m_first = weights;
            return;
        }
        // Room for 2 gives the branches 2, 1 and 0. Each works on its own copy, so a failed branch
        // leaves nothing to undo, and no two branches can reach the same wiring.
        for (int weight = room(weights, pick); weight >= 0; --weight) {
            std::vector<int> next = weights;
            if (set(next, pick, weight)) search(std::move(next));
        }
    }

    // Held by reference, so the caller's objects must outlive the search. The links must stay
    // declared before the crossing lists, whose size is taken from them during construction.
    const std::vector<WireObject>& m_objects;
    std::vector<WireLink> m_links;
    std::vector<std::vector<int>> m_at;
    std::vector<std::vector<int>> m_crossing;
    std::vector<int> m_first;
    long m_nodes = 0;
    int m_found = 0;
    bool m_stopped = false;
};

} // namespace

// Looks only towards larger x and larger y, so a pair is found once, from its lower end. Objects
// at x 1, 3 and 7 of a row give the links 1-3 and 3-7, but not 1-7.
std::vector<WireLink> wireLinks(const std::vector<WireObject>& objects) {
    std::vector<WireLink> links;
    for (int i = 0; i < std::ssize(objects); ++i) {
        int right = kUnset, up = kUnset;
        for (int j = 0; j < std::ssize(objects); ++j) {
            const WireObject &a = objects[i], &b = objects[j];
            if (b.y == a.y && b.x > a.x && (right == kUnset || b.x < objects[right].x)) right = j;
            if (b.x == a.x && b.y > a.y && (up == kUnset || b.y < objects[up].y)) up = j;
        }
        if (right != kUnset) links.push_back({i, right});
        if (up != kUnset) links.push_back({i, up});
    }
    return links;
}

bool linksCross(const std::vector<WireObject>& objects, const WireLink& a, const WireLink& b) {
    const WireObject &a1 = objects[a.from], &a2 = objects[a.to], &b1 = objects[b.from], &b2 = objects[b.to];
    const bool aFlat = a1.y == a2.y, bFlat = b1.y == b2.y;
    if (aFlat == bFlat) return false;
    const WireObject &f1 = aFlat ? a1 : b1, &f2 = aFlat ? a2 : b2; // the one along a row
    const WireObject &u1 = aFlat ? b1 : a1, &u2 = aFlat ? b2 : a2; // the one along a column
    // The strict comparisons keep touching ends from counting. A row link from x 1 to 5 at y 2
    // crosses a column link at x 3 from y 0 to 4, but not one at x 5.
    return std::min(f1.x, f2.x) < u1.x && u1.x < std::max(f1.x, f2.x) && std::min(u1.y, u2.y) < f1.y &&
           f1.y < std::max(u1.y, u2.y);
}

WireSolve solveWires(const std::vector<WireObject>& objects) {
    // The board counts as solved only with a battery and a bulb on it.
    const auto battery = [](const WireObject& o) { return o.type == kBattery; };
    // An empty list also returns here, since all_of holds when there is nothing to test.
    if (std::ranges::all_of(objects, battery) || std::ranges::none_of(objects, battery)) return {};
    WireSearch search(objects);
    return search.run();
}

// Collects faults instead of stopping at the first, so one mistake may be reported in several
// ways. Each wire's from and to must be valid indexes into the objects.
std::vector<std::string> wireRuleFaults(const WireStage& stage) {
    std::vector<std::string> faults;
    const auto& objects = stage.objects;
    int batteries = 0, bulbs = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const WireObject& o = objects[i];
        if (o.x < 0 || o.y < 0 || o.x >= kWireSide || o.y >= kWireSide)
            faults.push_back(fmt::format("an object stands at ({}, {}), off the board", o.x, o.y));
        for (std::size_t j = 0; j < i; ++j)
            if (objects[j].x == o.x && objects[j].y == o.y)
                faults.push_back(fmt::format("two objects stand at ({}, {})", o.x, o.y));
        if (o.type == kBattery)
            ++batteries;
        else
            ++bulbs;
        if (o.type == kBattery && o.number != 0)
            faults.push_back(fmt::format("the battery at ({}, {}) has a number", o.x, o.y));
        // Four directions with at most two wire ends each make 8 the highest number.
        if (o.type != kBattery && (o.number < 1 || o.number > 4 * kMostEnds))
            faults.push_back(fmt::format("the bulb at ({}, {}) has the number {}", o.x, o.y, o.number));
    }
    if (batteries == 0 || bulbs == 0) faults.push_back("a stage needs a battery and a bulb");
    const std::vector<WireLink> links = wireLinks(objects);
    std::vector<int> weights(links.size(), 0);
    for (const Wire& wire : stage.wires) {
        const auto same = [&](const WireLink& link) {
            return (link.from == wire.from && link.to == wire.to) || (link.from == wire.to && link.to == wire.from);
        };
        const auto at = std::ranges::find_if(links, same);
        const WireObject &a = objects[wire.from], &b = objects[wire.to];
        if (wire.type != kSingleWire && wire.type != kDoubleWire)
            faults.push_back(fmt::format("a wire has the type {}", wire.type));
        if (at == links.end()) {
            faults.push_back(
                fmt::format("the wire ({}, {})-({}, {}) joins no nearest pair of a row or column", a.x, a.y, b.x, b.y));
            // Such a wire gets no weight, so its bulbs may also be reported as short of wire ends.
            continue;
        }
        int& weight = weights[at - links.begin()];
        if (weight > 0) faults.push_back(fmt::format("the wire ({}, {})-({}, {}) is given twice", a.x, a.y, b.x, b.y));
        weight = weightOf(wire.type);
    }
    for (std::size_t e = 0; e < links.size(); ++e)
        for (std::size_t f = 0; f < e; ++f)
            if (weights[e] > 0 && weights[f] > 0 && linksCross(objects, links[e], links[f]))
                faults.push_back("two wires of the solution cross");
    for (std::size_t i = 0; i < objects.size(); ++i) {
        int ends = 0;
        for (std::size_t e = 0; e < links.size(); ++e)
            if (links[e].from == static_cast<int>(i) || links[e].to == static_cast<int>(i)) ends += weights[e];
        const WireObject& o = objects[i];
        if (o.type == kBattery && ends == 0)
            faults.push_back(fmt::format("the battery at ({}, {}) has no wire", o.x, o.y));
        if (o.type != kBattery && ends != o.number)
            faults.push_back(
                fmt::format("the bulb at ({}, {}) has the number {} but {} wire ends", o.x, o.y, o.number, ends));
    }
    if (!powered(objects, links, weights)) faults.push_back("some object of the solution reaches no battery");
    return faults;
}

} // namespace lumidor::stagegen
