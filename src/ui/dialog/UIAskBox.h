// The typed question box: one board whose elements are built once and shown by type, for the continue prompt, the
// video offers, the exit question, the review request, the weekly gift, the single-game link and the event details.
#pragma once

#include "core/UIBase.h"

#include <array>
#include <vector>

namespace lumidor {

class Button;
class Label;
class Sprite;

/// The running event's details on the box's board: its title, two lines, and three icons that carry their texts.
struct tagEVENTPOPUP {
    static constexpr int kIcons = 3;

    Label* text = nullptr;
    Label* time = nullptr;
    Label* eventTitle = nullptr;
    std::array<Sprite*, kIcons> icons{};

    /// Every node of the panel that exists, in building order.
    std::vector<Node*> nodes() const;
    /// Removes each node from its parent and forgets it.
    void destroy();
};

/// One day of the weekly board; the images and labels are children of its button.
struct tagWEEKSLOT {
    Button* button = nullptr;
    Sprite* back = nullptr;
    Sprite* highlight = nullptr;
    Sprite* coin = nullptr;
    Sprite* coinOff = nullptr;
    Label* day = nullptr;
    Label* amount = nullptr;
};

class UIAskBox final : public UIBase {
public:
    static constexpr int kDays = 7;
    static constexpr int kStars = 5;
    static constexpr int kReasons = 5;

    /// The box's types, as plain numbers that the game manager reads back.
    static constexpr int kResume = 0;
    static constexpr int kVideoOffer = 1;
    static constexpr int kTimeOut = 2;
    static constexpr int kTimeOutOk = 3;
    static constexpr int kGameEnd = 4;
    static constexpr int kReviewFirst = 5;
    static constexpr int kReviewOk = 6;
    static constexpr int kReviewNo = 7;
    static constexpr int kFreeCoins = 8;
    static constexpr int kWeekReward = 9;
    static constexpr int kSingleGame = 13;
    static constexpr int kEventInfo = 14;

    /// The box lifts only when its opener says so, after it shows.
    UIAskBox() : UIBase(FrontLift::ByOpener) {}
    ~UIAskBox() override;

    void initUI() override;
    /// The box takes every touch offered while it shows.
    bool UITouchBegan(const Touch&) override;
    /// The board's own slide-in, which no opener uses.
    void UIShow() override;
    /// Sets up the type given; the value is the game of the single-game link.
    void UIShowWith(const PopupContent& content) override;
    /// The weekly board pays its plain gift as Back closes it; every other type lets the manager hide it.
    bool fnCloseByBack() override;
    /// Only the weekly board waits for a video, and takes one: a second report before it closes is not its own.
    bool fnTakeVideoReward() override;
    void fnEventTimerUpdate(const std::string& timeLeft) override { fnEventTimeUpdate(timeLeft); }

    int getPopupType() const { return m_nPopupType; }
    void setPopupType(int type) { m_nPopupType = type; }

    // Type set-ups.
    void setting_AskBox_Resume();
    void setting_AskBox_AD();
    void setting_AskBox_AD_TimeOut();
    void setting_AskBox_AD_TimeOut_OK();
    void setting_AskBox_Game_End();
    void setting_AskBox_Review_First();
    void setting_AskBox_Review_Ok();
    void setting_AskBox_Review_No();
    void setting_AskBox_FreeADs();
    void setting_AskBox_WeekReward();
    void fnGoSingleGame(int game);
    void fnEventInfoPopupShow();
    /// A plain message with one button, which answers as Yes for the type last set up.
    void fnOneBtnMessagePopupShow(const std::string& title, const std::string& body);

    // Answers.
    void menuCloseCallback_Yes();
    void menuCloseCallback_No();
    void menuCloseCallback_Resume();
    void menuCloseCallback_MoreGameBtn();
    void menuCloseCallback_Watch();
    void menuCloseCallback_WatchExit();
    /// A star or the later button, on the end of its touch.
    void touchEvent(const Button& sender);
    /// Reason 1 to 5 of the survey.
    void Textbutton_control(int reason);
    void Delay_Invisible();
    void setting_NewReview_UI_visible(bool show, bool reasons);

    // The weekly board.
    void Week_Reward_VisibleControll(bool show);
    void menuCloseCallback_WeekReward();
    void menuCloseCallback_WeekReward_Ads();
    void menuCloseCallback_WeekReward_Normal();

    // The event panel.
    void fnEventInfoPopupInit();
    void fnEventTimeUpdate(const std::string& timeLeft);

    // What the screens and tests look at.
    Sprite* board() const { return m_pBoard; }
    Sprite* dimmer() const { return m_pDimmer; }
    Label* title() const { return m_pTitle; }
    Label* body() const { return m_pBody; }
    Label* secondBody() const { return m_pBody2; }
    Button* rightYes() const { return m_pYesRight; }
    Button* centreYes() const { return m_pYesCentre; }
    Button* wideYes() const { return m_pYesWide; }
    Button* leftNo() const { return m_pNoLeft; }
    Button* closeCross() const { return m_pClose; }
    Label* rightYesCaption() const { return m_pYesRightCaption; }
    Label* centreYesCaption() const { return m_pYesCentreCaption; }
    Label* wideYesCaption() const { return m_pYesWideCaption; }
    Label* leftNoCaption() const { return m_pNoLeftCaption; }
    Button* resumeButton() const { return m_pResume; }
    Button* moreGamesBanner() const { return m_pBanner; }
    Button* star(int i) const { return m_aStars[static_cast<std::size_t>(i)]; }
    Sprite* litStar(int i) const { return m_aLitStars[static_cast<std::size_t>(i)]; }
    Button* laterButton() const { return m_pLater; }
    Button* reasonButton(int i) const { return m_aReasons[static_cast<std::size_t>(i)]; }
    Button* watchButton() const { return m_pWatch; }
    Button* videoCross() const { return m_pVideoClose; }
    const tagWEEKSLOT& weekSlot(int day) const { return m_aWeek[static_cast<std::size_t>(day)]; }
    Button* weekVideoButton() const { return m_pWeekVideo; }
    Label* weekCaption() const { return m_pWeekCaption; }
    const tagEVENTPOPUP* eventPanel() const { return m_pEvent.get(); }
    /// The elements of every type, the event panel's included, for checks that no other type's element shows.
    std::vector<Node*> typedElements() const;

private:
    void buildFrame();
    void buildButtons();
    void buildPictures();
    void buildReview();
    void buildVideoOffer();
    void init_Week_Reward();
    void buildWeekSlot(int day);
    /// Steps 1 to 3 of every set-up: the type stored, every typed element hidden, the title shown in its colour.
    void beginType(int type, int titleText, bool gold);
    void showYesNo(int yesText, int noText, int bodyText);
    /// Hidden, with the empty seasonal hook.
    void close();
    bool acceptsTouches() const;
    void payWeekGift(int coins, bool last);
    void markVisited() const;

    int m_nPopupType = kResume;
    /// The weekly board's video has been reported and its doubled gift is on the way.
    bool m_bWeekVideoTaken = false;
    Sprite* m_pDimmer = nullptr;
    Sprite* m_pBoard = nullptr;
    Label* m_pTitle = nullptr;
    Label* m_pBody = nullptr;
    Label* m_pBody2 = nullptr;
    Sprite* m_pGiftBig = nullptr;
    Sprite* m_pTitleLogo = nullptr;
    Sprite* m_pSingleLogo = nullptr;
    Sprite* m_pStarArt = nullptr;
    Button* m_pYesRight = nullptr;
    Button* m_pYesCentre = nullptr;
    Button* m_pYesWide = nullptr;
    Button* m_pNoLeft = nullptr;
    Button* m_pClose = nullptr;
    Label* m_pYesRightCaption = nullptr;
    Label* m_pYesCentreCaption = nullptr;
    Label* m_pYesWideCaption = nullptr;
    Label* m_pNoLeftCaption = nullptr;
    Button* m_pResume = nullptr;
    Label* m_pResumeCaption = nullptr;
    Label* m_pResumeNote = nullptr;
    Button* m_pBanner = nullptr;

    std::array<Button*, kStars> m_aStars{};
    std::array<Sprite*, kStars> m_aLitStars{};
    Button* m_pLater = nullptr;
    Label* m_pQuestion = nullptr;
    Label* m_pReasonsHeading = nullptr;
    std::array<Button*, kReasons> m_aReasons{};
    Sprite* m_pReasonLine = nullptr;

    Sprite* m_pGiftIcon = nullptr;
    Sprite* m_pLight = nullptr;
    Button* m_pWatch = nullptr;
    Button* m_pVideoClose = nullptr;
    Sprite* m_pVideoIcon = nullptr;
    Label* m_pVideoText = nullptr;
    Label* m_pVideoCaption = nullptr;

    std::array<tagWEEKSLOT, kDays> m_aWeek{};
    Button* m_pWeekVideo = nullptr;
    Label* m_pWeekCaption = nullptr;
    Label* m_pWeekHeadline = nullptr;

    std::unique_ptr<tagEVENTPOPUP> m_pEvent;
};

} // namespace lumidor
