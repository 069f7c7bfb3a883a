// What the game asks of the screens and popups that alone answer it. Each interface is answered by one class of the
// interface library, which stands in the interface's slot; the popup manager hands it out as
// UIManager::popup<GameList>().
#pragma once

#include "core/PopupSlot.h"
#include "engine/base/Geometry.h"

namespace lumidor {

/// The game-select screen.
class GameList {
public:
    static constexpr Popup kSlot = Popup::GameSelect;
    virtual ~GameList() = default;
    /// Redraws the lock state of the games.
    virtual void fnGameOpenCheckUI() = 0;
    /// The daily-mission button: slides in when true, stands still when false.
    virtual void fnDailyMissionShow(bool slideIn) = 0;
    /// The daily-mission button's animation once the day's missions are all done.
    virtual void fnDailyMissionAllCompeteAction() = 0;
};

/// The result screen.
class ResultBoard {
public:
    static constexpr Popup kSlot = Popup::GameResult;
    virtual ~ResultBoard() = default;
    /// The experience gain flying to a point.
    virtual void fnEXPUpdateEffect(Vec2 point) = 0;
    /// The height to which a cleared board moves.
    virtual float fnGameLayerCenterValue() const = 0;
    /// True while the back key does nothing, as during the level-up.
    virtual bool fnHoldsBackKey() const = 0;
};

/// The options popup.
class OptionsPanel {
public:
    static constexpr Popup kSlot = Popup::PopupOption;
    virtual ~OptionsPanel() = default;
    /// Shows it without its entrance animation.
    virtual void fnNoActionUIShow() = 0;
};

/// The account popup.
class AccountPanel {
public:
    static constexpr Popup kSlot = Popup::PopupGoogle;
    virtual ~AccountPanel() = default;
    /// Its button shows whether the player is signed in.
    virtual void Change_Btn_Google(bool signedIn) = 0;
};

/// The package list.
class PackageList {
public:
    static constexpr Popup kSlot = Popup::SelectPackage;
    virtual ~PackageList() = default;
    /// Offers to buy the locked package; true when it took the request.
    virtual bool fnPackageUnlockBuyCheck(bool confirmed) = 0;
    /// Resets its tab on the next showing.
    virtual void fnPackageTapInit() = 0;
};

/// The coin shop.
class CoinShop {
public:
    static constexpr Popup kSlot = Popup::PopupShop;
    virtual ~CoinShop() = default;
    /// Whether closing it also closes the blue popup that opened it.
    virtual void setCloseBloePopup(bool closeBlue) = 0;
};

/// The blue popup box.
class BlueBox {
public:
    static constexpr Popup kSlot = Popup::BluePopupBox;
    virtual ~BlueBox() = default;
    virtual void fnBluePopupClose() = 0;
};

/// The daily-mission popup.
class DailyMissions {
public:
    static constexpr Popup kSlot = Popup::DailyMission;
    virtual ~DailyMissions() = default;
    /// The next step's entrance.
    virtual void fnNextStepShow() = 0;
    /// The icons of a finished day.
    virtual void fnDailyMissionAllClearIconAction() = 0;
};

/// The album.
class AlbumBook {
public:
    static constexpr Popup kSlot = Popup::Album;
    virtual ~AlbumBook() = default;
    /// Forgets the photo shown, as the album closes.
    virtual void fnPhotoInfoInit() = 0;
};

} // namespace lumidor
