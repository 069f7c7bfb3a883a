// The driver's "open" command: the popups that no screen opens yet, or only under conditions a script would take long
// to meet, shown through the openers of the popup manager with the texts their callers give.
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "drive/Script.h"
#include "engine/widget/Button.h"
#include "present/TextFormat.h"
#include "ui/meta/UIMission.h"
#include "ui/meta/UITermsOfUse.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <functional>
#include <map>

namespace lumidor {
namespace {

constexpr int kGameNames = 200;

std::string text(int index) {
    return GameManager::_sm_SharedGameManager->textAt(index);
}

std::string gameIcon(int game) {
    return fmt::format("title_gameicon{:04d}.png", game + 1);
}

/// A blue popup request as its opener makes it, for the kinds that a script opens directly.
struct BlueRequest {
    int title = 0;
    int text = 0;
    int amount = 0;
    Vec2 offset;
};

std::optional<BlueRequest> blueRequest(int kind) {
    constexpr float kMissionRaise = -40;
    switch (kind) {
    case 1: return BlueRequest{.title = 390, .amount = 30, .offset = {0, kMissionRaise}};
    case 2: return BlueRequest{.title = 235, .text = 361, .amount = 30};
    case 3: return BlueRequest{.title = 581, .amount = 25};
    case 5: return BlueRequest{.amount = 2};
    case 6: return BlueRequest{.amount = 10};
    case 8: return BlueRequest{.title = 244, .text = 490};
    case 9: return BlueRequest{.title = 173, .text = 174, .amount = HUE};
    case 10: return BlueRequest{.title = 235, .text = 361, .amount = 20};
    case 11: return BlueRequest{.title = 173, .text = 594};
    case 12:
    case 13:
    case 14:
    case 15: return BlueRequest{};
    default: return std::nullopt;
    }
}

/// The blue popup of a kind, as its caller fills it.
std::string openBlue(UIManager& ui, int kind) {
    const auto request = blueRequest(kind);
    if (!request) return "the blue popup's kinds are 1, 2, 3, 5, 6 and 8 to 15";
    std::string title = text(request->title);
    std::string body = text(request->text);
    int amount = request->amount;
    if (kind == 5 || kind == 6) {
        // A package of the first game, as its list offers it; the amount names the package.
        const GameData& data = *GameData::getShareGameData();
        title = text(data.fnGetPackageMessageTitleIndex(VUVERIDUR, amount));
        body = text(data.fnGetPackageMessageTextIndex(VUVERIDUR, amount));
        amount = data.fnPackageOpenImmediatelyValue(VUVERIDUR, amount);
    }
    if (kind == 9) body = formatText(body, CGameDataMgr::getShareGameDataManager()->fnGetGameLockLevel(HUE));
    if (kind == 11) body = formatText(body, 12);
    ui.fnBluePopupShow(kind, title, body, amount, false, request->offset);
    return {};
}

/// The white notice of a kind, as its caller fills it; the value is the game it names.
void openNotice(UIManager& ui, int kind, int game) {
    const std::string name = text(kGameNames + game);
    switch (kind) {
    case 1: ui.fnWhitePopupShow(kind, text(56), text(486), "ui/howto_numberlink_small.png"); break;
    case 2: ui.fnWhitePopupShow(kind, name, text(529), gameIcon(game)); break;
    case 3: ui.fnWhitePopupShow(kind, text(520), text(521), "ui/giftbox_event_big_popup.png"); break;
    case 4: ui.fnWhitePopupShow(kind, name, formatText(text(575), name), gameIcon(game)); break;
    default: ui.fnWhitePopupShow(kind, name, formatText(text(576), name), gameIcon(game)); break;
    }
}

/// The consent popup as a start would register it: in front of the game list, built once, then shown.
void openTerms(UIManager& ui) {
    constexpr int kTermsFrontZ = 2500;
    auto made = std::make_unique<UITermsOfUse>();
    UITermsOfUse& terms = *made;
    ui.attachPopup(Popup::TermsOfUse, std::move(made));
    terms.setLocalZOrder(kTermsFrontZ);
    terms.initUI();
    ui.fnSetTermsOfUse(true);
}

/// Opens the missions popup unless it is up already, so a second command acts on the settled screen.
UIMission* openMissions(UIManager& ui) {
    if (const Node* shown = ui.popup(Popup::Mission); !shown || !shown->isVisible()) ui.setShow_MissionUI(true);
    return dynamic_cast<UIMission*>(ui.popup(Popup::Mission));
}

/// The missions popup with its tab bar swung in on the missions tab, or on the daily tab for 1.
std::string openMissionTabs(UIManager& ui, int tab) {
    UIMission* missions = openMissions(ui);
    if (!missions) return "the missions popup could not be made";
    missions->fnMissionTapInit();
    missions->fnMissionTapShow(tab == 1 ? 1 : 2);
    return {};
}

/// The missions popup with a coin burst from the slot of the given row.
std::string openMissionCoins(UIManager& ui, int row) {
    UIMission* missions = openMissions(ui);
    if (!missions) return "the missions popup could not be made";
    if (row < 0 || row >= missions->rowCount()) return fmt::format("the rows are 0 to {}", missions->rowCount() - 1);
    const UIMission::MissionRow& slot = missions->rows()[static_cast<std::size_t>(row)];
    if (!slot.tier) return "that row's missions are all claimed";
    missions->ClearAction_Coin(slot.slot);
    return {};
}

const std::map<std::string, std::function<std::string(UIManager&, int)>, std::less<>>& openers() {
    const auto ask = [](AskMode mode) {
        return [mode](UIManager& ui, int value) {
            ui.setShowAskBox(mode, true, value);
            return std::string{};
        };
    };
    /// An opener that takes no value and cannot fail.
    const auto plain = [](void (*open)(UIManager&)) {
        return [open](UIManager& ui, int) {
            open(ui);
            return std::string{};
        };
    };
    static const std::map<std::string, std::function<std::string(UIManager&, int)>, std::less<>> table{
        {"ask-resume", ask(AskMode::Resume)},
        {"ask-video", ask(AskMode::FreeVideo)},
        {"ask-timeout", ask(AskMode::VideoTimeOut)},
        {"ask-timeout-ok", ask(AskMode::VideoTimeOutOk)},
        {"ask-exit", ask(AskMode::GameEnd)},
        {"ask-review", ask(AskMode::ReviewFirst)},
        {"ask-review-ok", ask(AskMode::ReviewOk)},
        {"ask-review-no", ask(AskMode::ReviewNo)},
        {"ask-free-coins", ask(AskMode::FreeCoins)},
        {"ask-week", ask(AskMode::WeekReward)},
        {"ask-single", ask(AskMode::GoSingleGame)},
        {"ask-event", plain([](UIManager& ui) { ui.fnEventInfoPopupShow(); })},
        {"white",
         [](UIManager& ui, int kind) {
             openNotice(ui, kind, 0);
             return std::string{};
         }},
        {"blue", openBlue},
        {"gift-get", plain([](UIManager& ui) { ui.setShow_Effect_GiftBox(true); })},
        {"themes", plain([](UIManager& ui) { ui.setShow_ThemeUI(true); })},
        {"skins", plain([](UIManager& ui) { ui.fnSKinShow(true); })},
        {"moregames", plain([](UIManager& ui) { ui.fnMoreGameShow(); })},
        {"sign-in", plain([](UIManager& ui) { ui.setShow_Popup_GoogleSignIn(true); })},
        {"terms", plain(openTerms)},
        {"mission-tabs", openMissionTabs},
        {"mission-coins", openMissionCoins},
    };
    return table;
}

} // namespace

std::string ScriptRunner::open(const Words& arguments) {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (!ui || !GameManager::_sm_SharedGameManager) return "the game has not started";
    const auto found = openers().find(arguments[0]);
    if (found == openers().end()) {
        std::vector<std::string_view> names;
        for (const auto& [name, opener] : openers()) names.push_back(name);
        return fmt::format("there is no popup \"{}\"; the popups are {}", arguments[0], fmt::join(names, ", "));
    }
    int value = 0;
    if (arguments.size() == 2) {
        const std::string& word = arguments[1];
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size()) return "the value is a whole number";
    }
    if (std::string error = found->second(*ui, value); !error.empty()) return error;
    m_game.advance(1);
    return {};
}

} // namespace lumidor
