#include "engine/render/PictureDecoder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace lumidor {
namespace {

/// A picture of one colour whose making is counted, so that each is seen to be made once, by whichever thread.
std::shared_ptr<PendingPixels> counted(std::uint8_t shade, std::atomic<int>& made) {
    return std::make_shared<PendingPixels>(
        [shade, &made](int density) {
            ++made;
            return Image({density, 1}, {shade, shade, shade, kOpaqueAlpha});
        },
        2, shade);
}

TEST(PictureDecoder, EachPictureIsMadeOnceWhoeverComesFirst) {
    std::atomic<int> made = 0;
    std::vector<std::shared_ptr<PendingPixels>> pending;
    {
        PictureDecoder decoder;
        for (int shade = 1; shade <= 40; ++shade) {
            pending.push_back(counted(static_cast<std::uint8_t>(shade), made));
            decoder.add(pending.back());
        }
        // Some are taken before any worker reaches them, some while one makes them, some after.
        for (std::size_t i = 0; i < pending.size(); ++i) {
            const Image image = std::get<Image>(pending[i]->take());
            ASSERT_EQ(image.size(), (PixelSize{2, 1}));
            EXPECT_EQ(image.at(1, 0).r, i + 1);
        }
    }
    EXPECT_EQ(made, 40);
}

TEST(PictureDecoder, WorkNobodyHoldsIsDroppedAndTheDecoderStopsWithWorkLeft) {
    std::atomic<bool> released = false;
    const auto blocking = [&released](int) {
        while (!released) std::this_thread::yield();
        return Image({1, 1});
    };
    // More than there are workers, so that every worker is held while the rest is added.
    std::vector<std::shared_ptr<PendingPixels>> blockers;
    std::atomic<int> made = 0;
    {
        PictureDecoder decoder;
        for (int i = 0; i < 4; ++i) {
            blockers.push_back(std::make_shared<PendingPixels>(blocking, 1, 1000));
            decoder.add(blockers.back());
        }
        for (int shade = 1; shade <= 20; ++shade) decoder.add(counted(static_cast<std::uint8_t>(shade), made));
        auto kept = counted(99, made);
        decoder.add(kept);
        released = true;
        EXPECT_EQ(std::get<Image>(kept->take()).at(0, 0).r, 99);
    }
    for (const auto& blocker : blockers) EXPECT_EQ(std::get<Image>(blocker->take()).size(), (PixelSize{1, 1}));
    EXPECT_EQ(made, 1);
}

TEST(PictureDecoder, WaitingUntilIdleSeesEveryPictureMadeAndLetGo) {
    using namespace std::chrono_literals;
    std::atomic<int> made = 0;
    std::atomic<bool> started = false, go = false;
    PictureDecoder decoder;
    // A picture whose only holder, by the time it is made, is the worker making it.
    auto alone = std::make_shared<PendingPixels>(
        [&](int) {
            started = true;
            while (!go) std::this_thread::yield();
            return Image({1, 1});
        },
        1, 1000);
    const std::weak_ptr<PendingPixels> aloneSeen = alone;
    decoder.add(alone);
    while (!started) std::this_thread::yield();
    alone.reset();
    std::vector<std::shared_ptr<PendingPixels>> held;
    for (int i = 0; i < 12; ++i) {
        held.push_back(std::make_shared<PendingPixels>(
            [&made](int) {
                std::this_thread::sleep_for(2ms);
                ++made;
                return Image({1, 1});
            },
            1, 1));
        decoder.add(held.back());
    }
    go = true;
    decoder.waitUntilIdle();
    EXPECT_EQ(made, 12);
    for (const auto& each : held) EXPECT_TRUE(each->isMade());
    EXPECT_TRUE(aloneSeen.expired());
    decoder.waitUntilIdle(); // with nothing left, at once
}

} // namespace
} // namespace lumidor
