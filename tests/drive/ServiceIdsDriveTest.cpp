// The games service takes only the ids of its configuration table, so every id the game sends must be one of them:
// here a signed-in player earns each kind of achievement and moves each leaderboard, and the ids that reach the host
// are looked up in the table the build packed.
#include "DriveRun.h"

#include "platform/HostMethods.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <set>

namespace lumidor {
namespace {

/// The ids of the packed table by their kind: package, stage or leaderboard.
std::map<std::string, std::set<std::string>> configuredIds() {
    std::ifstream table(std::filesystem::path(LUMIDOR_ASSETS_DIR) / "data/GamesService.csv");
    std::map<std::string, std::set<std::string>> ids;
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        const auto kind = line.find(','), lookup = line.find(',', kind + 1), id = line.find(',', lookup + 1);
        if (id == std::string::npos) continue;
        ids[line.substr(0, kind)].insert(line.substr(lookup + 1, id - lookup - 1));
    }
    return ids;
}

/// The first text argument of each call to the method.
std::vector<std::string> idsSentTo(const RecordingHost& host, const HostMethod& method) {
    std::vector<std::string> ids;
    for (const HostCall& call : host.callsTo(method))
        if (const auto* id = std::get_if<std::string>(&call.arguments.at(0))) ids.push_back(*id);
    return ids;
}

TEST(ServiceIds, EveryIdTheGameSendsIsConfigured) {
    const auto configured = configuredIds();
    ASSERT_FALSE(configured.empty());
    HeadlessOptions options = packedGame();
    options.settings = {{"UserExpData", "290"}, {"IsGoogleLogin", "1"}};
    HeadlessGame game(options);
    game.host().signedIn = true;
    ASSERT_TRUE(game.launchTheGame()) << game.startError();
    ScriptRun run = runScriptText(game, "home\n");
    ASSERT_EQ(run.status, 0) << run.err;

    // The first game tapped in the game list sends the player level.
    const auto texts = game.texts();
    const auto firstGame = std::ranges::find(texts, "Lamp Pairs", &VisibleText::text);
    ASSERT_NE(firstGame, texts.end());
    game.tap(firstGame->centre);
    game.wait(2);
    // A clear that reaches level 2, and the result screen's tap, move both boards; the last stage of a package earns
    // its achievement, whose celebration's Next leads on; a stage of the wiring game's second package earns its own.
    run = runScriptText(game, "stage 0 0 2\nsolve\nwait 8\ntap 360 120\nwait 3\n"
                              "stage 0 0 50\nsolve\nwait 6\ntap 360 120\nwait 4\ntap 360 292\nwait 3\n"
                              "stage 3 1 4\nsolve\nwait 4\n");
    ASSERT_EQ(run.status, 0) << run.err;

    const std::vector<std::string> boards = idsSentTo(game.host(), host_method::fnLeaderboardUpdateJNI);
    const std::vector<std::string> achievements = idsSentTo(game.host(), host_method::unlockAchievementItem);
    EXPECT_GE(std::set(boards.begin(), boards.end()).size(), 2U) << "the level and the clears";
    EXPECT_GE(achievements.size(), 2U) << "a package's and a stage's";
    for (const std::string& id : boards) EXPECT_TRUE(configured.at("leaderboard").contains(id)) << id;
    for (const std::string& id : achievements)
        EXPECT_TRUE(configured.at("package").contains(id) || configured.at("stage").contains(id)) << id;
}

} // namespace
} // namespace lumidor
