// A game's board pictures between its stages: the next stage of the same game finds them decoded, another game's
// stage lets them go.
#include "DriveRun.h"
#include "core/GameBase.h"
#include "engine/scene/Sprite.h"
#include "games/fit/tangram/TangramRules.h"
#include "games/link/dezadiri/CLightMap.h"
#include "games/link/dezadiri/DezAdiriGameManager.h"
#include "present/GameImageMgr.h"

#include <fmt/format.h>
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

/// The textures the running board shows, by serial: a picture decoded anew has a new one. DEZADIRI's board runs on a
/// host of its own.
std::set<std::uint64_t> boardPictures() {
    std::set<std::uint64_t> serials;
    if (GameLayer* board = GameBase::getShareGameBase()->getRunningGame()) collectSerials(*board, serials);
    if (CLightMap* board = DezAdiriGameManager::_sm_SharedDezadiriGameManager->getLightMap())
        collectSerials(*board, serials);
    return serials;
}

std::size_t sharedCount(const std::set<std::uint64_t>& one, const std::set<std::uint64_t>& other) {
    std::vector<std::uint64_t> both;
    std::ranges::set_intersection(one, other, std::back_inserter(both));
    return both.size();
}

// TANGRAM's boards are drawn from the same pattern tiles, DEZADIRI's from the same wires and tiles; stages past the
// teaching ones, whose hand the HUD shows too.
class BoardPictures : public testing::TestWithParam<int> {};

TEST_P(BoardPictures, AreKeptForTheNextStageOfTheirGameAndLetGoForAnotherGame) {
    HeadlessGame game(packedGame());
    ASSERT_TRUE(game.launchTheGame()) << game.startError();
    const auto play = [&](const std::string& script) {
        const ScriptRun run = runScriptText(game, script);
        EXPECT_EQ(run.status, 0) << run.err;
        return boardPictures();
    };
    const int which = GetParam();

    const auto first = play(fmt::format("home\nstage {} 1 1\nwait 1\n", which));
    ASSERT_FALSE(first.empty());
    const auto next = play(fmt::format("back\nwait 1\nstage {} 1 2\nwait 1\n", which));
    EXPECT_GT(sharedCount(first, next), 0U);

    play("back\nwait 1\nstage 5 0 1\nwait 1\nback\nwait 1\n");
    const auto again = play(fmt::format("stage {} 1 1\nwait 1\n", which));
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(sharedCount(next, again), 0U);
}

INSTANTIATE_TEST_SUITE_P(Games, BoardPictures, testing::Values(TANGRAM, DEZADIRI));

// Each TANGRAM board draws its pieces' patterns anew from all of them, so the next board most often shows one that
// this board does not: every pattern is kept for it.
TEST(TangramPictures, ABoardKeepsEveryPatternForTheNextOne) {
    HeadlessGame game(packedGame());
    ASSERT_TRUE(game.launchTheGame()) << game.startError();
    const ScriptRun run = runScriptText(game, "home\nstage 13 1 1\nwait 1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    GameLayer* board = GameBase::getShareGameBase()->getRunningGame();
    ASSERT_NE(board, nullptr);

    std::vector<std::shared_ptr<Texture>> kept;
    collectTextures(*board, kept);
    const std::size_t onBoard = kept.size();
    board->keepForNextStage(kept);
    EXPECT_GT(kept.size(), onBoard);
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    for (int number = 1; number <= tangram::kPatterns; ++number) {
        const auto pattern = images.frameOf(fmt::format("game/tangram/tangram_tile_b{:04d}.png", number)).texture;
        ASSERT_NE(pattern, nullptr) << number;
        EXPECT_NE(std::ranges::find(kept, pattern), kept.end()) << "pattern " << number;
    }
}

} // namespace
} // namespace lumidor
