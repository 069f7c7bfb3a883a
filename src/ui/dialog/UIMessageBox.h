// The one-button message above every other popup: a plain notice, or the network notice with its Wi-Fi button.
#pragma once

#include "core/UIBase.h"

namespace lumidor {

class Button;
class Label;
class Sprite;

/// The box's kind, as its opener hands it over: the button opens the Wi-Fi settings, or only closes.
enum class MessageKind { Notice = 0, Network = 1 };

class UIMessageBox final : public UIBase {
public:
    ~UIMessageBox() override;

    void initUI() override;
    /// Fills the box: the type is its kind, the value its dimmer's opacity, the flag whether the board slides in.
    void UIShowWith(const PopupContent& content) override;
    /// The board's own entrance, which the opener does not use.
    void UIShow() override;

    void fnBluePopupShow(const std::string& title, const std::string& text, Vec2 offset, float dimOpacity, bool slide,
                         bool settingsMode);
    void CBBtn();
    void CBCloseBtn();

    bool isSettingsMode() const { return m_bSettingsMode; }
    Button* button() const { return m_pButton; }
    Button* closeCross() const { return m_pCloseBtn; }
    Label* caption() const { return m_pCaption; }
    Label* title() const { return m_pTitle; }
    Label* body() const { return m_pBody; }

private:
    void fnDestroy();

    Sprite* m_pDimmer = nullptr;
    Sprite* m_pBoard = nullptr;
    Button* m_pCloseBtn = nullptr;
    Button* m_pButton = nullptr;
    Label* m_pTitle = nullptr;
    Label* m_pBody = nullptr;
    Label* m_pCaption = nullptr;
    bool m_bSettingsMode = false;
};

} // namespace lumidor
