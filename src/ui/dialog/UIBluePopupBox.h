// The one popup for every typed reward and notice: mission and daily rewards, free coins, the coin offers for a
// package or a game, and the album and skin notices. A request that arrives over another one stacks it.
#pragma once

#include "core/Screens.h"
#include "core/UIBase.h"

#include <deque>
#include <optional>
#include <vector>

namespace lumidor {

class Button;
class Label;
class Sprite;

/// The kinds of request; 4 and 7 are not used.
enum eBLUE_POPUP_TYPE {
    eBLUE_NONE = 0,
    eBLUE_GLOBAL_MISSION_REWARD = 1,
    eBLUE_DAILY_MISSION_REWARD = 2,
    eBLUE_FREE_COIN = 3,
    eBLUE_PACKAGE_UNLOCK = 5,
    eBLUE_SECOND_TAB_UNLOCK = 6,
    eBLUE_DAILY_MISSION_LIMIT = 8,
    eBLUE_GAME_UNLOCK = 9,
    eBLUE_STAGE_CLEAR_REWARD = 10,
    eBLUE_PHOTO_LOCKED = 11,
    eBLUE_ALBUM_OPENED = 12,
    eBLUE_SKINS_OFFERED = 13,
    eBLUE_SKINS_LATER = 14,
    eBLUE_ALBUM_LOCKED = 15
};

/// Everything needed to show a request again after another one interrupted it.
struct tagBLUEPOPUPREQUEST {
    int kind = eBLUE_NONE;
    std::string title;
    std::string text;
    Vec2 offset;
    int amount = 0;
    bool second = false;
};

class UIBluePopupBox final : public UIBase, public BlueBox {
public:
    ~UIBluePopupBox() override;

    void initUI() override;
    /// The opener's request: the type is the kind, the value its amount.
    void UIShowWith(const PopupContent& content) override;
    /// The board's own entrance, which no opener uses: a kind shows in place.
    void UIShow() override;
    bool UITouchBegan(const Touch&) override;
    /// Back presses the close side of the kind on show.
    bool fnCloseByBack() override;
    /// A finished video while the box waits for one.
    bool fnTakeVideoReward() override;
    void fnBluePopupClose() override;

    void fnBluePopupShow(const std::string& title, const std::string& text, int kind, Vec2 offset, int amount,
                         bool flag, bool second = false);
    /// The close side: the cross, the second buttons of the showcase and the skin offer, and the back key.
    void CBCloseBtn();
    /// The action side: the video or pay button, OK, and the first buttons of kinds 12 to 15.
    void CBBtn();
    void fnRewardCoin();

    int kind() const { return m_nKind; }
    int amount() const { return m_nAmount; }
    std::size_t stackedRequests() const { return m_requestStack.size(); }
    Sprite* board() const { return m_pBoard; }
    Sprite* dimmer() const { return m_pDimmer; }
    Sprite* backdrop() const { return m_pBackdrop; }
    Button* closeButton() const { return m_pCloseBtn; }
    Button* videoButton() const { return m_pVideoBtn; }
    Button* okButton() const { return m_pOkBtn; }
    Button* firstExtraButton() const { return m_pExtraBtn1; }
    Button* secondExtraButton() const { return m_pExtraBtn2; }
    Label* titleLabel() const { return m_pTitle; }
    Label* textLabel() const { return m_pText; }
    Label* videoCaption() const { return m_pVideoCaption; }
    Label* captionLabel() const { return m_pCaption; }
    Label* priceLabel() const { return m_pPrice; }
    Label* okCaption() const { return m_pOkCaption; }
    Sprite* bigIcon() const { return m_pBigIcon; }

private:
    // Where every kind sets its title and its text, as shares of the frame, and the caption of its OK button.
    static constexpr Vec2 kTitleAt{0.5F, 0.686F};
    static constexpr float kTitleSize = 48;
    static constexpr Vec2 kTextAt{0.5F, 0.45F};
    static constexpr float kTextSize = 24;
    static constexpr int kOkText = 293;

    // The frame and the request stack.
    void fnBasicPopupSetLoading();
    void fnPlusCoinSetLoading();
    void fnBluePopupShowInit();
    void build(const tagBLUEPOPUPREQUEST& request);
    /// The video request of the reward kinds; the popup stays open either way.
    void requestVideo();
    bool actionAllowed() const;

    // Kinds of rewards.
    void fnBluePopupGlobalMissionReward(const std::string& title, Vec2 offset, int amount);
    void fnBluePopupShop(const std::string& title, Vec2 offset, int amount);
    void fnBluePopupDailyMissionReward(const std::string& text, Vec2 offset, int amount);
    void fnBluePopupStageClearReward(const std::string& text, int amount);
    void smallRewardBoard(const std::string& title, Vec2 offset, int amount);
    void celebration(const std::string& text, Vec2 offset, int amount);
    void closeReward();
    void payVideoReward(int kind, int amount);
    void dailyRewardFollowUp();
    void fnDelayTimeSetting();
    void CBBulePopupDailyMissionCoinEffectAction();

    // Kinds of unlocks.
    void fnBluePopupExrtaPackageUnlock(const std::string& title, const std::string& text, Vec2 offset, int price);
    void fnBluePopupDailyMissionLimit(const std::string& title, const std::string& text);
    void fnGameUnlock(const std::string& title, const std::string& text, int game);
    void payButton(int caption, int price);
    void payForPackage();
    void payForGame();

    // Album and skin notices.
    void fnBluePopupAlbumUnlock(const std::string& title, const std::string& text);
    void fnBluePopupAlbumFirstOpen();
    void fnBluePopupFirstSkin();
    void fnBluePopupFirstSkinNoClick();
    void fnBluePopupAlbumLock();
    void albumShowcaseGo();
    void albumShowcaseLater();

    // Shared steps of the builders.
    void clearPictures();
    void showBoard(Vec2 offset, std::uint8_t opacity = 255);
    void showDimmer(bool shown, std::optional<Rgb> paperColour = std::nullopt, std::uint8_t paperOpacity = 255);
    void showBackdrop();
    void placeOn(Node* element, Vec2 share) const;
    void setTitle(const std::string& title, float size, Vec2 share);
    void setText(const std::string& text, float size, Vec2 share);
    void setBigIcon(std::unique_ptr<Sprite> icon, Vec2 share, float scale);
    void hideVideoParts();
    void removeButtonCaptions();
    /// Shows a frame element at its place for the kind.
    void showOn(Node* element, Vec2 share) const;
    /// A centred caption of a text on a button, white under the paper skin.
    static Label* captionOn(Node& button, int text, float size);
    void listen(Button& button, bool closeSide);
    Button* makeExtraButton(std::unique_ptr<Button> button, Vec2 share, bool closeSide);

    Sprite* m_pDimmer = nullptr;
    /// An opaque backdrop for the kinds that spread over the whole screen, so that nothing under them shows through.
    Sprite* m_pBackdrop = nullptr;
    Sprite* m_pBoard = nullptr;
    Button* m_pCloseBtn = nullptr;
    Button* m_pVideoBtn = nullptr;
    Button* m_pOkBtn = nullptr;
    Button* m_pExtraBtn1 = nullptr;
    Button* m_pExtraBtn2 = nullptr;
    Label* m_pTitle = nullptr;
    Label* m_pText = nullptr;
    Label* m_pVideoCaption = nullptr;
    Label* m_pCaption = nullptr;
    Label* m_pPrice = nullptr;
    Label* m_pOkCaption = nullptr;
    Sprite* m_pBigIcon = nullptr;
    Sprite* m_pCoin = nullptr;
    Sprite* m_pVideoIcon = nullptr;
    Sprite* m_pPriceCoin = nullptr;
    Sprite* m_pVideoGlow = nullptr;
    Sprite* m_pCongrats = nullptr;
    std::vector<Sprite*> m_vecRays;
    std::optional<tagBLUEPOPUPREQUEST> m_current;
    std::deque<tagBLUEPOPUPREQUEST> m_requestStack;
    int m_nKind = eBLUE_NONE;
    int m_nAmount = 0;
};

} // namespace lumidor
