/*
 * Drives the options popup, the popups it leads to, the sign-in prompt and the terms in a headless
 * game, and checks what they show, save and ask of the host. The fixture writes the text tables
 * first; a test then sets runOptions where it needs to, calls startGame and opens a popup by taps
 * or direct calls. A second startGame acts as a restart: saved settings survive it, while popups
 * have to be looked up anew. Host calls and sounds pile up in logs, so tests empty them with
 * takeCalls or takeSounds before the step they measure.
 */
#include "support/ShippedTexts.h"
#include "ui/UiFixture.h"

#include "engine/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"
#include "ui/meta/MetaKit.h"
#include "ui/meta/UILanguageChange.h"
#include "ui/meta/UIPopup_Google.h"
#include "ui/meta/UIPopup_GoogleSignIn.h"
#include "ui/meta/UIPopup_Option.h"
#include "ui/meta/UITermsOfUse.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

namespace lumidor {
namespace {

using testing::ElementsAreArray;

// High enough to lift the terms popup over whatever the start has put on screen, so that taps
// reach its boxes.
constexpr int kTermsZ = 5000;

/// The game headless with the side popups' texts, in English and in German.
class MetaPopupTest : public UiTest {
protected:
    MetaPopupTest() {
        // The tables must be written before startGame, which is why this sits in the constructor.
        // Indices left out of a list still get a filler text, so German has "de 51" where English
        // has "Account".
        writeTexts("en", {{10, "Options"},
                          {27, "Sound"},
                          {51, "Account"},
                          {92, "Sign In"},
                          {93, "Sign Out"},
                          {225, "Terms"},
                          {226, "Privacy"},
                          {325, "Language"},
                          {500, "Deutsch"},
                          {501, "English"}});
        writeTexts("de", {{10, "Optionen"}, {27, "Ton"}, {325, "Sprache"}, {500, "Deutsch"}, {501, "English"}});
    }

    // Writes a full table with one row for each index from 1 to kShippedTexts. An index found in
    // named takes that text, another one takes the code and its number, such as "es 10"; a named
    // index outside the range is not written at all.
    void writeTexts(const char* code, const std::map<int, std::string_view>& named) {
        std::string texts = "Index,Text\r\n";
        for (int index = 1; index <= kShippedTexts; ++index) {
            const auto found = named.find(index);
            texts += fmt::format("{},{}\r\n", index,
                                 found == named.end() ? fmt::format("{} {}", code, index) : std::string(found->second));
        }
        assets.write(fmt::format("Language/Language_{}.csv", code), texts);
    }

    // These lookups cast to the concrete popup and dereference at once, so the popup has to exist.
    // Fetch the reference again after a restart or a language change, since both can put a new
    // object in its place.
    static UIPopup_Option& options() { return *dynamic_cast<UIPopup_Option*>(popups().popup(Popup::PopupOption)); }
    static UIPopup_Google& account() { return *dynamic_cast<UIPopup_Google*>(popups().popup(Popup::PopupGoogle)); }
    static UILanguageChange& languages() {
        return *dynamic_cast<UILanguageChange*>(popups().popup(Popup::LanguageChange));
    }

    /// The options as the HUD opens them, settled.
    UIPopup_Option& openOptions() {
        // The wait lets the opening movement finish; positions read or taps sent earlier would
        // meet rows still on their way.
        popups().setShow_Popup_Option(true, true);
        game->wait(1.6F);
        return options();
    }

    /// A tap on the visible button of a row: the main one while on, the off one while off.
    void tapRow(int position) {
        // A row without a main button, or with a hidden one, is tapped on its off button. Tapping
        // the same position twice therefore flips a switch and flips it back.
        const UIPopup_Option::tagROW& row = options().row(position);
        tapOn(row.main && row.main->isVisible() ? *row.main : *row.off);
        game->advance(1);
    }

    // Gives the ids in the order of the calls, read from the first argument, which must be a
    // string; std::get throws on another type.
    std::vector<std::string> cancelledReminders() {
        std::vector<std::string> ids;
        for (const HostCall& call : game->host().callsTo(host_method::fnNotificationCancel))
            ids.push_back(std::get<std::string>(call.arguments[0]));
        return ids;
    }
    std::size_t plannedReminders() { return game->host().callsTo(host_method::fnNotification).size(); }
};

// What a label really draws: its tint and its text colour multiply.
Rgb drawnColour(const Label& label) {
    const Rgb tint = label.getColor();
    const Rgba text = label.getTextColor();
    // The product is computed as int, at most 255 * 255 = 65025, so it does not overflow before
    // the division. The result is cut, not rounded: 128 and 200 give 25600 / 255 = 100.
    const auto times = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {times(tint.r, text.r), times(tint.g, text.g), times(tint.b, text.b)};
}

// Readable on a white card: a contrast of at least 4.5 to 1, by relative luminance.
bool darkInk(const Label& label) {
    const Rgb drawn = drawnColour(label);
    // Undoes the sRGB curve, because luminance has to be summed from linear light. Very dark
    // channels, up to 0.04045, lie on the straight part of the curve.
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(drawn.r) + 0.7152 * linear(drawn.g) + 0.0722 * linear(drawn.b);
    constexpr double kReadable = 4.5;
    // White has luminance 1, so the drawn colour passes with a luminance up to about 0.183. A grey
    // of 118 in all three channels gives about 4.54 and passes; 119 gives about 4.48 and fails.
    return (1.0 + 0.05) / (luminance + 0.05) >= kReadable;
}

TEST_F(MetaPopupTest, PapersRowsAreLightCardsWithDarkWordsOnOrOff) {
    // The skin under test and a switched-off sound are put into the settings before the start, so
    // the popup is built with one row in its off state.
    runOptions.settings = {{"CurrentSkin", "1"}, {"IsSoundOff", "1"}};
    startGame();
    openOptions();
    int captions = 0;
    for (int position = 0; position < options().rowCount(); ++position) {
        const UIPopup_Option::tagROW& row = options().row(position);
        // Both faces of a row are inspected whether visible or not, so the hidden face of a switch
        // is checked and counted as well.
        for (Button* button : {row.main, row.off}) {
            if (!button) continue;
            for (Node* child : button->getChildren())
                if (const auto* caption = dynamic_cast<const Label*>(child)) {
                    ++captions;
                    EXPECT_TRUE(darkInk(*caption)) << caption->getString() << (button == row.off ? " (off)" : "");
                }
        }
    }
    // Two rows are switches with an off face of their own, so six rows carry 6 + 2 = 8 captions.
    // The count also keeps the loop from passing when it finds no label at all.
    constexpr int kSwitches = 2;
    EXPECT_EQ(captions, options().rowCount() + kSwitches) << "every button carries its caption";

    tapRow(2);
    ASSERT_TRUE(shown(Popup::LanguageChange));
    for (int row = 0; row < 2; ++row)
        EXPECT_TRUE(darkInk(*languages().label(row))) << languages().label(row)->getString();
    // The list has to be closed first, because the option rows do nothing while it stands in front
    // of them.
    languages().menuCloseCallback_Cancel();
    game->advance(1);

    tapRow(4);
    ASSERT_TRUE(shown(Popup::PopupGoogle));
    game->wait(1.6F);
    for (const Label* label : {account().statusLabel(), account().achievementsLabel(), account().leaderboardLabel()})
        EXPECT_TRUE(darkInk(*label)) << label->getString();
}

TEST_F(MetaPopupTest, EditionTwoHasNoAccountRowAndTheListKeepsItsHeight) {
    // The edition is read at the start, so each pass sets it and starts the game again.
    for (const int edition : {1, 2}) {
        runOptions.edition = edition;
        startGame();
        UIPopup_Option& popup = openOptions();
        EXPECT_EQ(popup.rowCount(), edition == 2 ? 5 : 6) << "edition " << edition;
        EXPECT_GE(popup.list()->getInnerContainerSize().height, 800) << "edition " << edition;
        // Compares two truth values: the sixth row must have a button in edition one and none in
        // edition two. Asking for row 5 is allowed even where rowCount is 5.
        EXPECT_EQ(popup.row(5).main == nullptr, edition == 2) << "edition " << edition;
    }
}

TEST_F(MetaPopupTest, EveryRowLiesWholeOnTheScreenAndInsideTheListOnEveryShape) {
    // The three shapes have width-to-height ratios of 0.5625, 0.45 and 0.75, which covers a common
    // phone, a very tall one and a tablet.
    for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{1080, 2400}, PixelSize{1536, 2048}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        runOptions.size = size;
        startGame();
        UIPopup_Option& popup = openOptions();
        // The visible area need not begin at x = 0, so the right edge is the origin plus the
        // width.
        const float left = director().getVisibleOrigin().x;
        const float right = left + director().getVisibleSize().width;
        const Rect list = popup.list()->getWorldBoundingBox();
        EXPECT_NEAR(list.minX(), left, 0.5F) << "the list spans the screen";
        EXPECT_NEAR(list.maxX(), right, 0.5F);
        for (int position = 0; position < popup.rowCount(); ++position) {
            ASSERT_TRUE(popup.row(position).main);
            const Rect row = popup.row(position).main->getWorldBoundingBox();
            // The comparison is strict: the list reaches the screen edges, but a row must keep
            // some space on both sides.
            EXPECT_GT(row.minX(), left) << "row " << position;
            EXPECT_LT(row.maxX(), right) << "row " << position;
        }
    }
}

TEST_F(MetaPopupTest, PushOffCancelsTheTwentyEightRemindersAndOnPlansThemAgainAcrossARestart) {
    startGame();
    openOptions();
    // Empties the log of what the start has already sent, so that the counts below belong to the
    // tap alone.
    game->host().takeCalls();
    tapRow(1);
    std::vector<std::string> expected;
    // The ids are the decimal strings "1" to "28". ElementsAreArray also compares order and
    // number, so a skipped, repeated or swapped id fails.
    for (int id = 1; id <= 28; ++id) expected.push_back(std::to_string(id));
    EXPECT_THAT(cancelledReminders(), ElementsAreArray(expected));
    EXPECT_EQ(plannedReminders(), 0U);
    EXPECT_TRUE(hub().getPushOff());

    // No settings are passed here, so the switched-off state can come only from what the tap
    // saved.
    startGame();
    EXPECT_EQ(plannedReminders(), 0U) << "push off plans nothing at start";
    openOptions();
    EXPECT_TRUE(options().row(1).off->isVisible()) << "the switch shows the saved state";
    EXPECT_FALSE(options().row(1).main->isVisible());
    tapRow(1);
    // The reminders are counted since this start, which planned none, so all 28 come from
    // switching push on.
    EXPECT_EQ(plannedReminders(), 28U);
    EXPECT_FALSE(hub().getPushOff());
    EXPECT_FALSE(store().getBool("IsPushOff"));
}

TEST_F(MetaPopupTest, SoundSwitchIsSavedOnlyAReleaseActsAndOnlyTurningItOffClicks) {
    startGame();
    openOptions();
    Button& main = *options().row(0).main;
    // The callback is called directly to send single touch phases, which a whole tap could not
    // show apart.
    options().CBOptionBtn(OptionRowId::Sound, TouchEventType::Began);
    options().CBOptionBtn(OptionRowId::Sound, TouchEventType::Cancelled);
    EXPECT_TRUE(main.isVisible()) << "a press or a cancelled touch does nothing";
    // Drops the sounds of opening the popup; otherwise a click heard earlier could satisfy the
    // check on the tap.
    game->takeSounds();
    tapRow(0);
    EXPECT_THAT(game->takeSounds(), testing::Contains("Button.wav")) << "turning sound off still clicks";
    EXPECT_TRUE(hub().getSoundOff());
    EXPECT_TRUE(options().row(0).off->isVisible());

    startGame();
    EXPECT_TRUE(hub().getSoundOff()) << "sound stays off after a restart";
    openOptions();
    EXPECT_TRUE(options().row(0).off->isVisible());
    game->takeSounds();
    tapRow(0);
    EXPECT_THAT(game->takeSounds(), testing::IsEmpty()) << "turning sound on is silent";
    EXPECT_FALSE(hub().getSoundOff());
    EXPECT_FALSE(store().getBool("IsSoundOff"));
}

TEST_F(MetaPopupTest, LanguageListBlocksTheOptionsAndBackClosesItFirst) {
    startGame();
    openOptions();
    tapRow(2);
    ASSERT_TRUE(shown(Popup::LanguageChange));
    const bool soundOff = hub().getSoundOff();
    // Calling the callbacks directly goes round the touch handling, so this checks that the
    // options popup itself refuses to act while the list is open, for its rows and for its close
    // button.
    options().CBOptionBtn(OptionRowId::Sound, TouchEventType::Ended);
    options().menuCloseCallback_Cancel();
    EXPECT_EQ(hub().getSoundOff(), soundOff) << "rows are inert behind the list";
    EXPECT_TRUE(shown(Popup::PopupOption));

    // Each press of back closes one popup, the front one, so it takes two presses to leave the
    // options.
    game->back();
    game->advance(1);
    EXPECT_FALSE(shown(Popup::LanguageChange));
    EXPECT_TRUE(shown(Popup::PopupOption));
    game->back();
    game->advance(1);
    EXPECT_FALSE(shown(Popup::PopupOption));
}

TEST_F(MetaPopupTest, TheLanguageListOpensOnTheCurrentRowWithNoRowCutByItsEdges) {
    // The position in this array is the row number in the list: row 0 is "de", row 1 is "en". Both
    // already have tables from the fixture, and the other six get filler texts so that the game
    // can start in them.
    const std::array<const char*, UILanguageChange::kRows> codes{"de", "en", "es", "ja", "ko", "pt", "ru", "zh"};
    for (const char* code : codes)
        if (std::string_view(code) != "en" && std::string_view(code) != "de") writeTexts(code, {});
    for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{1536, 2048}}) {
        for (int current = 0; current < UILanguageChange::kRows; ++current) {
            SCOPED_TRACE(fmt::format("{}x{} {}", size.width, size.height, codes[static_cast<std::size_t>(current)]));
            runOptions.size = size;
            runOptions.settings = {{"Language", codes[static_cast<std::size_t>(current)]}};
            startGame();
            openOptions();
            tapRow(2);
            ASSERT_TRUE(shown(Popup::LanguageChange));
            const Rect view = languages().list()->getWorldBoundingBox();
            // Rows overlap by their clear edges, which an edge of the view may cut.
            const float edge = meta::kRowOverlap * languages().list()->getScaleY();
            // The current row shows its highlight and the other rows show their choice button, so
            // the visible one of the two is measured.
            for (int r = 0; r < UILanguageChange::kRows; ++r) {
                const Button* row =
                    languages().highlight(r)->isVisible() ? languages().highlight(r) : languages().choice(r);
                const Rect picture = row->getWorldBoundingBox();
                // The height of the part of the row that lies within the view; a row scrolled out
                // altogether is allowed too.
                const float inView = picture.intersection(view).size.height;
                // A row may be out of view or in view, give or take the clear edge, but not cut.
                // With a row 100 high and an edge of 10, showing 8 or 95 passes and showing 40
                // fails.
                EXPECT_TRUE(inView <= edge || inView >= picture.size.height - edge)
                    << "row " << r << " shows " << inView << " of " << picture.size.height;
                if (r == current) {
                    EXPECT_GE(inView, picture.size.height - edge) << "the current row is in view";
                }
            }
        }
    }
}

TEST_F(MetaPopupTest, PickingALanguageRebuildsInsideItsOwnCallbackAndPersists) {
    startGame();
    openOptions();
    tapRow(2);
    // Kept to tell whether the list was made again. Once another language is picked, the old list
    // may be gone, so from then on the pointer is compared and not followed.
    UILanguageChange* before = &languages();
    EXPECT_TRUE(before->highlight(1)->isVisible()) << "English is lit";
    EXPECT_FALSE(before->choice(1)->isVisible()) << "the current row has no button to tap";
    tapOn(*before->highlight(1));
    game->advance(1);
    EXPECT_EQ(&languages(), before) << "a tap on the current row rebuilds nothing";
    // Row 0 is German. The pick replaces the very list whose button is handling the tap, so the
    // result is read after the game has moved on.
    tapOn(*before->choice(0));
    game->advance(2);
    EXPECT_EQ(hub().currentLanguage(), "de");
    ASSERT_TRUE(shown(Popup::LanguageChange));
    EXPECT_NE(&languages(), before) << "the list was made again";
    EXPECT_TRUE(languages().highlight(0)->isVisible());
    EXPECT_TRUE(shown(Popup::PopupOption)) << "the rebuilt options stand behind it";
    EXPECT_EQ(options().title()->getString(), "Optionen");
    EXPECT_FALSE(game->host().callsTo(host_method::DismissProgress).empty());

    // The language now has to come from the store, since the restart is given no setting for it.
    startGame();
    EXPECT_EQ(hub().currentLanguage(), "de");
    EXPECT_EQ(store().getString("Language"), "de");
}

TEST_F(MetaPopupTest, TheSkinRowLeavesTheOptionsForTheSkinChooser) {
    startGame();
    openOptions();
    tapRow(3);
    EXPECT_TRUE(shown(Popup::SkinChange));
    EXPECT_FALSE(shown(Popup::PopupOption));
    // Leaves time for a delayed reopening to show itself before the second check.
    game->wait(2);
    EXPECT_FALSE(shown(Popup::PopupOption)) << "it does not come back by itself";
}

TEST_F(MetaPopupTest, AccountLookChangesOnlyWhenTheHostAnswers) {
    runOptions.signedOut = true;
    startGame();
    openOptions();
    tapRow(4);
    ASSERT_TRUE(shown(Popup::PopupGoogle));
    game->wait(1.6F);
    EXPECT_TRUE(account().signInItem()->isVisible());
    EXPECT_EQ(account().statusLabel()->getString(), "Sign In");
    EXPECT_FALSE(account().achievementsItem()->isVisible());

    // Asking to sign in saves the wish at once, while the items and the status text wait for the
    // answer that arrives during the advance below.
    account().menuCloseCallback_GoogleSignIn();
    EXPECT_TRUE(account().signInItem()->isVisible()) << "nothing changes before the host answers";
    EXPECT_TRUE(store().getBool("IsGoogleLogin"));
    game->advance(2);
    EXPECT_FALSE(account().signInItem()->isVisible());
    EXPECT_TRUE(account().signOutItem()->isVisible());
    EXPECT_EQ(account().statusLabel()->getString(), "Sign Out");
    EXPECT_TRUE(account().achievementsItem()->isVisible());

    // The sign-in request is dropped from the log, so the two rows can be counted at exactly one
    // call each.
    game->host().takeCalls();
    account().menuCloseCallback_AchieveOn();
    account().menuCloseCallback_LeaderOn();
    EXPECT_EQ(game->host().callsTo(host_method::ShowAchievement).size(), 1U);
    EXPECT_EQ(game->host().callsTo(host_method::fnLeaderboardShowJNI).size(), 1U);

    // Signing out is not held back like signing in: the sign-in item and the saved flag are
    // checked before the game advances.
    account().menuCloseCallback_GoogleSignOut();
    EXPECT_TRUE(account().signInItem()->isVisible());
    EXPECT_FALSE(store().getBool("IsGoogleLogin"));
    // Lets the sign-out run its course before the log is emptied; a late call would otherwise be
    // counted against the two taps that must ask nothing.
    game->advance(2);
    game->host().takeCalls();
    account().menuCloseCallback_AchieveOn();
    account().menuCloseCallback_GoogleSignOut();
    EXPECT_TRUE(game->host().callsTo(host_method::ShowAchievement).empty()) << "signed out, the row asks nothing";
    EXPECT_TRUE(game->host().callsTo(host_method::GoogleSignout).empty()) << "signing out again asks nothing";
}

TEST_F(MetaPopupTest, SignInPromptWaitsForTheHostAndClosesWhenSignedIn) {
    runOptions.signedOut = true;
    startGame();
    popups().setShow_Popup_GoogleSignIn(true);
    auto& prompt = *dynamic_cast<UIPopup_GoogleSignIn*>(popups().popup(Popup::PopupGoogleSignIn));
    game->wait(1);
    // Whatever its name says, this callback is the one that starts the sign-in.
    prompt.menuCloseCallback_SoundOn();
    EXPECT_TRUE(shown(Popup::PopupGoogleSignIn)) << "open until the host reports";
    game->advance(2);
    EXPECT_FALSE(shown(Popup::PopupGoogleSignIn));

    // The same prompt object is opened a second time, now with the account signed in, which takes
    // the other branch: close at once and leave the host alone.
    popups().setShow_Popup_GoogleSignIn(true);
    game->host().takeCalls();
    prompt.menuCloseCallback_SoundOn();
    EXPECT_FALSE(shown(Popup::PopupGoogleSignIn)) << "already signed in: it only closes";
    EXPECT_TRUE(game->host().callsTo(host_method::GoogleSignin).empty());
}

TEST_F(MetaPopupTest, TermsShowAgreeOnlyWithBothBoxesTicked) {
    startGame();
    auto made = std::make_unique<UITermsOfUse>();
    // The reference is taken before the move, because made is empty once attachPopup owns the
    // popup.
    UITermsOfUse& terms = *made;
    popups().attachPopup(Popup::TermsOfUse, std::move(made));
    // Registered by the start as the front-most popup, over the game list.
    terms.setLocalZOrder(kTermsZ);
    terms.initUI();
    popups().fnSetTermsOfUse(true);
    game->advance(1);
    // Reads the button anew at each call, so one lambda serves after every tap.
    const auto agreeShown = [&] { return terms.agreeButton()->isVisible(); };
    EXPECT_FALSE(agreeShown());
    // A box is a pair of buttons, empty and ticked. A test taps the one that shows at that moment:
    // empty to tick, ticked to clear.
    tapOn(*terms.termsRow().empty);
    EXPECT_FALSE(agreeShown()) << "one box is not enough";
    tapOn(*terms.privacyRow().empty);
    EXPECT_TRUE(agreeShown());
    EXPECT_FALSE(terms.agreeImage()->isVisible());
    tapOn(*terms.termsRow().ticked);
    EXPECT_FALSE(agreeShown()) << "clearing either box hides it again";
    // The box was just cleared and must be ticked again, or there would be no agree button to tap.
    tapOn(*terms.termsRow().empty);
    tapOn(*terms.agreeButton());
    EXPECT_TRUE(store().getBool("TermsOfUseCheck"));
    EXPECT_FALSE(shown(Popup::TermsOfUse));
}

TEST_F(MetaPopupTest, TermsPagesFollowTheCountryExactly) {
    // The country is compared whole and with its case: exactly "KR" gets its own page, while "kr",
    // "KRW" and an empty country fall back to the English one.
    const struct {
        const char* country;
        std::string path;
    } cases[] = {{"KR", "/_hello/conf/Terms_of_Service.html"},
                 {"kr", "/conf/Terms_of_Service-En.html"},
                 {"KRW", "/conf/Terms_of_Service-En.html"},
                 {"", "/conf/Terms_of_Service-En.html"}};
    for (const auto& [country, path] : cases) {
        // The desktop host opens the copy that comes with the game, for each of the pages and in both languages.
        for (const std::string& page :
             {path, std::string(path).replace(path.find("Terms_of_Service"), 16, "Privacy_Agreement")})
            EXPECT_TRUE(
                std::filesystem::is_regular_file(std::filesystem::path(LUMIDOR_ASSETS_DIR) / "pages" / page.substr(1)))
                << page;
        startGame();
        hub().setCountry(country);
        auto made = std::make_unique<UITermsOfUse>();
        UITermsOfUse& terms = *made;
        popups().attachPopup(Popup::TermsOfUse, std::move(made));
        game->host().takeCalls();
        // The popup is attached but initUI is not called, so this callback has to work without any
        // of its nodes.
        terms.CBTermsOfServiceMoreBtn(TouchEventType::Ended);
        const auto opened = game->host().callsTo(host_method::openURL);
        ASSERT_EQ(opened.size(), 1U) << country;
        // Compares the end of the address alone, so the test does not depend on the server part in
        // front.
        EXPECT_THAT(std::get<std::string>(opened[0].arguments[0]), testing::EndsWith(path)) << country;
    }
}

} // namespace
} // namespace lumidor
