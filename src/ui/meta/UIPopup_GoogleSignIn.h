// The sign-in prompt: one button that invites the player to sign in to the games service, with a few lines on why.
#pragma once

#include "core/UIBase.h"

#include <array>

namespace lumidor {

class Label;
class MenuItem;
class Sprite;

class UIPopup_GoogleSignIn final : public UIBase {
public:
    void initUI() override;
    void UIShow() override;

    void menuCloseCallback_SoundOn();
    void menuCloseCallback_Cancel();

    MenuItem* signInItem() const { return m_pSignIn; }
    MenuItem* closeItem() const { return m_pClose; }
    const std::array<Label*, 4>& lines() const { return m_lines; }

private:
    Sprite* m_pDimmer = nullptr;
    Sprite* m_pBoard = nullptr;
    Label* m_pTitle = nullptr;
    MenuItem* m_pSignIn = nullptr;
    Label* m_pSignInCaption = nullptr;
    std::array<Label*, 4> m_lines{};
    MenuItem* m_pClose = nullptr;
};

} // namespace lumidor
