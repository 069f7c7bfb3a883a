// The full-screen list of the seasonal themes, of which the first shows as the one in use.
#pragma once

#include "core/UIBase.h"

#include <array>

namespace lumidor {

class Button;
class Label;
class ScrollView;
class Sprite;

/// The themes, as the save stores them.
enum class eTHEME_TYPE { Classic = 1, Winter, NewYear };

class UIThemeChange final : public UIBase {
public:
    static constexpr int kThemes = 3;

    void initUI() override;
    void UIShow() override { setVisible(true); }

    void menuCloseCallback_Cancel();
    void CBThemeChoise(int row, TouchEventType type);

    Button* selectedSlot(int row) const { return m_aSelected[static_cast<std::size_t>(row)]; }
    Button* choiceSlot(int row) const { return m_aChoice[static_cast<std::size_t>(row)]; }
    Label* name(int row) const { return m_aNames[static_cast<std::size_t>(row)]; }
    Node* backButton() const { return m_pBack; }

private:
    Sprite* m_pDimmer = nullptr;
    Label* m_pTitle = nullptr;
    Node* m_pBack = nullptr;
    ScrollView* m_pList = nullptr;
    std::array<Button*, kThemes> m_aSelected{};
    std::array<Button*, kThemes> m_aChoice{};
    std::array<Label*, kThemes> m_aNames{};
    std::array<Sprite*, kThemes> m_aIcons{};
};

} // namespace lumidor
