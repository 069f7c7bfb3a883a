/*
 * Gathers draw items of equal state into one batch, reaching back to an earlier batch only past
 * batches the item does not overlap, so overlapping items keep their order. Batches hold pointers,
 * so the items must outlive them.
 */
#include "engine/render/Batcher.h"

#include <algorithm>

namespace lumidor {
namespace {

// Past these, searching would cost more than the call it might save.
constexpr int kBatchesToLookBack = 16;
constexpr std::size_t kItemsToCompare = 200;

} // namespace

bool Batch::overlaps(const Rect& rect) const {
    if (!bounds.intersects(rect)) return false;
    // In a long batch the united bounds decide alone, which may cost an extra batch but never the
    // order.
    return items.size() > kItemsToCompare ||
           std::ranges::any_of(items, [&](const DrawItem* item) { return item->bounds.intersects(rect); });
}

void addToBatches(std::vector<Batch>& batches, const DrawItem& item, const BatchState& state) {
    int looked = 0;
    for (auto batch = batches.rbegin(); batch != batches.rend() && looked < kBatchesToLookBack; ++batch, ++looked) {
        if (batch->state == state) {
            batch->bounds = batch->bounds.united(item.bounds);
            batch->items.push_back(&item);
            return;
        }
        if (batch->overlaps(item.bounds)) break;
    }
    batches.push_back({state, item.bounds, {&item}});
}

} // namespace lumidor
