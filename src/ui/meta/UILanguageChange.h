// The list of the eight display languages: the current one lit, any other switches the whole game to it at once.
#pragma once

#include "core/UIBase.h"
#include "engine/widget/Widget.h"

#include <array>

namespace lumidor {

class Button;
class Label;
class MenuItem;
class ScrollView;
class Sprite;

class UILanguageChange final : public UIBase {
public:
    static constexpr int kRows = 8;

    ~UILanguageChange() override;

    void initUI() override;
    /// Lights the current language's row and scrolls to it.
    void UIShow() override;

    void CBLanguageChoise(int row, TouchEventType type);
    void menuCloseCallback_Cancel();

    Button* highlight(int row) const { return m_highlights[static_cast<std::size_t>(row)]; }
    Button* choice(int row) const { return m_choices[static_cast<std::size_t>(row)]; }
    Label* label(int row) const { return m_labels[static_cast<std::size_t>(row)]; }
    MenuItem* backItem() const { return m_pBack; }
    ScrollView* list() const { return m_pList; }

private:
    void markCurrent(bool jump);
    /// Scrolls so that the row is wholly in view with no row cut at the view's top.
    void scrollToShow(int row);

    Sprite* m_pDimmer = nullptr;
    Label* m_pTitle = nullptr;
    std::array<Button*, kRows> m_highlights{};
    std::array<Button*, kRows> m_choices{};
    std::array<Label*, kRows> m_labels{};
    MenuItem* m_pBack = nullptr;
    ScrollView* m_pList = nullptr;
};

} // namespace lumidor
