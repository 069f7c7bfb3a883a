// What every game that the game host runs offers it: build, leave, replay, hint, undo and the touches it forwards.
#pragma once

#include "engine/scene/Layer.h"

#include <memory>
#include <vector>

namespace lumidor {

class Texture;

class GameLayer : public Layer {
public:
    /// Builds the board and the selected stage; called once, right after construction.
    virtual void fnInit() = 0;
    /// Removes the board and forgets the stage's records; called before the layer leaves the host.
    virtual void fnDestroy() = 0;
    /// Rebuilds the running stage on the same object, keeping the hints already bought.
    virtual void fnRestart() = 0;
    /// True from the move that solves the board on; the HUD's stage buttons then do nothing.
    virtual bool fnIsSolved() const { return false; }
    /// True on the game's tutorial stages.
    virtual bool fnIsTutorial() const = 0;
    /// Gives a hint for the cost in coins, charging it through the shared hint sequence.
    virtual void fnHint(int cost) = 0;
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
