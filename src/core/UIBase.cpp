#include "core/UIBase.h"

#include "core/UIManager.h"

namespace lumidor {

void UIBase::setVisible(bool visible) {
    // The lift runs before the popup shows, so that it never counts itself.
    if (visible && m_lift == FrontLift::OnShow && UIManager::_sm_SharedUIManager)
        UIManager::_sm_SharedUIManager->fnUIFrontSetting(this);
    Node::setVisible(visible);
}

bool UIBase::passesTouchToChildren(Vec2 /*world*/) const {
    const UIManager* popups = UIManager::_sm_SharedUIManager;
    return !popups || getParent() != popups || !popups->isBeneathModal(this);
}

bool UIBase::isHiddenBehind() const {
    const UIManager* popups = UIManager::_sm_SharedUIManager;
    return popups && getParent() == popups && popups->isCovered(this);
}

} // namespace lumidor
