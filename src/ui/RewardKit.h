// What every reward popup shares: the coin grant, the video request, the hint for the running game, the board shown
// again, and the gift box's wobble, opening and glow.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace lumidor {

class Node;
class Sprite;

/// The coins of one grant: the base and the extra that a running event adds.
struct CoinGrant {
    int base = 0;
    int bonus = 0;
    int total() const { return base + bonus; }
};

/// True while an event runs that changes rewards.
bool rewardEventRuns();
/// Adds the coins to the save and stores them before any popup shows them; with the event bonus, the running event's
/// share of the base comes on top.
CoinGrant grantCoins(int base, bool withEventBonus);

/// Asks for a rewarded video for the place (0 for none) when one is ready and answers true; otherwise tells the player
/// that none can be shown, with the button to the Wi-Fi settings, and answers false. Through the ask box's watch
/// handler unless direct.
bool requestRewardVideo(int place, bool direct = false);

/// Tells the player that no video can be shown now, with the button to the Wi-Fi settings.
void tellNoVideoReady();

/// One hint of the running game at the cost, charged by the game's own hint; nothing without a running game.
void giveRunningGameHint(int cost);
/// Shows the running game's board again after a reward screen hid it.
void showRunningBoard();

/// The gift box's lid: a shake and a hop, as it waits to be opened.
Action giftLidShake();
/// The lid flying off to the upper left; the node's anchor and place are set first, from the lid's own size.
void openGiftLid(Sprite& lid, Vec2 hinge);
/// The glow rising from an opened box; flat under the paper skin, which has no halos.
void lightGiftBox(Sprite& light);
/// The opened box's glow breathing, forever.
Action giftLightBreath();
/// Turns a node by +a, -2a and +a, then rests: how event marks wobble.
Action markWobble(float degrees, float rest);

} // namespace lumidor
