// The celebration of a clear that completes its package: a trophy rises, the package's name, and Next.
#pragma once

#include "core/UIBase.h"

namespace lumidor {

class Button;
class Label;
class Sprite;

class UIEffect_PackClear final : public UIBase {
public:
    void initUI() override;
    void UIShow() override;
    bool UITouchBegan(const Touch&) override;
    void UITouchEnded(const Touch& touch) override;

    void menuCloseCallback_Ok();
    void Tint_Action();

    Button* nextButton() const { return m_pNextBtn; }
    Label* packageName() const { return m_pPackageName; }
    /// The trophy that rises for the selected package.
    Sprite* risingTrophy() const;
    Sprite* firstTrophy() const { return m_pTrophy; }
    Sprite* secondTrophy() const { return m_pTrophySecond; }
    Sprite* lightning() const { return m_pLightning; }
    Sprite* upperLine() const { return m_pLineUp; }

private:
    void buildPaper();
    void buildNight();
    Sprite* place(const char* file, Vec2 at, int z);
    /// Deletes the stage just cleared and opens the package list.
    static void openPackageList();

    Sprite* m_pBackdrop = nullptr;
    Label* m_pPackageName = nullptr;
    Label* m_pCaption = nullptr;
    Button* m_pNextBtn = nullptr;
    Sprite* m_pLineUp = nullptr;
    Sprite* m_pLineDown = nullptr;
    Sprite* m_pTrophy = nullptr;
    Sprite* m_pTrophySecond = nullptr;
    Sprite* m_pLightning = nullptr;
    Sprite* m_pCongrats = nullptr;
};

} // namespace lumidor
