// Hands out rectangles of a page and takes them back, keeping every rectangle that is free so that a picture fits
// wherever there is room for it. The page may grow taller.
#pragma once

#include "engine/render/Image.h"

#include <optional>
#include <vector>

namespace lumidor {

class PagePacker {
public:
    struct Slot {
        int x = 0;
        int y = 0;
        PixelSize size;
    };

    explicit PagePacker(PixelSize page) : m_page(page), m_free{{0, 0, page}} {}

    PixelSize page() const { return m_page; }
    /// As low on the page as there is room, so that the page grows as late as it can.
    std::optional<Slot> allocate(PixelSize size);
    void release(const Slot& slot);
    /// The rows added after the last are free.
    void growTo(int height);

private:
    /// Cuts the slot out of every free rectangle that it overlaps, leaving the largest rectangles around it.
    void takeOut(const Slot& slot);
    /// Finds the free rectangles again from the slots in use, after some were given back.
    void rebuildFreeRectangles();

    PixelSize m_page;
    std::vector<Slot> m_used;
    /// Largest free rectangles; they may overlap one another.
    std::vector<Slot> m_free;
    bool m_freeIsStale = false;
};

} // namespace lumidor
