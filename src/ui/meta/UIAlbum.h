// The photo album: places drawn in layers that the player opens one at a time for coins, each with its own price.
#pragma once

#include "core/Screens.h"
#include "core/UIBase.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumidor {

class Button;
class ClippingNode;
class Label;
class ProgressTimer;
class ScrollView;
class Sprite;
struct tagALBUMDATA;

/// One photo's progress read safely: stored or cloud progress may lie outside 0..layers.
int albumProgress(const tagALBUMDATA& row);
bool albumComplete(const tagALBUMDATA& row);
/// Open when a layer is bought or the player's level has reached the photo's.
bool albumOpen(const tagALBUMDATA& row);
/// The price of the next layer, or -1 when none is left.
int albumNextPrice(const tagALBUMDATA& row);
/// A photo's decoration sprite by its letter, its visited stamp and its lit decoration base.
std::string albumDecoPath(const tagALBUMDATA& row, char letter);
std::string albumStampPath(const tagALBUMDATA& row);
std::string albumLitBasePath(const tagALBUMDATA& row);
/// A photo's layer or mount, or the progress gauge, in the current skin. Album pictures are not mapped by skin, yet
/// each skin paints these its own way, so every skin but the default keeps them in a folder of its name beside the
/// default's.
std::string albumPaintedPath(std::string_view path);
/// Whether a lit layer adds its light onto the closed one (night's lamps) or simply covers it (paper's paint).
bool albumLitAdds();

/// A photo as drawn on its frame: in the list, or enlarged in the detail view.
struct tagPHOTOINO {
    ClippingNode* m_pDecoClip = nullptr;
    Button* m_pFrame = nullptr;
    Sprite* m_pLock = nullptr;
    Sprite* m_pLockBar = nullptr;
    Sprite* m_pDecoBase = nullptr;
    Sprite* m_pFlicker = nullptr;
    Sprite* m_pVisited = nullptr;
    Sprite* m_pGrey = nullptr;
    Sprite* m_pExclam = nullptr;
    Label* m_pLevel = nullptr;
    Label* m_pName = nullptr;
    std::vector<Sprite*> m_vecLayers;
    std::vector<Sprite*> m_vecDecos;
    const tagALBUMDATA* m_pRow = nullptr;

    tagPHOTOINO() = default;
    tagPHOTOINO(const tagPHOTOINO&) = delete;
    tagPHOTOINO& operator=(const tagPHOTOINO&) = delete;
    ~tagPHOTOINO();

    void fnPhotoSetting(bool detail, int newLayer);
    void fnPhotoShow();
    void fnIndicatorVisible();
    void fnReleseImg();
    void fnDecoAction();
};

/// The opening flight: a plane crossing the sky between clouds and twinkling sparkles.
struct tagOPNEDIRECT {
    Sprite* m_pFlyer = nullptr;
    std::vector<Sprite*> m_vecClouds;
    std::vector<Sprite*> m_vecSparkles;
    std::vector<Sprite*> m_vecGlows;

    tagOPNEDIRECT() = default;
    tagOPNEDIRECT(const tagOPNEDIRECT&) = delete;
    tagOPNEDIRECT& operator=(const tagOPNEDIRECT&) = delete;
    ~tagOPNEDIRECT();
    void setSceneryVisible(bool visible);
};

class UIAlbum final : public UIBase, public AlbumBook {
public:
    /// Opacities of a newly opened layer, one per tick, so that it flickers on like a lamp.
    static constexpr int kFlickerSteps = 22;
    static constexpr float kTickInterval = 0.023F;
    /// How long a purchase holds both unlock buttons before it completes.
    static constexpr float kPurchaseTime = 0.8F;

    UIAlbum();
    ~UIAlbum() override;

    void initUI() override;
    void UIShow() override;
    bool fnCloseByBack() override;
    void fnHodingCoinUpdate() override { fnHaveCoinSetting(); }
    void fnPhotoInfoInit() override;

    void CBPhotoBtn(int index);
    void CBPhotoUnlockBtn();
    void CBPhotoUnlockGrayBtn();
    void CBBackBtn();
    /// The detail frame has shrunk back onto its list photo: the photo shows again and the list takes touches.
    void fnBackEndAction(int index);
    void CBCloseBtn();
    void CBPhotoHelpBtn();
    void fnHaveCoinSetting();
    void fnTick();

    // Animations
    void fnOpenDirectInit();
    void fnOpenDirectAction();
    void fnBasicOpenAction(float t);
    void fnBasicOpenActionComplete();
    void fnCompleteDecoAction();

    const std::vector<std::unique_ptr<tagPHOTOINO>>& cells() const { return m_vecCells; }
    tagPHOTOINO* openPhoto() const { return m_pOpenPhoto.get(); }
    const tagOPNEDIRECT* scene() const { return m_pScene.get(); }
    ScrollView* photoList() const { return m_pList; }
    Button* closeButton() const { return m_pCloseBtn; }
    Button* backButton() const { return m_pBackBtn; }
    Button* helpButton() const { return m_pHelpBtn; }
    Button* unlockButton() const { return m_pUnlockBtn; }
    Button* greyUnlockButton() const { return m_pUnlockGrayBtn; }
    Label* priceLabel() const { return m_pPrice; }
    Label* coinLabel() const { return m_pCoinLabel; }
    ProgressTimer* currentBar() const { return m_pBar; }
    ProgressTimer* nextStepBar() const { return m_pNextBar; }
    Sprite* gaugeBack() const { return m_pGaugeBack; }
    bool isPurchaseRunning() const { return m_bPurchase; }
    bool isDetailOpen() const { return m_bDetailOpen; }

private:
    /// The three gates of a button: no list or roulette above, the manager takes touches, nothing in front.
    bool gatesPass(bool openCheck) const;
    void fnScrollPhotoSetting(const tagALBUMDATA* row);
    tagPHOTOINO* listCellOf(int index) const;
    std::unique_ptr<tagPHOTOINO> makeDetail(const tagALBUMDATA* row, Vec2 at, float scale);
    void hideDetailControls();
    void showGauge(const tagALBUMDATA& row);
    void setPrices(const tagALBUMDATA& row);
    void blinkNextBar();
    Button* addUnlockButton(const std::string& normal, const std::string& pressed, bool grey, Label** price);

    Sprite* m_pBackdrop = nullptr;
    Button* m_pCloseBtn = nullptr;
    Button* m_pBackBtn = nullptr;
    Label* m_pTitle = nullptr;
    Button* m_pHelpBtn = nullptr;
    Label* m_pCoinLabel = nullptr;
    Sprite* m_pCoinIcon = nullptr;
    std::unique_ptr<tagOPNEDIRECT> m_pScene;
    ScrollView* m_pList = nullptr;
    std::vector<std::unique_ptr<tagPHOTOINO>> m_vecCells;
    std::unique_ptr<tagPHOTOINO> m_pOpenPhoto;
    Sprite* m_pGaugeBack = nullptr;
    ProgressTimer* m_pBar = nullptr;
    ProgressTimer* m_pNextBar = nullptr;
    Button* m_pUnlockBtn = nullptr;
    Button* m_pUnlockGrayBtn = nullptr;
    Label* m_pPrice = nullptr;
    Label* m_pGreyPrice = nullptr;
    bool m_bFlyIn = false;
    int m_nFlickerStep = 0;
    bool m_bPurchase = false;
    int m_nGaugeTicks = 0;
    bool m_bDetailOpen = false;
    /// Counts the detail views made, so that a purchase completes only on the photo it bought.
    int m_nDetailSerial = 0;
};

} // namespace lumidor
