// The driver's "open" command: the popups that no screen opens yet, or only under conditions a script would take long
// to meet, shown through the openers of the popup manager with the texts their callers give.
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "drive/Script.h"
#include "present/TextFormat.h"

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

const std::map<std::string, std::function<void(UIManager&, int)>, std::less<>>& openers() {
    const auto ask = [](AskMode mode) {
        return [mode](UIManager& ui, int value) { ui.setShowAskBox(mode, true, value); };
    };
    static const std::map<std::string, std::function<void(UIManager&, int)>, std::less<>> table{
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
        {"ask-event", [](UIManager& ui, int) { ui.fnEventInfoPopupShow(); }},
        {"white", [](UIManager& ui, int kind) { openNotice(ui, kind, 0); }},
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
    found->second(*ui, value);
    m_game.advance(1);
    return {};
}

} // namespace lumidor
