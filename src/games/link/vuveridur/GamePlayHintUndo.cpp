// VUVERIDUR's hint, the hints redrawn after a restart, and the undo behind the HUD's button.
#include "games/link/vuveridur/GamePlay.h"

#include "core/UIManager.h"
#include "engine/scene/Sprite.h"
#include "present/GameMath.h"
#include "present/GameSound.h"

namespace lumidor {

// Draws the solution's line of one colour. A colour without a known path changes nothing.
void GamePlay::fnHintLineDraw(int color) {
    if (!m_pRules || !m_pRules->pathOf(color)) return;
    m_pRules->drawSolution(color);
    for (int index = 0; index < static_cast<int>(m_vecTileInfo.size()); ++index)
        if (Sprite* icon = tile(index).m_pHintIcon; icon && m_pRules->cell(index).hintLock) icon->setVisible(true);
    // The entries come first, so that refresh finds the dots' flashes running and leaves them be.
    playEntries();
    refresh();
    // The host sees a board that the line solved and starts the clear.
    if (m_pRules->fnComplateCheck()) {
        solvedStage();
    } else {
        // This follows refresh because the flash copies the turn of the bulbs.
        fnConnectBulbEffect(color);
        GameSound::getShareGameSound()->fnPlaySoundEffect(kLineSound, m_pRules->fnConnectLineCount());
    }
    fnTailDotHide();
}

std::vector<int> GamePlay::hintCandidates() const {
    if (!m_pRules) return {};
    for (const eHINT_STATE state : {eHINT_STATE::Untouched, eHINT_STATE::Partial, eHINT_STATE::Wrong}) {
        std::vector<int> colors = m_pRules->hintCandidates(state);
        // Filtering within each state lets the search move on when none of that state's colours
        // has a path to draw.
        std::erase_if(colors, [this](int color) { return !m_pRules->pathOf(color); });
        if (!colors.empty()) return colors;
    }
    return {};
}

HintOffer GamePlay::hintOffer() const {
    if (!m_pRules || fnIsSolved()) return HintOffer::NotNow;
    return hintCandidates().empty() ? HintOffer::NoneLeft : HintOffer::Give;
}

void GamePlay::giveHint() {
    const std::vector<int> colors = hintCandidates();
    // An empty list must stop here, as the random range below would end at -1.
    if (colors.empty()) return;
    fnHintLineDraw(colors[static_cast<std::size_t>(GameMath::fnRandom(0, static_cast<int>(colors.size()) - 1))]);
}

void GamePlay::fnHintMapPosSave() {
    if (m_pRules) m_pRules->fnHintMapPosSave(m_vecHintColor);
}

void GamePlay::fnUndo() {
    // A solved board takes no undo, so the clear under way keeps its lines.
    if (!m_pRules || fnIsSolved()) return;
    const bool givesBackALine = m_pRules->fnUndo();
    fnTailDotHide();
    if (Hud* panel = hud()) panel->Undo_Controller(false);
    // The sound belongs to a line that came back, and is given the count of connected lines after
    // the undo.
    if (givesBackALine) GameSound::getShareGameSound()->fnPlaySoundEffect(kLineSound, m_pRules->fnConnectLineCount());
    refresh();
}

} // namespace lumidor
