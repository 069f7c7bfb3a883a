// The stage list: the stages of the chosen package as cleared, playable or locked slots, five to a row, or the
// try-out row of a locked game; a tap starts the stage in its game.
#pragma once

#include "core/UIBase.h"
#include "data/GameTypes.h"

#include <array>
#include <memory>
#include <vector>

namespace lumidor {

class Button;
class Label;
class ScrollView;
class Sprite;

/// What a stage slot shows, and whether it can be tapped.
enum class StageSlotState { Locked, Now, Cleared, Off };

/// The states of the first `slots` slots of a package of `stageCount` stages, from the digits of its stages (stage
/// s at index s - 1): a cleared stage can be replayed, and the first stage and every stage after a cleared one can
/// be played.
std::vector<StageSlotState> gridSlotStates(const std::vector<int>& digits, bool secondTab, int stageCount, int slots);
/// The five try-out slots after `cleared` try-out stages.
std::vector<StageSlotState> tryOutSlotStates(int cleared, int slots);
/// The percent of the scroll range that brings the row after the furthest cleared stage (0-based index `furthest`)
/// to the top; 0 when the content does not scroll.
float gridScrollPercent(int furthest, int stageCount, float contentHeight, float viewHeight);

class UISelectStage final : public UIBase {
public:
    /// One slot: its four looks and its stage.
    struct SelectStageInfo {
        Button* now = nullptr;
        Button* cleared = nullptr;
        Sprite* lockFrame = nullptr;
        Sprite* lockIcon = nullptr;
        Label* number = nullptr;
        int stage = 0;
    };

    static constexpr int kGridSlots = 150;
    static constexpr int kTryOutSlots = 5;

    void initUI() override;
    void UIShow() override { setShow_SelectStageUI(true); }
    bool UITouchBegan(const Touch&) override { return true; }
    void UITouchEnded(const Touch&) override {}
    /// The lists stand above the tree, and so above the buttons of every popup over them; while a popup holds the
    /// touches, the lists give them up to it.
    bool passesTouchToChildren(Vec2 world) const override;

    void setShow_SelectStageUI(bool show);
    void setting_UI();
    void touchEvent_Button(const SelectStageInfo& slot, TouchEventType type);

    ScrollView* grid() const { return _pScrollSubSelect; }
    ScrollView* tryOutView() const { return m_pTryOutView; }
    const SelectStageInfo& gridSlot(int i) const { return m_gridSlots[static_cast<std::size_t>(i)]; }
    const SelectStageInfo& tryOutSlot(int i) const { return m_tryOutSlots[static_cast<std::size_t>(i)]; }

private:
    template <std::size_t N>
    void fnScreateSelectStageScroll(ScrollView*& view, std::array<SelectStageInfo, N>& slots);
    void placeSlot(SelectStageInfo& slot, int index, const ScrollView& view, float slotHeight) const;
    static void setState(SelectStageInfo& slot, StageSlotState state);
    void showGrid(EN_GAME_NAME game, EN_PACKAGE_NAME package, float slotHeight);
    void showTryOut(EN_GAME_NAME game, float slotHeight);

    Sprite* m_pBackground = nullptr;
    std::array<SelectStageInfo, kGridSlots> m_gridSlots{};
    ScrollView* _pScrollSubSelect = nullptr;
    ScrollView* m_pTryOutView = nullptr;
    std::array<SelectStageInfo, kTryOutSlots> m_tryOutSlots{};
};

} // namespace lumidor
