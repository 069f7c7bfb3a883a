// What the games, the hosts and the popup manager ask of the HUD that lies over every screen; the HUD alone
// answers it.
#pragma once

#include "core/PopupSlot.h"

#include <string>

namespace lumidor {

class Hud {
public:
    static constexpr Popup kSlot = Popup::MainHud;

    virtual ~Hud() = default;

    /// Shows it with the element set of a screen: 0 game select, 1 package list, 2 stage list, 3 in a stage.
    virtual void setShow_MainHud(int mode) = 0;
    /// Its in-stage buttons leave the screen as a stage is cleared.
    virtual void Clear_Action() = 0;
    /// Restarts the running stage in the new skin, after the interface was rebuilt.
    virtual void fnGameReset() = 0;
    /// Its undo button, and the attention animation of its hint button as a stage starts.
    virtual void Undo_Controller(bool enabled) = 0;
    /// Whether its undo button is lit, which a rebuild in a stage keeps.
    virtual bool isUndoLit() const = 0;
    virtual void StartAction_HintBtn() = 0;
    /// Puts the coin icon beside its counter again after the hint count or the coins changed.
    virtual void setting_ReFlash_Hint_Count() = 0;
    /// Holds its coin counter at the old value until the first flying coin lands.
    virtual void fnSetCoinLock() = 0;
    /// The flight of coin icons to its counter; an empty icon is the coin.
    virtual void fnPlayCoinFly(const std::string& icon, int count, bool bonus, int extra) = 0;
    /// Its roulette button, offered when a stage starts.
    virtual void fnRouleteBtnShow(bool show) = 0;
    /// Whether the roulette button stands offered, which a rebuild keeps.
    virtual bool isRouletteOffered() const = 0;
    /// The hands that blink on the help button.
    virtual void fnHelpHandAction(bool show) = 0;
    /// The caption over a tutorial board by its code, 0 for none; the code is kept over rebuilds.
    virtual void Tutorial_LB_setting(int code) = 0;
    virtual int getTutorialIndex() const = 0;
    /// The line of text that a tutorial writes under its caption.
    virtual void fnTutorialTextInit() = 0;
    virtual void fnSetStringTutorialText(const std::string& text) = 0;
    virtual void fnTutorialTextDestroy() = 0;
    virtual void fnLevelUpImgVisible(bool show) = 0;
    virtual void fnAlbumIndicatorVisible() = 0;
    /// The album button, once the cloud data arrived.
    virtual void fnAlbumActivate() = 0;
    /// Its back and home buttons, which the back key presses on the selection screens and in a stage.
    virtual void fnStepBack() = 0;
    virtual void fnGoHome() = 0;
    /// The height of its progress bar's background; 0 without one.
    virtual float fnProgressBackImagePosY() const = 0;
};

} // namespace lumidor
