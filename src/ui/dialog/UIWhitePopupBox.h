// The white notice: a title, a picture and a text on one of two boards, with OK or Yes and No, by kind.
#pragma once

#include "core/UIBase.h"

namespace lumidor {

class Button;
class Label;
class Sprite;

/// The kinds of white notice.
enum class eWHITE_POPUP_TYPE {
    None = 0,
    NumberLinkNotAllFill = 1,
    LastGameReStart = 2,
    StageClearReward = 3,
    LevelUpAndOtherGameOpen = 4,
    LevelUpAndGamePlaying = 5
};

class UIWhitePopupBox final : public UIBase {
public:
    void initUI() override;
    /// The type is the kind; the title, text and image are the notice's.
    void UIShowWith(const PopupContent& content) override;
    /// Back hides the notice and then answers OK and No, so that it never takes the player anywhere.
    bool fnCloseByBack() override;

    void fnWhitePopupShow(int kind, const std::string& title, const std::string& text, const std::string& image);
    void fnWhitePopupInit();
    void CBOKBtn();
    void CBYesBtn();
    void CBNoBtn();

    int kind() const { return m_nKind; }
    Sprite* container() const { return m_pContainer; }
    Sprite* rewardBoard() const { return m_pRewardBoard; }
    Sprite* eventBoard() const { return m_pEventBoard; }
    Label* title() const { return m_pTitle; }
    Label* text() const { return m_pText; }
    Sprite* image() const { return m_pImage; }
    Button* okButton() const { return m_pOk; }
    Button* yesButton() const { return m_pYes; }
    Button* noButton() const { return m_pNo; }
    /// The stage-clear gauge of kind 3, and its count; null otherwise.
    Sprite* gauge() const { return m_pGauge; }
    Label* gaugeCount() const { return m_pGaugeCount; }

private:
    void fnWhitePopupNumberLinkNotAllFill(const std::string& title, const std::string& text, const std::string& image);
    void fnWhitePopupLastGameReStart(const std::string& title, const std::string& text, const std::string& image);
    void fnWhitePopupStageClearReward(const std::string& title, const std::string& text, const std::string& image);
    void fnWhitePopupLevelUpAndOtherGameOpen(const std::string& title, const std::string& text,
                                             const std::string& image);
    void fnWhitePopupLevelUpAndGamePlaying(const std::string& title, const std::string& text, const std::string& image);
    /// What every kind does first: the dimmer, the slide-in of the content and the title.
    void enter(const std::string& title, float wait);
    /// The board, title, game icon and text that both notices of a newly opened game show.
    void enterUnlock(const std::string& title, const std::string& text, const std::string& image);
    void placeImage(const std::string& path, bool frame, Vec2 share, float scale = 1);
    void placeText(const std::string& text, float size, Vec2 share);
    void addStageClearGauge();
    /// The VUVERIDUR board's blink of its empty cells, when that game runs.
    static void blinkEmptyCells();
    void finish();

    Sprite* m_pDimmer = nullptr;
    Sprite* m_pContainer = nullptr;
    Sprite* m_pRewardBoard = nullptr;
    Sprite* m_pEventBoard = nullptr;
    Label* m_pTitle = nullptr;
    Sprite* m_pImage = nullptr;
    Label* m_pText = nullptr;
    Button* m_pOk = nullptr;
    Button* m_pYes = nullptr;
    Button* m_pNo = nullptr;
    Sprite* m_pGauge = nullptr;
    Label* m_pGaugeCount = nullptr;
    int m_nKind = 0;
};

} // namespace lumidor
