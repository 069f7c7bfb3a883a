// VUVERIDUR's paid hint, the hints redrawn after a restart, and the undo behind the HUD's button.
#include "games/link/vuveridur/GamePlay.h"

#include "core/GameBase.h"
#include "core/StageSequences.h"
#include "core/UIManager.h"
#include "engine/scene/Sprite.h"
#include "present/GameMath.h"
#include "present/GameSound.h"

namespace lumidor {

void GamePlay::fnHintLineDraw(int color) {
    if (!m_pRules || !m_pRules->pathOf(color)) return;
    m_pRules->drawSolution(color);
    for (int index = 0; index < static_cast<int>(m_vecTileInfo.size()); ++index)
        if (Sprite* icon = tile(index).m_pHintIcon; icon && m_pRules->cell(index).hintLock) icon->setVisible(true);
    playEntries();
    refresh();
    if (m_pRules->fnComplateCheck()) {
        solvedStage();
    } else {
        fnConnectBulbEffect(color);
        GameSound::getShareGameSound()->fnPlaySoundEffect(kLineSound, m_pRules->fnConnectLineCount());
    }
    fnTailDotHide();
}

bool GamePlay::fnUseHint(eHINT_STATE state, int cost) {
    if (m_pRules && m_pRules->fnComplateCheck()) return false;
    if (!hintAffordable(kGameTable[VUVERIDUR].hint, cost)) return false;
    if (!m_pRules || m_bCompleteRun || m_bStageEnd) return false;
    // Untouched colours first, then lines begun, then complete lines that run astray.
    std::vector<int> colors = m_pRules->hintCandidates(state);
    while (colors.empty() && state != eHINT_STATE::Wrong) {
        state = state == eHINT_STATE::Untouched ? eHINT_STATE::Partial : eHINT_STATE::Wrong;
        colors = m_pRules->hintCandidates(state);
    }
    if (colors.empty()) return false;
    const int color = colors[static_cast<std::size_t>(GameMath::fnRandom(0, static_cast<int>(colors.size()) - 1))];
    if (!m_pRules->pathOf(color)) return false;
    fnHintLineDraw(color);
    chargeHint(cost);
    return true;
}

void GamePlay::fnHintMapPosSave() {
    if (m_pRules) m_pRules->fnHintMapPosSave(m_vecHintColor);
}

void GamePlay::fnUndo() {
    if (!m_pRules || m_bCompleteRun || m_bStageEnd) return;
    const bool givesBackALine = m_pRules->fnUndo();
    fnTailDotHide();
    if (UIBase* panel = hud()) panel->Undo_Controller(false);
    if (givesBackALine) GameSound::getShareGameSound()->fnPlaySoundEffect(kLineSound, m_pRules->fnConnectLineCount());
    refresh();
}

} // namespace lumidor
