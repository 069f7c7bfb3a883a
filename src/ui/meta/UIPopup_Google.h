// The account popup: signs the player in or out of the games service and opens its achievements and leaderboard.
#pragma once

#include "core/Screens.h"
#include "core/UIBase.h"

namespace lumidor {

class Label;
class MenuItem;
class Sprite;

class UIPopup_Google final : public UIBase, public AccountPanel {
public:
    ~UIPopup_Google() override;

    void initUI() override;
    void UIShow() override;
    /// The look follows the host's answer: signed in shows sign-out and live service rows.
    void Change_Btn_Google(bool signedIn) override;
    void Change_Btn_Achieve(bool on);

    void menuCloseCallback_GoogleSignIn();
    void menuCloseCallback_GoogleSignOut();
    void menuCloseCallback_AchieveOn();
    void menuCloseCallback_AchieveOff() {}
    void menuCloseCallback_LeaderOn();
    void menuCloseCallback_LeaderOff() {}
    void menuCloseCallback_Cancel();

    MenuItem* signInItem() const { return m_pSignIn; }
    MenuItem* signOutItem() const { return m_pSignOut; }
    Label* statusLabel() const { return m_pStatus; }
    MenuItem* achievementsItem() const { return m_pAchieve; }
    MenuItem* achievementsOffItem() const { return m_pAchieveOff; }
    Label* achievementsLabel() const { return m_pAchieveLabel; }
    MenuItem* leaderboardItem() const { return m_pLeader; }
    MenuItem* leaderboardOffItem() const { return m_pLeaderOff; }
    Label* leaderboardLabel() const { return m_pLeaderLabel; }
    MenuItem* closeItem() const { return m_pClose; }

private:
    /// The service rows' lit buttons, which the paper skin draws itself.
    MenuItem* addLitItem(void (UIPopup_Google::*action)(), Vec2 place);
    MenuItem* addGreyItem(void (UIPopup_Google::*action)(), Vec2 place);
    void tintRow(Sprite* icon, Label* label, bool on) const;

    Sprite* m_pDimmer = nullptr;
    Label* m_pTitle = nullptr;
    MenuItem* m_pSignIn = nullptr;
    MenuItem* m_pSignOut = nullptr;
    Label* m_pStatus = nullptr;
    MenuItem* m_pAchieve = nullptr;
    MenuItem* m_pAchieveOff = nullptr;
    Sprite* m_pAchieveIcon = nullptr;
    Label* m_pAchieveLabel = nullptr;
    MenuItem* m_pLeader = nullptr;
    MenuItem* m_pLeaderOff = nullptr;
    Sprite* m_pLeaderIcon = nullptr;
    Label* m_pLeaderLabel = nullptr;
    MenuItem* m_pClose = nullptr;
};

} // namespace lumidor
