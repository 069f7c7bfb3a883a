/*
 * Checks the script driver, the headless game under it and the monkey that plays by itself. Most
 * tests hand a script to drive, which starts a game, runs the lines and returns the status, the
 * output and the errors; those that need the game object afterwards start one themselves. State
 * passes from one game to the next only through a profile folder named in the options. The touch
 * test replaces the real game with a tiny application, so that the exact places of touches and
 * labels can be compared.
 */
#include "DriveRun.h"
#include "drive/Monkey.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "platform/HostMethods.h"
#include "present/GameMath.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cctype>
#include <sstream>

namespace lumidor {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// No profile is named here, so a run with these options starts on a fresh one unless the test sets
// a folder.
HeadlessOptions optionsWith(std::vector<std::pair<std::string, std::string>> settings = {}) {
    HeadlessOptions options = packedGame();
    options.settings = std::move(settings);
    return options;
}

// The game ends with the call. What a later call should find must therefore be in options.profile,
// and a failed launch is reported without stopping the test.
ScriptRun drive(const std::string& script, const HeadlessOptions& options = optionsWith()) {
    HeadlessGame game(options);
    EXPECT_TRUE(game.launchTheGame()) << game.startError();
    return runScriptText(game, script);
}

TEST(Drive, StopsAtTheFirstFailingLineAndNamesIt) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"tap 10", "expected: tap X Y"},
        {"jump 1 2", "unknown command \"jump\"; the commands are wait, tap, drag,"},
        {"tap 721 10", "721 10 is off the screen, which spans 0 to 720 and 0 to 1280"},
        {"tap ten 10", "\"ten 10\" is not a point"},
        {"wait -1", "the seconds are a number of 0 or more"},
        {"drag 1 2 3", "expected: drag X Y X Y..."},
        {"drag 1 2 3 4 5", "a drag goes through pairs of numbers"},
        {"stage 14 0 1", "there is no game 14; games count from 0 to 13"},
        {"stage 3 zero 1", "the game, package and stage are whole numbers"},
        {"solve", "no stage is running"},
        {"videos maybe", "expected: videos on|off"},
        {"native Reward 1", "there is no native method \"Reward\""},
        {"native fnCurrentCountry KR", "wrong arguments; expected: fnCurrentCountry TEXT TEXT"},
        {"shot picture.jpg", "a screenshot is a .png file"},
    };
    for (const auto& [line, error] : cases) {
        // The bad line is the third, after a get and a blank line, so the expected "test:3" also
        // shows that blank lines are counted. If the script went on after the failure, B=2 would
        // appear in the output.
        const auto outcome = drive("get A\n\n" + line + "\nget B\n", optionsWith({{"A", "1"}, {"B", "2"}}));
        EXPECT_EQ(outcome.status, 1) << line;
        EXPECT_EQ(outcome.out, "A=1\n") << line;
        EXPECT_THAT(outcome.err, HasSubstr(fmt::format("test:3: {}: {}", line, error))) << line;
    }
}

TEST(Drive, RunsOnASimulatedClockAndASeed) {
    auto options = optionsWith();
    options.startTime = 1'800'000'000;
    // Plays the same stretch for a given seed and returns two draws made after it. Equal draws for
    // equal seeds therefore also need the start and the wait to have used up the same number of
    // random values.
    const auto run = [&](std::uint32_t seed) {
        options.seed = seed;
        HeadlessGame game(options);
        EXPECT_TRUE(game.launchTheGame());
        EXPECT_EQ(wallTime(), options.startTime);
        game.wait(90.5F);
        // The wall clock counts whole seconds: after 90.5 s it stands at 1'800'000'090, and the
        // half is not rounded up.
        EXPECT_EQ(wallTime(), options.startTime + 90);
        return std::vector{randomInt(0, 1'000'000), randomInt(0, 1'000'000)};
    };
    const auto first = run(5);
    EXPECT_EQ(run(5), first);
    EXPECT_NE(run(6), first);
}

TEST(Drive, OpensThePackagesThatTheGameTableGives) {
    // VUVERIDUR cut to three packages, as a table that adds or takes away packages would: the fourth is gone.
    std::string table = readFile(std::filesystem::path(LUMIDOR_ASSETS_DIR) / "data/GameInfoData.csv").value_or("");
    // The leading line break ties the match to the start of a row, so that the same digits further
    // along a row are not taken. The six characters replaced are the break, "0", the comma, "18"
    // and the comma.
    const std::size_t row = table.find("\n0,18,");
    ASSERT_NE(row, std::string::npos);
    table.replace(row, 6, "\n0,3,");
    const TempFolder overlay;
    overlay.write("data/GameInfoData.csv", table);
    auto options = optionsWith();
    // The overlay goes before the packed folder so that its table is the one found, while
    // everything it lacks still comes from the packed content.
    options.assetFolders.insert(options.assetFolders.begin(), overlay.path());
    // Packages count from 0, so 3 asks for the fourth, which is gone, and 2 below is the last one
    // left and must still be playable.
    EXPECT_THAT(drive("stage 0 3 1\n", options).err, HasSubstr("game 0 has packages 0 to 2"));
    EXPECT_EQ(drive("stage 0 2 1\nsolve\n", options).status, 0);
}

TEST(Drive, ReadsTheStoreThatItsSettingsWroteAndKeepsAProfile) {
    const TempFolder profile;
    auto options = optionsWith({{"Language", "de"}, {"Empty", ""}, {"a#b", "c"}});
    options.profile = profile.path();
    // A # starts a comment at the head of a line or after a space, but not inside a word, so a#b
    // is read as a key. An empty value and a missing key print alike.
    EXPECT_EQ(drive("# a comment\nget Language\nget Empty # a comment\nget Missing\nget a#b\n", options).out,
              "Language=de\nEmpty=\nMissing=\na#b=c\n");

    // With no settings to write, the language can only come from the profile that the first run
    // left.
    options.settings.clear();
    EXPECT_EQ(drive("get Language\n", options).out, "Language=de\n");
}

TEST(Drive, ListsTheMessageBoxOfTheStartAndHomeClosesIt) {
    const TempFolder profile;
    // A file that is no store makes the start report damaged progress, which opens the message box
    // this test needs.
    profile.write("store.db", "no store at all, only words");
    auto options = optionsWith();
    options.profile = profile.path();
    const auto outcome = drive("texts\nhome\ntexts\n", options);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // The home list's texts come with the box's in the first listing, and alone in the second.
    const std::string first = outcome.out.substr(0, outcome.out.find("\"OK\" 360 510\n"));
    // The cut falls before the OK line, the last of the first listing. That line therefore opens
    // this part, and what follows it is the listing made after home. Were the line missing, this
    // part would be empty and the StartsWith check would fail.
    const std::string second = outcome.out.substr(first.size());
    EXPECT_THAT(first, HasSubstr("\"Saved progress\" 360 "));
    EXPECT_THAT(first, HasSubstr("\"The saved progress was damaged and could not be read."));
    EXPECT_THAT(second, testing::StartsWith("\"OK\" 360 510\n"));
    EXPECT_THAT(second, testing::Not(HasSubstr("Saved progress"))) << "the box is still open after home";
}

TEST(Drive, ListsTheHostCallsOfEachStretchOnce) {
    const TempFolder profile;
    auto options = optionsWith();
    options.profile = profile.path();
    // The second listing comes after 3 s, long enough for the dialog's 2 s. Each listing holds
    // only the calls since the one before, so a repeated stretch would upset the line count below.
    const auto outcome = drive("calls\nwait 3\ncalls\n", options);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // The start asks for the country and the edition first, and for the snapshots and the sign-in last; signed in,
    // the merged snapshot goes up and the achievements are asked for. The progress dialog goes 2 s after the
    // interface is up.
    EXPECT_THAT(outcome.out, testing::StartsWith("fnGoogleLoginResume()\nfnCurrentCountry()\nfnWhatVersion()\n"));
    EXPECT_THAT(outcome.out, HasSubstr("fnCloudDataLoadJNI()\nGetIsGoogleLogin()\nGetIsGoogleLogin()\nSaveGame1(\""));
    EXPECT_THAT(outcome.out, testing::EndsWith("\")\nfnAchievementCheckJNI()\nfnLoadADsJNI()\nDismissProgress()\n"));
    // Between them the network test and the 28 reminders; the videos are asked for once the game list is in.
    EXPECT_EQ(std::ranges::count(outcome.out, '\n'), 3 + 28 + 8) << outcome.out;

    // A player who signed out is not signed in again at the next start.
    options.settings = {{"IsGoogleLogin", "0"}};
    // The same profile is used again, now with the sign-in switched off; the listing must open
    // with the country, without the sign-in that came first before.
    const auto later = drive("calls\n", options);
    EXPECT_EQ(later.status, 0);
    EXPECT_THAT(later.out, testing::StartsWith("fnCurrentCountry()\n"));
}

TEST(Drive, StartsSignedInAsTheDesktopHostDoesAndSignedOutWhenAsked) {
    for (const bool signedOut : {false, true}) {
        const TempFolder profile;
        auto options = optionsWith();
        options.profile = profile.path();
        options.signedOut = signedOut;
        {
            // The inner scope ends the first game before the second one starts on its profile.
            HeadlessGame game(options);
            ASSERT_TRUE(game.launchTheGame()) << game.startError();
            game.wait(3);
            EXPECT_EQ(game.host().signedIn, !signedOut) << signedOut;
            // Only a signed-in player's progress goes up to the cloud.
            EXPECT_EQ(game.host().callsTo(host_method::SaveGame1).size(), signedOut ? 0U : 1U) << signedOut;
        }
        // The next start signs in again only where the first one did.
        HeadlessGame again(options);
        ASSERT_TRUE(again.launchTheGame()) << again.startError();
        // There is no wait here: the sign-in, where there is one, is asked for during the launch
        // itself.
        EXPECT_EQ(again.host().callsTo(host_method::fnGoogleLoginResume).size(), signedOut ? 0U : 1U) << signedOut;
    }
}

TEST(Drive, CallsNativesAndPrintsTheirAnswers) {
    const auto outcome = drive("native fnCurrentCountry KR ko\nnative GetAllDataSize\nget AllDataSave\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    const auto lines = outcome.out.substr(0, outcome.out.find('\n'));
    const auto stored = outcome.out.substr(outcome.out.find("AllDataSave=") + std::string_view("AllDataSave=").size());
    // The stored text is the last thing printed and still carries the line break that get adds, so
    // one is taken off. With "abc" stored, stored.size() is 4 and the answer must be 3.
    EXPECT_EQ(lines, fmt::format("GetAllDataSize={}", stored.size() - 1));
}

TEST(Drive, TakesAScreenshotOfTheScreensSize) {
    const TempFolder folder;
    auto options = optionsWith();
    // A shape other than the design's 720 by 1280, so that a picture taken in design points would
    // fail the size check.
    options.size = {270, 600};
    const auto file = folder.path() / "start.png";
    const auto outcome = drive(fmt::format("shot {}\n", file.string()), options);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    const auto size = Image::sizeOfFile(file);
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, (PixelSize{270, 600}));
}

/// A label on the screen and two that are not, and a layer that notes where touches land. A touch at the left edge asks
/// for an image that is not there.
class TouchApplication final : public Application {
public:
    static constexpr Vec2 kLabelAt{200, 300};

    std::vector<Vec2> touches;

    bool applicationDidFinishLaunching() override {
        if (!director().openView("test")) return false;
        director().setDesignResolution(kDesignSize);
        auto scene = std::make_unique<Scene>();
        auto* label = scene->addChild(std::make_unique<Label>("Play", Font()));
        // The script's points and the scene's positions differ, so the label is placed through the
        // game's own conversion; "texts" must turn it back into 200 300.
        label->setPosition(GameMath::fnDisPlaySizeToPos(kLabelAt));
        scene->addChild(std::make_unique<Label>("Off the screen", Font()))->setPosition({-100, 300});
        scene->addChild(std::make_unique<Label>("Faded", Font()))->setOpacity(0);
        scene->addChild(std::make_unique<Listener>(*this))->listenForInput();
        director().runWithScene(std::move(scene));
        return true;
    }

private:
    class Listener final : public Layer {
    public:
        explicit Listener(TouchApplication& owner) : m_owner(owner) {}

        // Returning true keeps the touch with this layer, so its moves and its end are noted too.
        // A tap therefore leaves two entries.
        bool onTouchBegan(const Touch& touch) override {
            m_owner.touches.push_back(touch.location);
            // Only the tap at x = 0 comes this far left; the other touches, at 200 and 10, do not
            // ask for the image.
            if (touch.location.x < 1) addChild(Sprite::create("no such image.png"));
            return true;
        }
        void onTouchMoved(const Touch& touch) override { m_owner.touches.push_back(touch.location); }
        void onTouchEnded(const Touch& touch) override { m_owner.touches.push_back(touch.location); }

    private:
        TouchApplication& m_owner;
    };
};

TEST(Drive, PlacesTouchesAndTextsOnTheVisibleAreaAsTheGameDoes) {
    auto options = optionsWith();
    // Wider than the design, so that the visible area is shorter and does not start at the bottom.
    options.size = {720, 1000};
    HeadlessGame game(options);
    TouchApplication application;
    ASSERT_TRUE(game.launch(application));
    // With the origin at 0, a driver that forgot to add it would pass unnoticed.
    ASSERT_NE(director().getVisibleOrigin().y, 0);

    const auto outcome = runScriptText(game, "texts\ntap 200 300\ndrag 10 20 10 60\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // The whole output is compared, so the label off the screen and the faded one must both be
    // left out.
    EXPECT_EQ(outcome.out, "\"Play\" 200 300\n");
    // Two entries from the tap and at least a beginning and an end from the drag. The number of
    // moves between them is not fixed, so the drag's end is read with back().
    ASSERT_GE(application.touches.size(), 4U);
    const auto at = [](float x, float y) { return GameMath::fnDisPlaySizeToPos({x, y}); };
    EXPECT_EQ(application.touches[0], at(200, 300));
    EXPECT_EQ(application.touches[1], at(200, 300));
    EXPECT_EQ(application.touches[2], at(10, 20));
    EXPECT_EQ(application.touches.back(), at(10, 60));

    // The command itself is valid; the image that the touch asks for is missing, and that alone
    // must fail the line. Line numbers start at 1 again for each script.
    const auto missing = runScriptText(game, "tap 0 640\n");
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.err, HasSubstr("test:1: tap 0 640: missing image no such image.png"));
}

TEST(Drive, MonkeyEndsCleanlyAndRepeatsItself) {
    // Each play has options of its own and so a fresh profile, which keeps one play's progress
    // from changing the next.
    const auto play = [](std::uint32_t seed) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runMonkey(optionsWith(), 300, seed, out, err), 0) << err.str();
        EXPECT_THAT(err.str(), IsEmpty());
        return out.str();
    };
    const std::string first = play(11);
    EXPECT_THAT(first, HasSubstr("monkey: "));
    // The whole report is compared, so a single differing step that shows in it breaks the match;
    // the other seed below makes sure that the report does depend on the seed.
    EXPECT_EQ(play(11), first);
    EXPECT_NE(play(12), first);
}

} // namespace
} // namespace lumidor
