// The full-screen list of the game's looks; picking another one rebuilds the whole interface in it.
#pragma once

#include "core/UIBase.h"

#include <vector>

namespace lumidor {

class Button;
class Label;
class ScrollView;
class Sprite;
struct tagSKININFO;

class UISkinChange final : public UIBase {
public:
    /// One skin's row: its button, which carries the skin's index, and its name.
    struct tagSKINSCROLLUI {
        Button* button = nullptr;
        Label* name = nullptr;
        int index = 0;
    };

    void initUI() override;
    void UIShow() override { setVisible(true); }

    void fnScrollSkinSetting(const tagSKININFO* skin);
    void CBCloseBtn(TouchEventType type);
    void CBSkinChangeBtn(int index, TouchEventType type);

    const std::vector<tagSKINSCROLLUI>& rows() const { return m_vecRows; }
    Button* backButton() const { return m_pBack; }
    ScrollView* list() const { return m_pList; }

private:
    Sprite* m_pDimmer = nullptr;
    Button* m_pBack = nullptr;
    Label* m_pTitle = nullptr;
    ScrollView* m_pList = nullptr;
    std::vector<tagSKINSCROLLUI> m_vecRows;
};

} // namespace lumidor
