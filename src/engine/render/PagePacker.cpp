/*
 * Places rectangles by keeping two lists: the slots in use and the largest free rectangles, which
 * may overlap. Allocating picks a free rectangle and cuts the new slot out of the whole free list.
 * Releasing a slot or growing the page only marks that list stale, and the next allocation
 * rebuilds it from the slots in use before searching.
 */
#include "engine/render/PagePacker.h"

#include <algorithm>
#include <tuple>

namespace lumidor {
namespace {

int right(const PagePacker::Slot& slot) {
    return slot.x + slot.size.width;
}

int top(const PagePacker::Slot& slot) {
    return slot.y + slot.size.height;
}

// Strict comparisons, so slots that merely share an edge do not overlap: one at x 0 of width 4
// leaves x 4 free.
bool overlap(const PagePacker::Slot& a, const PagePacker::Slot& b) {
    return a.x < right(b) && b.x < right(a) && a.y < top(b) && b.y < top(a);
}

bool contains(const PagePacker::Slot& outer, const PagePacker::Slot& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && right(inner) <= right(outer) && top(inner) <= top(outer);
}

bool sameSlot(const PagePacker::Slot& a, const PagePacker::Slot& b) {
    return a.x == b.x && a.y == b.y && a.size.width == b.size.width && a.size.height == b.size.height;
}

} // namespace

std::optional<PagePacker::Slot> PagePacker::allocate(PixelSize size) {
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    if (m_freeIsStale) rebuildFreeRectangles();

    const Slot* best = nullptr;
    for (const Slot& free : m_free) {
        if (free.size.width < size.width || free.size.height < size.height) continue;
        // Lowest y wins, then smallest x; how tightly the rectangle fits plays no part.
        if (!best || std::tuple(free.y, free.x) < std::tuple(best->y, best->x)) best = &free;
    }
    if (!best) return std::nullopt;

    // Copied out first, since takeOut replaces m_free and `best` points into it.
    const Slot slot{best->x, best->y, size};
    takeOut(slot);
    m_used.push_back(slot);
    return slot;
}

void PagePacker::release(const Slot& slot) {
    const auto used = std::ranges::find_if(m_used, [&slot](const Slot& each) { return sameSlot(each, slot); });
    // A slot that matches none in use is ignored.
    if (used == m_used.end()) return;
    *used = m_used.back();
    m_used.pop_back();
    // Several slots often go together, as a screen closes, so the free rectangles are found again only when next
    // needed.
    m_freeIsStale = true;
}

void PagePacker::growTo(int height) {
    // The page never shrinks, as slots in use may reach up to its present height.
    if (height <= m_page.height) return;
    m_page.height = height;
    m_freeIsStale = true;
}

void PagePacker::takeOut(const Slot& slot) {
    std::vector<Slot> untouched;
    std::vector<Slot> pieces;
    untouched.reserve(m_free.size());
    for (const Slot& free : m_free) {
        if (!overlap(free, slot)) {
            untouched.push_back(free);
            continue;
        }
        // Each piece keeps the free rectangle's full height or width, so pieces overlap at
        // corners. Cutting 4x3 at (0, 0) from a free 10x10 leaves 6x10 at (4, 0) and 10x7 at (0,
        // 3).
        if (free.x < slot.x) pieces.push_back({free.x, free.y, {slot.x - free.x, free.size.height}});
        if (right(slot) < right(free))
            pieces.push_back({right(slot), free.y, {right(free) - right(slot), free.size.height}});
        if (free.y < slot.y) pieces.push_back({free.x, free.y, {free.size.width, slot.y - free.y}});
        if (top(slot) < top(free)) pieces.push_back({free.x, top(slot), {free.size.width, top(free) - top(slot)}});
    }
    // No free rectangle lies inside another, so only the new pieces can lie inside one.
    m_free = std::move(untouched);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Slot& piece = pieces[i];
        const auto holds = [&piece](const Slot& other) { return contains(other, piece); };
        const bool heldByAnEarlierPiece = std::any_of(pieces.begin(), pieces.begin() + static_cast<long>(i), holds);
        // Of equal pieces the first stays: a later twin does not count against it here, while the
        // earlier test drops the twin.
        const bool heldByALaterPiece =
            std::any_of(pieces.begin() + static_cast<long>(i) + 1, pieces.end(),
                        [&piece](const Slot& other) { return contains(other, piece) && !contains(piece, other); });
        if (!heldByAnEarlierPiece && !heldByALaterPiece && std::ranges::none_of(m_free, holds)) m_free.push_back(piece);
    }
}

void PagePacker::rebuildFreeRectangles() {
    m_free = {{0, 0, m_page}};
    for (const Slot& used : m_used) takeOut(used);
    m_freeIsStale = false;
}

} // namespace lumidor
