// The popup manager: the one table of screens and popups, their creation, front lift, touches, gates and the cut.
#pragma once

#include "core/Hud.h"
#include "core/Screens.h"
#include "core/UIBase.h"
#include "data/GameTypes.h"
#include "engine/scene/Layer.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumidor {

class GameManager;

/// The modes of the ask box, which the box reports back as its popup type.
enum class AskMode {
    Resume = 0,
    FreeVideo = 1,
    VideoTimeOut = 2,
    VideoTimeOutOk = 3,
    GameEnd = 4,
    ReviewFirst = 5,
    ReviewOk = 6,
    ReviewNo = 7,
    FreeCoins = 8,
    WeekReward = 9,
    GoSingleGame = 13,
    EventInfo = 14
};
class Sprite;

/// The pages that the how-to-play popup prepares, which its opener hands it as the content's type.
enum class TutorialPage { RunningGame = 0, SecondPage = 1, Album = 2 };

/// What differs between popups. A row without a creator (one that another screen makes itself) keeps its slot
/// empty, and every opener of it does nothing.
struct PopupRow {
    Popup popup;
    /// The z-order at which the manager attaches it; 0 for one that the manager never creates.
    int z;
    /// Lifted above the others whenever it shows.
    bool front;
    /// One of the set whose z-orders the button gate compares.
    bool frontCheck;
    /// Holds the game's touches while visible (Back closes it).
    bool modal;
    /// Passed over by the button gate.
    bool gateExempt;
    /// Initialised before it is attached, rather than after.
    bool initBeforeAttach;
    /// Fills the screen, with a title and back button of its own or a moment such as a gift's, so that nothing of
    /// the manager's beneath it is drawn.
    bool covers;
};

/// The one table of popups; a new popup is a class, its row here and its creator registered at start.
extern const std::array<PopupRow, kPopupCount> kPopupTable;

const PopupRow& popupRow(Popup popup);

/// Makes a popup's class. The start of the application registers one for each popup that the manager creates; a
/// popup without one is made by the screen that shows it.
using PopupCreator = std::unique_ptr<UIBase> (*)();
void registerPopup(Popup popup, PopupCreator create);
PopupCreator popupCreator(Popup popup);

/// The HUD's modes, which say what screen shows.
constexpr int kGameSelectMode = 0;
constexpr int kPackageListMode = 1;
constexpr int kStageListMode = 2;
constexpr int kInStageMode = 3;

/// The cut that the stage changes and the back key run.
constexpr float kStageCutTime = 0.25F;

/// Layout of the cut transition.
constexpr int kCutZOrder = 10000;
constexpr float kCutOpenScale = 30;
constexpr float kCutClosedScale = 1.6F;
/// The message box as the language rebuild makes it again.
constexpr int kRebuiltMessageBoxZ = 2000;

class UIManager final : public Layer {
public:
    static UIManager* _sm_SharedUIManager;

    UIManager();
    ~UIManager() override;

    void initUIManager() { _sm_SharedUIManager = this; }
    void fnUILoading();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    /// The popup in the slot, or null when it was never made.
    UIBase* popup(Popup which) const { return m_popups[index(which)]; }
    /// The screen or popup that alone answers an interface of core/Screens.h, by its slot; null when it was never
    /// made.
    template <class Face>
    Face* popup() const {
        return dynamic_cast<Face*>(popup(Face::kSlot));
    }
    /// The HUD over every screen; null before it is made.
    Hud* hud() const { return popup<Hud>(); }
    /// The popup in the slot, made and attached at its z-order on first use; null while its class does not exist.
    UIBase* createPopup(Popup which, bool hidden = true);
    /// Attaches a popup made elsewhere (the terms popup has no creator).
    void attachPopup(Popup which, std::unique_ptr<UIBase> made);
    /// Removes a popup and clears its slot; it comes back through its openers.
    void removePopup(Popup which);
    bool isShown(Popup which) const;

    bool IsPopupTouched() const;
    /// Whether a modal popup that holds touches is drawn above the child: then neither the child nor its buttons
    /// take any, so that only the topmost modal popup, and what stands above it, is touched.
    bool isBeneathModal(const Node* child) const;
    /// Whether a visible popup that fills the screen stands above the child: then the child is not drawn, so that
    /// one title and one back button show.
    bool isCovered(const Node* child) const;
    /// Where coins fly to the HUD's counter: above the screens and side popups, beneath the front dialogs.
    Node& coinFlightLayer();
    void fnUIFrontSetting(Node* node);
    bool fnUIFrontCheckTouch(const Node* node) const;
    bool getPossible_ChildUIOpen(const UIBase* popup) const;
    bool fnOtherUIOpenCheck(int where) const;
    /// 0 game select, 1 package list, 2 stage list, 3 in a stage; the HUD holds it.
    int fnGetScreenViewType() const { return m_nScreenViewType; }
    void setScreenViewType(int mode) { m_nScreenViewType = mode; }
    /// Switches the HUD to the element set of a screen and remembers the mode.
    void setHudMode(int mode);

    /// True when the back key was taken here; false when the caller may offer to quit.
    bool getPossible_ChildUIOpen_forBackButton();
    void AllVisibleControll_PopupUIs(bool);
    /// Rebuilds every popup with the texts of the new language.
    void fnLanguageChange(bool recreateLanguageList);
    /// Rebuilds the interface in the new skin; the images have been reloaded by then.
    void fnSkinChange();

    // Openers: each makes its popup on first use, then shows or hides it.
    void showPopup(Popup which, bool show);
    /// Sets the ask box's mode, shows or hides it, and lifts it when it shows.
    void setShowAskBox(AskMode mode, bool show, int value = 0);
    void setShowAskBox_GameEnd(bool show) { setShowAskBox(AskMode::GameEnd, show); }
    void setShowAskBox_AD(bool show) { setShowAskBox(AskMode::FreeCoins, show); }
    void setShowAskBox_AD_TimeOut(bool show) { setShowAskBox(AskMode::VideoTimeOut, show); }
    void setShowAskBox_AD_TimeOut_OK(bool show) { setShowAskBox(AskMode::VideoTimeOutOk, show); }
    void setShowAskBox_ReviewFirst(bool show) { setShowAskBox(AskMode::ReviewFirst, show); }
    void setShowAskBox_ReviewOK(bool show) { setShowAskBox(AskMode::ReviewOk, show); }
    void setShowAskBox_ReviewNO(bool show) { setShowAskBox(AskMode::ReviewNo, show); }
    void fnGoSingleGame(bool show, EN_GAME_NAME game) { setShowAskBox(AskMode::GoSingleGame, show, game); }
    void setShowAskBox_ResumeWnd(bool show);
    /// The running event's details, in the ask box, without a lift.
    void fnEventInfoPopupShow();
    /// The video button's request: a rewarded video at once, while input is on.
    void Show_Direct_Video();
    /// Refreshes the game-select screen and the HUD a moment later.
    void setShow_ResettingGameSelectUI(bool);
    void fnResetGameSelectUI();
    void fnGameSelectDailyMissionReset(bool allComplete);
    void setShow_Effect_GiftAd(bool show, int coins, bool flag);
    void setShow_Effect_GiftBox(bool show) { showPopup(Popup::EffectGiftBox, show); }
    void setShow_Effect_PackClear(bool show) { showPopup(Popup::EffectPackClear, show); }
    /// Puts the HUD in its in-stage mode.
    void setShowMainWnd(bool show);
    void setShowGameResultUI(bool show) { showPopup(Popup::GameResult, show); }
    void setShow_Popup_Option(bool show, bool animated);
    void setShow_Popup_Google(bool show) { showPopup(Popup::PopupGoogle, show); }
    void setShow_Popup_GoogleSignIn(bool show) { showPopup(Popup::PopupGoogleSignIn, show); }
    void setShow_Popup_Shop(bool show, bool closeBlue);
    void setShow_MissionUI(bool show);
    void setShow_LanguageUI(bool show);
    void setShow_ThemeUI(bool show);
    void fnDailyMissionVisible(bool show);
    void fnLevelUpRewardVisible(bool show);
    void fnExperienceShow(bool show, EN_GAME_NAME game);
    void fnMoreGameShow();
    void fnAlbumShow(bool show);
    void fnSKinShow(bool show);
    /// The terms popup is made by start-up alone, so this never creates it.
    void fnSetTermsOfUse(bool show);
    /// The how-to-play pages: the album's, the second page of the first game's, or the running game's.
    void setShowTutorialUI(bool show, bool secondPage, bool album);
    void fnpRouletteShow(bool show, eROULETE_WHERE_TYPE where);
    void fnNextStageLock(bool lock);
    bool isNextStageLocked() const { return m_bNextStageLock; }
    /// The height to which a cleared board moves.
    float fResultUICenterValue();
    void fnOneBtnMessagePopupShow(const std::string& title, const std::string& text, float dimOpacity, bool animate,
                                  bool wifiButton);
    /// Makes the popups that a video's reward may need, hidden.
    void fn_Effect_GiftAdUILoading();
    /// Flies coins to the HUD's counter; queued ones are staggered so that each is seen.
    void Make_Get_Action(const char* icon, int count, bool queued, bool bonus, int extra);
    std::size_t queuedCoinFlies() const { return m_vecCoinEffect.size(); }
    /// The daily login check: the weekly attendance box on a new day, else the offer to continue.
    void setShowAskBox_WeekReward(bool show);
    void fnLastGameStartPopup();

    /// Shows or hides the three selection screens together, where they exist.
    void setShow_DailyMissionUI(bool show);
    void setShow_SelectPackageUI(bool show);
    void setShow_GameSelectUI(bool show);
    void setShow_SelectStageUI(bool show);
    /// Makes the stage list, hidden, ahead of its first showing.
    void fnStageUILoad() { createPopup(Popup::SelectStage); }
    /// The typed reward or notice; the offset moves its board off the centre.
    void fnBluePopupShow(int type, const std::string& title, const std::string& text, int value, bool flag,
                         Vec2 offset = {});
    /// The white notice; type 0 hides it.
    void fnWhitePopupShow(int type, const std::string& title, const std::string& text, const std::string& image);

    // Forwarders to the screens that exist; each does nothing without its target.
    void fnUpdateCoinLock();
    void Refrech_Coins_UI();
    void fnHodingCoinUpdate();
    void fnMainHudRouleteShow(bool show);
    void fnLevelUpImgVisible(bool show);
    void fnHelpHandAction(bool show);
    void fnAlbumActivate();
    void fnUpdateGameSelectUnlock();
    void fnEventTimerUpdate(const std::string& timeLeft);
    void fnGameResultEXPUpdateEffect(Vec2 point);
    bool fnPackageUnlockBuyCheck(bool flag);
    void fnPackageTapInit();
    void fnBluePopupClose();
    bool fnBluePopupVIsible() const { return isShown(Popup::BluePopupBox); }
    void fnDailyMissionResetUI();
    void fnDailyMIssionNextStepActionStart();
    void fnDailyMissionAllClearAction();
    float fnMainHUDProgressBackImagePosY();
    void fnDailyMissionUpdate() {}
    void Resetting_Position();

    void PlayBackCutAction(float t);
    void PlayBackCutActionEnd() { setTouchEnabled(true); }
    bool getSkinChanging() const { return m_bSkinChanging; }
    void setSkinChanging(bool changing) { m_bSkinChanging = changing; }

    GameManager* getParentGameManager() const { return _pParentGameManager; }
    void setParentGameManager(GameManager* manager) { _pParentGameManager = manager; }
    bool getAdsLoding() const { return m_bAdsLoding; }
    void setAdsLoding(bool loading) { m_bAdsLoding = loading; }

    Sprite* cutImage() const { return m_pCutImage; }
    Sprite* cutDimmer() const { return m_pCutDimmer; }

    /// One queued coin flight.
    struct tagCOINEFFECT {
        int count = 0;
        float elapsed = 0;
        int delay = 0;
        int extra = 0;
        bool bonus = false;
        std::string icon;
    };

private:
    void fnCoinActionTick(float dt);
    static constexpr std::size_t index(Popup which) { return static_cast<std::size_t>(which); }
    /// Whether a child is one that the touch walks pass over.
    bool isPassedOverByTouches(const Node* child) const;
    /// Whether a visible child drawn above this one is a popup whose row answers the test.
    template <class Test>
    bool visibleAbove(const Node* child, Test test) const;
    void createCutOverlays();
    /// Makes the popup when needed, sets its visibility, then runs its show when it shows.
    void showVisibleFirst(Popup which, bool show);
    /// Shows a screen that exists through its own show, or hides it; nothing when it was never made.
    void showIfMade(Popup which, bool show);
    /// The step of the back key for one visible child; nothing when the walk goes on.
    std::optional<bool> backKeyStep(Node* child);
    /// Reports the running stage as given up.
    void reportStageLeft() const;
    /// Attaches a popup of a class made here at the z-order given and builds its content.
    UIBase* attachMade(Popup which, std::unique_ptr<UIBase> made, int z);
    /// Replaces a popup with a new one of its class, at the z-order given.
    UIBase* recreatePopup(Popup which, int z);
    void checkNetwork();
    /// What a rebuilt HUD takes over from the one it replaces: the mode of the screen under it, and in a stage the
    /// caption, the roulette offer and the undo button's light it showed.
    struct HudState {
        int mode = 0;
        int caption = 0;
        bool roulette = false;
        bool undoLit = true;
    };
    HudState hudState() const;
    void restoreHud(const HudState& state);
    void returnToTheClear(int mode);

    Sprite* m_pCutImage = nullptr;
    Sprite* m_pCutDimmer = nullptr;
    Node* m_pCoinFlights = nullptr;
    GameManager* _pParentGameManager = nullptr;
    std::array<UIBase*, kPopupCount> m_popups{};
    bool m_bAdsLoding = false;
    bool m_bSkinChanging = false;
    bool m_bNextStageLock = false;
    std::vector<tagCOINEFFECT> m_vecCoinEffect;
    /// The package and stage whose not-filled notice was shown last.
    EN_PACKAGE_NAME m_nNotAllFillPackage = kNoPackage;
    int m_nNotAllFillStage = -1;
    int m_nScreenViewType = 0;
};

} // namespace lumidor
