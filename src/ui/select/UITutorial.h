// The how-to-play popup: a dimmed screen with a game's pictures in a page view, their description and a back button.
#pragma once

#include "core/UIBase.h"
#include "data/GameTypes.h"

#include <array>

namespace lumidor {

class Label;
class PageView;
class Sprite;

/// One game's pages: its pictures in order, the description of each, and how the description stands.
struct HowToPlayPages {
    std::array<const char*, 2> pictures;
    std::array<int, 2> texts;
    /// The description stands a little higher for the games whose text runs to three lines.
    bool raised;
    /// Languages whose long words need a tighter line, and that line height; none when empty.
    std::array<const char*, 3> tightIn;
    float lineHeight;
};

class UITutorial final : public UIBase {
public:
    UITutorial() = default;

    void initUI() override;
    bool UITouchBegan(const Touch& touch) override;
    void UITouchEnded(const Touch&) override {}
    void UIShow() override;
    /// The title stands where the HUD's stage title does, which steps aside while the pages show.
    void setVisible(bool visible) override;
    void fnPrepare(const PopupContent& content) override;

    void setting_Tutorial();
    void fnNumberLinkTutorialSecondPage();
    void fnAlbumTutorialShow();
    void fnDestroy();
    void menuCloseCallback_Yes();

    // What the tests look at
    Label* description() const { return m_pDescLabel; }
    Sprite* dimmer() const { return m_pDimmer; }
    PageView* pages(EN_GAME_NAME game) const;
    PageView* albumPages() const { return m_pAlbumPageView; }
    Label* title() const { return m_pTitleLabel; }

private:
    PageView* buildPages(const std::array<const char*, 2>& pictures, Vec2 centre, bool albumScale);
    PageView* buildNumberLinkPages();
    void pageViewEvent(PageView& sender);
    void resetDimmerAndPlace();
    void paintTexts(bool onDark);

    Sprite* m_pDimmer = nullptr;
    Label* m_pTitleLabel = nullptr;
    Label* m_pDescLabel = nullptr;
    std::array<PageView*, kGameCount> m_pGamePageView{};
    PageView* m_pAlbumPageView = nullptr;
};

} // namespace lumidor
