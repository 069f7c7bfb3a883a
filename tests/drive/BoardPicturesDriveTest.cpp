// A game's board pictures between its stages: the next stage of the same game finds them decoded, another game's
// stage lets them go.
#include "DriveRun.h"
#include "core/GameBase.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

namespace lumidor {
namespace {

void collectSerials(Node& node, std::set<std::uint64_t>& serials) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->getSpriteFrame())
        serials.insert(sprite->getSpriteFrame().texture->serial());
    for (Node* child : node.getChildren()) collectSerials(*child, serials);
}

/// The textures the running board shows, by serial: a picture decoded anew has a new one.
std::set<std::uint64_t> boardPictures() {
    std::set<std::uint64_t> serials;
    if (GameLayer* board = GameBase::getShareGameBase()->getRunningGame()) collectSerials(*board, serials);
    return serials;
}

std::size_t sharedCount(const std::set<std::uint64_t>& one, const std::set<std::uint64_t>& other) {
    std::vector<std::uint64_t> both;
    std::ranges::set_intersection(one, other, std::back_inserter(both));
    return both.size();
}

TEST(BoardPictures, AreKeptForTheNextStageOfTheirGameAndLetGoForAnotherGame) {
    HeadlessGame game(packedGame());
    ASSERT_TRUE(game.launchTheGame()) << game.startError();
    const auto play = [&](const std::string& script) {
        const ScriptRun run = runScriptText(game, script);
        EXPECT_EQ(run.status, 0) << run.err;
        return boardPictures();
    };

    // TANGRAM's boards are drawn from the same pattern tiles.
    const auto first = play("home\nstage 13 0 1\nwait 1\n");
    ASSERT_FALSE(first.empty());
    const auto next = play("back\nwait 1\nstage 13 0 2\nwait 1\n");
    EXPECT_GT(sharedCount(first, next), 0U);

    play("back\nwait 1\nstage 5 0 1\nwait 1\nback\nwait 1\n");
    const auto again = play("stage 13 0 1\nwait 1\n");
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(sharedCount(next, again), 0U);
}

} // namespace
} // namespace lumidor
