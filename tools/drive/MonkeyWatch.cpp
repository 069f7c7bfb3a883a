/*
 * Checks the saved progress against what earlier looks found, and puts the game's state into
 * words. Each look reads the progress strings afresh and adds new clears to the remembered bits,
 * which clearsSeen then counts, so that count is as recent as the last look. The free functions
 * keep no state and answer even before the UIManager exists.
 */
#include "drive/MonkeyWatch.h"

#include "core/UIManager.h"
#include "data/ProgressDigits.h"
#include "data/UserSaveData.h"
#include "engine/MessageBox.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <bit>

namespace lumidor {
namespace {

std::string cellName(int game, std::size_t cell, int tab) {
    // Both tabs share one cell: cell 0 is stage 1 of package 0 in tab 0, and stage 1 of package
    // kPackagesPerTab in tab 1.
    const int package = static_cast<int>(cell) / kStagesPerPackage + tab * kPackagesPerTab;
    return fmt::format("game {}, package {}, stage {}", game, package, static_cast<int>(cell) % kStagesPerPackage + 1);
}

} // namespace

// The first problem found ends the look, so the games after it are not brought up to date by that
// call.
std::string ProgressWatch::look() {
    if (const int stored = store().getInt("UserCoinData"); stored < 0)
        return fmt::format("the stored coins are {}", stored);
    if (UIManager::_sm_SharedUIManager)
        if (const int held = UserSaveData::getInstance()->m_nCoin; held < 0)
            return fmt::format("the coins are {}", held);
    for (const EN_GAME_NAME game : kAllGames) {
        const std::string text = store().getString(progressKey(game));
        std::vector<signed char>& cleared = m_cleared[game];
        if (cleared.size() < text.size()) cleared.resize(text.size(), eCLEAR_NONE);
        // The loop runs over the remembered size, not the text's, so a string that became shorter
        // shows up as lost clears: cells past its end read as 0.
        for (std::size_t cell = 0; cell < cleared.size(); ++cell) {
            const signed char now = cell < text.size() ? digitValue(text[cell]).value_or(0) : 0;
            // Only bits that went from set to clear count: 3 before and 1 now loses 2, while 1
            // before and 3 now loses nothing. A lossy cell keeps its old bits, so the next look
            // reports it again.
            const int lost = cleared[cell] & ~now;
            if (lost != 0)
                return fmt::format("the clear of {} is lost", cellName(game, cell, lost & eCLEAR_FIRST_TAB ? 0 : 1));
            cleared[cell] = now;
        }
    }
    return {};
}

int ProgressWatch::clearsSeen() const {
    int clears = 0;
    for (const auto& cells : m_cleared)
        for (const signed char cell : cells) clears += std::popcount(static_cast<unsigned char>(cell));
    return clears;
}

bool atHome(HeadlessGame& game) {
    const UIManager* popups = UIManager::_sm_SharedUIManager;
    return popups && !game.director().messageBox().isOpen() && game.director().input().isEnabled() &&
           popups->isTouchEnabled() && popups->fnGetScreenViewType() == kGameSelectMode &&
           popups->isShown(Popup::GameSelect) && !popups->IsPopupTouched();
}

std::string screenAndPopups() {
    const UIManager* popups = UIManager::_sm_SharedUIManager;
    if (!popups) return "the game has not started";
    std::vector<int> shown;
    for (int each = 0; each < kPopupCount; ++each)
        if (popups->isShown(static_cast<Popup>(each))) shown.push_back(each);
    return fmt::format("screen {}, popups shown {}", popups->fnGetScreenViewType(), shown);
}

std::string whereItStands(HeadlessGame& game) {
    const UIManager* popups = UIManager::_sm_SharedUIManager;
    if (!popups) return "the game has not started";
    std::vector<std::string> words;
    // The debug format quotes and escapes each text, so a line break in one cannot split the
    // report.
    for (const VisibleText& text : game.texts()) words.push_back(fmt::format("{:?}", text.text));
    return fmt::format("{}, input {}, popup touches {}, message box {}; texts {}", screenAndPopups(),
                       game.director().input().isEnabled() ? "on" : "off", popups->isTouchEnabled() ? "on" : "off",
                       game.director().messageBox().isOpen() ? "open" : "closed", fmt::join(words, " "));
}

} // namespace lumidor
