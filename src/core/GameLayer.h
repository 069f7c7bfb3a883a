// What every game that the game host runs offers it: build, leave, replay, the solved test, hint, undo, the clear
// effect and the touches it forwards. The end of a stage is the host's.
#pragma once

#include "core/StageClear.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <vector>

namespace lumidor {

class Texture;

class GameLayer : public Layer, public HintBoard {
public:
    /// Builds the board and the selected stage; called once, right after construction.
    virtual void fnInit() = 0;
    /// Removes the board and forgets the stage's records; called before the layer leaves the host.
    virtual void fnDestroy() = 0;
    /// Rebuilds the running stage on the same object, showing the hints already bought again for nothing. The host
    /// never asks it of a solved board.
    virtual void fnRestart() = 0;
    /// The rules' answer, true from the step that solves the board on; the host asks it after every step and
    /// records the clear at once.
    virtual bool fnIsSolved() const = 0;
    /// True on the game's tutorial stages.
    virtual bool fnIsTutorial() const = 0;
    /// The game's own clear effect, which the host starts once the clear is recorded. The effect gives the host
    /// its cues: the clear action, and the board that leaves for the result screen.
    virtual void playClearEffect(ClearCues& cues) = 0;
    /// Shows the board again after a reward screen hid it.
    virtual void fnGameVisible() = 0;
    /// Whether the HUD's undo button applies to this game, and the undo itself.
    virtual bool hasUndo() const { return false; }
    virtual void fnUndo() {}
    virtual void fnChangeLanguage() {}
    virtual void fnSkinChange() {}
    /// Restarts the tutorial hand of a tutorial stage after the texts were rebuilt.
    virtual void fnTutorialAction() {}
    /// Asked again for a board that is not filled: the game's own hint animation instead of the notice.
    virtual void fnNotAllFillActionStart() {}
    /// Adds the pictures that a next stage of the game may show beyond those on the board, so that they are kept
    /// with the board's when it is taken down.
    virtual void keepForNextStage(std::vector<std::shared_ptr<Texture>>& /*pictures*/) const {}
};

} // namespace lumidor
