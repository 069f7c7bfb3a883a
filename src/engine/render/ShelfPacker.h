// Hands out rectangles of a square page and takes them back, on shelves of similar height.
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

    explicit ShelfPacker(int side) : m_side(side), m_freeRows(side) {}

    std::optional<Slot> allocate(PixelSize size);
    void release(const Slot& slot);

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

    int m_side;
    FreeSpans m_freeRows;
    std::map<int, Shelf> m_shelfByTop;
};

} // namespace lumidor
