// The popup that shows the maker's other game, with one button to its store page.
#pragma once

#include "core/UIBase.h"

namespace lumidor {

class Button;
class Label;
class Sprite;

class UIMoreGame final : public UIBase {
public:
    void initUI() override;
    void UIShow() override { setVisible(true); }

    void CBCloseBtn(TouchEventType type);
    void CBBtn(TouchEventType type);

    Button* closeCross() const { return m_pCloseBtn; }
    Button* storeButton() const { return m_pStoreBtn; }
    Label* title() const { return m_pTitle; }
    Label* caption() const { return m_pCaption; }

private:
    Sprite* m_pDimmer = nullptr;
    Sprite* m_pBoard = nullptr;
    Button* m_pCloseBtn = nullptr;
    Button* m_pStoreBtn = nullptr;
    Label* m_pTitle = nullptr;
    Label* m_pCaption = nullptr;
};

} // namespace lumidor
