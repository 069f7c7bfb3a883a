/*
 * Checks PagePacker from the outside: the tests allocate slots, keep them in a vector and judge
 * that list without asking the packer how it tracks its room. expectApart compares the slots
 * pairwise and with the page, while roomLeftFor rasterises them and searches for a free rectangle,
 * so a refusal can be held against an exhaustive answer. A released slot has to leave the vector
 * too, or both checks would judge stale places.
 */
#include "engine/render/PagePacker.h"

#include <gtest/gtest.h>

#include <random>

namespace lumidor {
namespace {

using Slot = PagePacker::Slot;

constexpr PixelSize kPage{2048, 512};

// Extents are half-open, so slots that merely touch are apart: one at x 0 with width 256 and one
// at x 256 fail 256 < 256.
bool overlap(const Slot& a, const Slot& b) {
    return a.x < b.x + b.size.width && b.x < a.x + a.size.width && a.y < b.y + b.size.height &&
           b.y < a.y + a.size.height;
}

/// Every slot lies on the page and none overlaps another.
void expectApart(const std::vector<Slot>& slots, PixelSize page) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        EXPECT_TRUE(slot.x >= 0 && slot.y >= 0 && slot.x + slot.size.width <= page.width &&
                    slot.y + slot.size.height <= page.height)
            << "slot " << i << " at " << slot.x << "," << slot.y << " leaves the page";
        for (std::size_t j = i + 1; j < slots.size(); ++j)
            EXPECT_FALSE(overlap(slot, slots[j])) << "slots " << i << " and " << j << " overlap";
    }
}

/// Whether some place of the page that no slot covers is as large as the size.
bool roomLeftFor(const std::vector<Slot>& slots, PixelSize page, PixelSize size) {
    // Covered pixels summed over the rectangle from the origin to each point.
    std::vector<int> covered((page.width + 1) * (page.height + 1), 0);
    const auto at = [&](int x, int y) -> int& { return covered[y * (page.width + 1) + x]; };
    // Marks with 1 instead of adding, so a pixel counts once. Indices shift by one because row 0
    // and column 0 stay zero for the sums below.
    for (const Slot& slot : slots)
        for (int y = slot.y; y < slot.y + slot.size.height; ++y)
            for (int x = slot.x; x < slot.x + slot.size.width; ++x) at(x + 1, y + 1) = 1;
    for (int y = 1; y <= page.height; ++y)
        for (int x = 1; x <= page.width; ++x) at(x, y) += at(x - 1, y) + at(x, y - 1) - at(x - 1, y - 1);
    // Here (x, y) is the exclusive far corner of a candidate place. Starting at the size keeps the
    // subtracted indices at zero or more, and a size larger than the page gives no candidate and
    // so false.
    for (int y = size.height; y <= page.height; ++y)
        for (int x = size.width; x <= page.width; ++x)
            if (at(x, y) - at(x - size.width, y) - at(x, y - size.height) + at(x - size.width, y - size.height) == 0)
                return true;
    return false;
}

TEST(PagePacker, ATallPictureFitsBesideShortOnesAndEveryRoomLeftIsFound) {
    PagePacker packer(kPage);
    std::vector<Slot> slots;
    // Stacked in rows of their own these need 64 + 80 + 144 + 32 + 282 = 602 of the 512 rows, so
    // some must share a height.
    for (const PixelSize size : {PixelSize{1878, 64}, {724, 80}, {242, 144}, {128, 32}, {682, 282}}) {
        const auto slot = packer.allocate(size);
        ASSERT_TRUE(slot) << size.width << "x" << size.height;
        slots.push_back(*slot);
    }
    for (auto slot = packer.allocate({100, 100}); slot; slot = packer.allocate({100, 100})) slots.push_back(*slot);
    expectApart(slots, kPage);
    EXPECT_FALSE(roomLeftFor(slots, kPage, {100, 100}));
}

TEST(PagePacker, TilesFillThePageExactlyAndItsNewRowsOnceItGrows) {
    PagePacker packer(kPage);
    std::vector<Slot> slots;
    // Eight tiles across and four down make 32, which leaves not even one pixel.
    for (int tile = 0; tile < 32; ++tile) {
        const auto slot = packer.allocate({256, 128});
        ASSERT_TRUE(slot) << "tile " << tile;
        slots.push_back(*slot);
    }
    EXPECT_FALSE(packer.allocate({1, 1}));

    packer.growTo(2 * kPage.height);
    const auto below = packer.allocate({kPage.width, kPage.height});
    ASSERT_TRUE(below);
    EXPECT_EQ(below->y, kPage.height);
    slots.push_back(*below);
    expectApart(slots, packer.page());
}

TEST(PagePacker, RoomGivenBackJoinsAgainWhateverTheOrderOfTakingAndGiving) {
    PagePacker packer(kPage);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(2, 300);
    std::vector<Slot> held;
    for (int step = 0; step < 3000; ++step) {
        if (!held.empty() && random() % 3 == 0) {
            const std::size_t which = random() % held.size();
            packer.release(held[which]);
            held.erase(held.begin() + static_cast<long>(which));
        } else if (const auto slot = packer.allocate({side(random), side(random)})) {
            held.push_back(*slot);
        }
        if (step % 500 == 0) expectApart(held, kPage);
    }
    expectApart(held, kPage);
    // The random steps may leave no such place, so the packer is held to finding one just when the
    // exhaustive search does.
    if (roomLeftFor(held, kPage, {300, 300})) {
        const auto slot = packer.allocate({300, 300});
        EXPECT_TRUE(slot) << "a place as large is free";
        if (slot) held.push_back(*slot);
    }

    // The whole page fits again only if the freed pieces merge into one.
    for (const Slot& slot : held) packer.release(slot);
    EXPECT_TRUE(packer.allocate(kPage));
}

} // namespace
} // namespace lumidor
