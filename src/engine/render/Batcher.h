// Groups the items of a frame into as few draw calls as keeps the picture the same.
#pragma once

#include "engine/render/DrawList.h"

namespace lumidor {

struct BatchState {
    unsigned glTexture = 0;
    BlendMode blend = BlendMode::Normal;
    int clip = 0;

    bool operator==(const BatchState&) const = default;
};

struct Batch {
    BatchState state;
    Rect bounds;
    std::vector<const DrawItem*> items;

    bool overlaps(const Rect& rect) const;
};

/// Adds the item to the latest batch of its state that it can reach without passing under anything it overlaps. The
/// rows of a list, each an image with a caption, thus take two calls and not two a row.
void addToBatches(std::vector<Batch>& batches, const DrawItem& item, const BatchState& state);

} // namespace lumidor
