// The end of a stage, written once for both hosts: the clear recorded the moment the board is solved, the cues that
// a game's own clear effect gives the host, and the hint purchase.
#pragma once

#include "core/GameRow.h"
#include "core/StageHost.h"
#include "data/GameTypes.h"

namespace lumidor {

class Node;

/// What a clear wrote, for the result screen to show; it writes nothing of its own.
struct ClearRecord {
    EN_GAME_NAME game = NO_GAME;
    eGAME_TYPE mode = eGAME_TYPE::None;
    bool firstClear = false;
    bool packageClear = false;
    /// The experience before the clear and what the clear added to it; none on a replay.
    int expBefore = 0;
    int expGained = 0;
    /// Whether the roulette follows this clear, asked once as it was recorded.
    bool roulette = false;
};

/// The progress digit of a stage: which of the two tabs have cleared it.
constexpr int ownDigitOf(EN_PACKAGE_NAME package) {
    return package < kPackagesPerTab ? 1 : 2;
}

/// Records the clear of the selected stage, all of it in this frame's write: in normal play the digit, the
/// package-clear and first-clear flags, the clear count and the first clear's experience; in daily play the daily
/// step; in a try-out its trial record. Then the clear counters and the roulette's answer. The hub keeps the record.
ClearRecord recordClear(EN_GAME_NAME game);

/// What a game's clear effect tells its host at the moments the effect gives, so that the steps every game shares
/// are written once. The host makes one for each clear.
class ClearCues {
public:
    ClearCues() = default;
    explicit ClearCues(bool roulette) : m_bRoulette(roulette) {}

    /// Whether the roulette follows this clear, taking the board's place.
    bool roulette() const { return m_bRoulette; }
    /// The win sound, for the games that play it apart from the clear action.
    void winSound();
    /// The HUD's stage buttons leave, with the win sound unless it has played.
    void clearAction();
    /// Input stays off until the result screen's gauge switches it on again.
    static void holdInput();
    /// The board moves to the result's place and the result screen comes in, with the roulette when it follows.
    void leave(Node& board, const ResultMotion& motion) const;
    /// The result screen comes in over the board where it stands; when the roulette follows, the board makes way
    /// for it after the motion's roulette delay.
    void showResult(Node& board, const ResultMotion& motion) const;

private:
    bool m_bRoulette = false;
    bool m_bWinPlayed = false;
};

/// What a board offers the hint purchase.
class HintBoard {
public:
    virtual ~HintBoard() = default;
    virtual HintOffer hintOffer() const = 0;
    /// Shows one hint; asked only after the offer said so, and charged by the host.
    virtual void giveHint() = 0;
};

/// The hint purchase of both hosts: the purse test of the games that make it, the board's offer, the hint, the
/// charge, the HUD's counts and the hint history. True when a hint was given.
bool buyHint(const HintRules& rules, int cost, HintBoard& board);

} // namespace lumidor
