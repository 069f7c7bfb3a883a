// Hands out rectangles of a page and takes them back, on shelves of similar height. The page may grow taller.
#pragma once

#include "engine/render/Image.h"

#include <map>
#include <optional>

namespace lumidor {

class ShelfPacker {
public:
    struct Slot {
        int x = 0;
        int y = 0;
        PixelSize size;
    };

    explicit ShelfPacker(PixelSize page) : m_page(page), m_freeRows(page.height) {}

    PixelSize page() const { return m_page; }
    std::optional<Slot> allocate(PixelSize size);
    void release(const Slot& slot);
    /// The rows added below are free.
    void growTo(int height);

private:
    /// The free stretches of a line, which merge when they meet.
    class FreeSpans {
    public:
        explicit FreeSpans(int length) : m_lengthByStart{{0, length}} {}
        std::optional<int> take(int length);
        /// Returns the length of the stretch that it became a part of.
        int giveBack(int start, int length);

    private:
        std::map<int, int> m_lengthByStart;
    };

    struct Shelf {
        int height;
        FreeSpans columns;
    };

    PixelSize m_page;
    FreeSpans m_freeRows;
    std::map<int, Shelf> m_shelfByTop;
};

} // namespace lumidor
