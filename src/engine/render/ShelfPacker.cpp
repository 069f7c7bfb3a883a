/*
 * Keeps free space as maps from start to length, one for the page's rows and one for the columns
 * of each shelf. Allocation tries the shelves first and opens a new one from the free rows only
 * when none fits; release undoes both steps.
 */
#include "engine/render/ShelfPacker.h"

namespace lumidor {
namespace {

constexpr int kShelfStep = 16;

} // namespace

std::optional<int> ShelfPacker::FreeSpans::take(int length) {
    const auto span = std::ranges::find_if(m_lengthByStart, [length](const auto& s) { return s.second >= length; });
    if (span == m_lengthByStart.end()) return std::nullopt;

    // Copied, not referenced, because the next line erases the entry.
    const auto [start, free] = *span;
    m_lengthByStart.erase(span);
    if (free > length) m_lengthByStart[start + length] = free - length;
    return start;
}

// With 0 to 10 and 30 to 40 free, giving back 20 from 10 first absorbs the stretch at 30, then
// extends the one at 0 to 40.
int ShelfPacker::FreeSpans::giveBack(int start, int length) {
    if (const auto after = m_lengthByStart.extract(start + length)) length += after.mapped();
    if (auto before = m_lengthByStart.lower_bound(start); before != m_lengthByStart.begin()) {
        --before;
        if (before->first + before->second == start) return before->second += length;
    }
    return m_lengthByStart[start] = length;
}

std::optional<ShelfPacker::Slot> ShelfPacker::allocate(PixelSize size) {
    if (size.width > m_page.width) return std::nullopt;

    // Rounded up to a whole step, so 17 rows ask for 32, which shelves of 32 to 48 may serve.
    const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (auto& [top, shelf] : m_shelfByTop) {
        if (shelf.height < height || shelf.height > height * 3 / 2) continue;
        if (const auto x = shelf.columns.take(size.width)) return Slot{*x, top, size};
    }

    const auto top = m_freeRows.take(height);
    if (!top) return std::nullopt;
    m_shelfByTop.emplace(*top, Shelf{height, FreeSpans(m_page.width)}).first->second.columns.take(size.width);
    return Slot{0, *top, size};
}

void ShelfPacker::release(const Slot& slot) {
    Shelf& shelf = m_shelfByTop.at(slot.y);
    // A full-width stretch means the shelf is empty, so its rows become free for shelves of
    // another height.
    if (shelf.columns.giveBack(slot.x, slot.size.width) < m_page.width) return;
    m_freeRows.giveBack(slot.y, shelf.height);
    m_shelfByTop.erase(slot.y);
}

void ShelfPacker::growTo(int height) {
    if (height <= m_page.height) return;
    m_freeRows.giveBack(m_page.height, height - m_page.height);
    m_page.height = height;
}

} // namespace lumidor
