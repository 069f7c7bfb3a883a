// SLIDE's hint, which puts every piece back and takes one spare piece off for good, its undo, and the tutorial hand
// that shows the one piece to slide.
#include "games/rearrange/slide/SlideGamePlay.h"

#include "core/GameManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"

namespace lumidor {
namespace {

constexpr const char* kHandImage = "game/slideplay/tuto_hand0002.png";
constexpr const char* kDotImage = "game/slideplay/slide_tuto_dot.png";
constexpr int kTutorialText = 312;
constexpr float kTutorialFont = 25;
constexpr Size kTutorialBox{720, 150};
constexpr float kLabelLift = 0.3F;
constexpr int kTutorialZ = 100000;
constexpr Vec2 kHandAnchor{0.16875F, 0.74375F};
constexpr float kHandRest = 0.2F;
constexpr float kHandGlide = 1.0F;
constexpr float kHandPause = 0.4F;
constexpr float kHalf = 0.5F;

// Takes the pointer by reference, so the member or tile field itself becomes null and later tests
// see that the sprite is gone.
void dropSprite(Sprite*& sprite) {
    if (sprite) sprite->removeFromParent();
    sprite = nullptr;
}

} // namespace

HintOffer SlideGamePlay::hintOffer() const {
    // No hint on the teaching stage or once the board is solved.
    if (!m_pRules || fnIsTutorial() || fnIsSolved()) return HintOffer::NotNow;
    // Give means at least one spare is on the board, which giveHint relies on.
    return m_pRules->hintCandidates().empty() ? HintOffer::NoneLeft : HintOffer::Give;
}

// Call this when hintOffer answers Give, since the draw below needs at least one candidate. The
// rewind matters beyond the look of the board: it brings the pieces back to their starting cells,
// and the chosen piece's cell is stored after it. SlideRules compares the stored cells with
// starting cells at the next build, so a cell taken in mid-game would remove the wrong piece or
// none.
void SlideGamePlay::giveHint() {
    while (!m_pRules->undoList().empty()) {
        const SlideMove last = m_pRules->undoList().back();
        const auto to = m_pRules->tileAt(last.to), from = m_pRules->tileAt(last.from);
        // The entry would stay in the list and come up again without end, so a cell off the board
        // stops the rewind.
        if (!to || !from) break;
        fnChangeTile(*to, *from, true);
        m_pRules->forgetLastMove();
    }
    // The rewind only moves pieces, so the spares that the offer counted are all still there.
    const std::vector<int> candidates = m_pRules->hintCandidates();
    // The upper bound is the last index: three candidates give 0 to 2.
    const int chosen = candidates[static_cast<std::size_t>(GameMath::fnRandom(0, std::ssize(candidates) - 1))];
    m_pRules->removePiece(chosen);
    tagSLIDETILEINFO& tile = m_vecTileInfo[static_cast<std::size_t>(chosen)];
    for (Sprite** sprite : tile.piece()) dropSprite(*sprite);
    if (!m_pHintData) m_pHintData.emplace();
    m_pHintData->nStageIndex = m_nCurrentStageIndex;
    m_pHintData->vecCell.push_back(m_pRules->tiles()[static_cast<std::size_t>(chosen)].cell);
    ++m_nHintCount;
    setUndoButton();
}

// Does nothing once the bulbs are joined, because the clear is then running on that line. The move
// count goes down just when a move was really taken back.
void SlideGamePlay::fnUndo() {
    if (!m_pRules || fnIsSolved()) return;
    if (!m_pRules->undoList().empty()) {
        const SlideMove last = m_pRules->undoList().back();
        const auto to = m_pRules->tileAt(last.to), from = m_pRules->tileAt(last.from);
        if (to && from) {
            fnChangeTile(*to, *from, true);
            m_pRules->forgetLastMove();
            --m_nMoveCount;
        }
    }
    setUndoButton();
}

// Needs the stage record, the rules and the tile positions in place, since the two calls at the
// end read them.
void SlideGamePlay::makeTutorial() {
    const auto put = [this](std::unique_ptr<Sprite> sprite) -> Sprite* {
        return sprite ? m_pBoardNode->addChild(std::move(sprite), kTutorialZ) : nullptr;
    };
    // The dot goes in first so the hand passes over it.
    m_pTutoDot = put(GameImageMgr::getShareGameImageMgr()->fnCreateImg(kDotImage));
    m_pTutoHand = put(GameImageMgr::getShareGameImageMgr()->fnCreateImg(kHandImage));
    fnChangeLanguage();
    fnTutorialAction();
}

void SlideGamePlay::removeTutorial() {
    dropSprite(m_pTutoDot);
    dropSprite(m_pTutoHand);
    if (m_pTutoLabel) m_pTutoLabel->removeFromParent();
    m_pTutoLabel = nullptr;
}

// The old label goes before the new one is made, so a failed creation leaves no text in the
// previous language.
void SlideGamePlay::fnChangeLanguage() {
    if (!m_pStageData || m_pStageData->stage != 1 || !m_pBoardNode) return;
    if (m_pTutoLabel) m_pTutoLabel->removeFromParent();
    m_pTutoLabel = nullptr;
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    auto label = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(manager ? manager->textAt(kTutorialText) : "", "",
                                                                     kTutorialFont, kTutorialBox);
    if (!label) return;
    label->setColor(GameLabelMgr::warmCaptionColour());
    label->setAnchorPoint({kHalf, kHalf});
    const Size board = m_pBoardNode->getContentSize();
    // The label is anchored at its centre, so one 100 high has its middle 30 above the board's top
    // edge.
    label->setPosition({board.width * kHalf, board.height + label->getContentSize().height * kLabelLift});
    m_pTutoLabel = m_pBoardNode->addChild(std::move(label), kTutorialZ);
}

void SlideGamePlay::fnTutorialAction() {
    if (!m_pRules || !m_pTutoHand) return;
    Vec2 target, from;
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i) {
        const SlideTile& rule = m_pRules->tiles()[static_cast<std::size_t>(i)];
        // answerCell belongs to the cell and answerBlock travels with the piece. They differ at
        // the gap in the line and at the cell where the missing piece stands; the lit cell is the
        // hand's goal and the other its start. If several cells qualify, the last one found
        // counts.
        if (rule.answerCell == rule.piece.answerBlock) continue;
        if (rule.cellType == kSlideLitCell)
            target = m_vecTileInfo[static_cast<std::size_t>(i)].posScreen;
        else {
            from = m_vecTileInfo[static_cast<std::size_t>(i)].posScreen;
            m_posTutoCell = rule.cell;
        }
    }
    if (m_pTutoDot) {
        m_pTutoDot->setAnchorPoint({kHalf, kHalf});
        m_pTutoDot->setPosition(target);
    }
    m_pTutoHand->stopAllActions();
    m_pTutoHand->setAnchorPoint(kHandAnchor);
    m_pTutoHand->setPosition(from);
    // One lap takes 0.2 + 1.0 + 0.4 = 1.6, then the method calls itself, so each lap looks the two
    // cells up afresh.
    m_pTutoHand->runAction(sequence(
        {delay(kHandRest), moveTo(kHandGlide, target), delay(kHandPause), call([this] { fnTutorialAction(); })}));
}

} // namespace lumidor
