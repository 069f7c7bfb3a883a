// Plays sound effects unless the player has switched them off, and gives the line games their rising scale.
#pragma once

#include "data/GameTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace lumidor {

constexpr const char* kButtonSound = "Sound/Button.wav";
constexpr const char* kBulbSound = "Sound/Bulb.wav";
constexpr const char* kWinSound = "Sound/Win.wav";
constexpr const char* kLineSound = "Sound/Foward.WAV";

class GameSound {
public:
    /// What the sound depends on; the game manager knows it.
    struct Situation {
        bool soundOff = false;
        EN_GAME_NAME game = NO_GAME;
    };

    static GameSound* getShareGameSound();

    void setSituationSource(std::function<Situation()> source) { m_situation = std::move(source); }

    /// With the line sound, the step counts the joins from 1.
    void fnPlaySoundEffect(const std::string& file, int step = 0) const;

private:
    static std::unique_ptr<GameSound> sm_pSound;

    std::function<Situation()> m_situation = [] { return Situation{}; };
};

} // namespace lumidor
