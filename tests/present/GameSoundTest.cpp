/*
 * Checks which file and pitch a sound effect ends up with for a game, a step and the sound switch.
 * The fixture hands GameSound a function that reads its situation field, a test changes that
 * field, and the recorder inside HeadlessEngine tells what was played. Nothing is decoded, so
 * empty files will do as sounds.
 */
#include "present/GameSound.h"
#include "HeadlessEngine.h"

#include <gmock/gmock.h>

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameSoundTest : public testing::Test {
protected:
    GameSoundTest() {
        for (const char* file : {kLineSound, "Sound/foward2.wav", kBulbSound, kButtonSound}) m_engine.write(file, "");
        // The function captures the fixture and reads the field anew whenever it is called, so
        // playing() can change the game after this line.
        sound().setSituationSource([this] { return situation; });
    }

    static GameSound& sound() { return *GameSound::getShareGameSound(); }
    /// What one call plays.
    std::vector<PlayedSound> playing(EN_GAME_NAME game, const char* file, int step) {
        situation.game = game;
        sound().fnPlaySoundEffect(file, step);
        return m_engine.takePlayed();
    }

    HeadlessEngine m_engine;
    GameSound::Situation situation;
};

TEST_F(GameSoundTest, LineGamesClimbTheScaleAndTheOthersRingTheBulb) {
    const struct {
        EN_GAME_NAME game;
        int step;
        PlayedSound played;
    } cases[] = {
        {VUVERIDUR, 0, {kLineSound, 1.0F, 1}},
        {VUVERIDUR, 1, {kLineSound, 1.0F, 1}},
        {VUVERIDUR, 3, {kLineSound, 1.26F, 1}},
        {PIPE, 7, {kLineSound, 1.88F, 1}},
        {PIPE, 8, {"Sound/foward2.wav", 1.0F, 1}},
        {VUVERIDUR, 8, {"Sound/foward2.wav", 1.0F, 1}},
        {VUVERIDUR, 9, {"Sound/foward2.wav", 1.12F, 1}},
        {VUVERIDUR, 15, {"Sound/foward2.wav", 2.0F, 1}},
        {VUVERIDUR, 20, {"Sound/foward2.wav", 2.0F, 1}},
        {ONELINE, 5, {kBulbSound, 1.0F, 1}},
        {NO_GAME, 9, {kBulbSound, 1.0F, 1}},
    };
    // Steps 1 to 7 raise the first file's pitch, step 8 starts again at 1.0 on the second file,
    // step 15 reaches 2.0 and step 20 stays there. Pitches are compared with ==, so 1.26F must be
    // that very float.
    for (const auto& [game, step, played] : cases)
        EXPECT_THAT(playing(game, kLineSound, step), ElementsAre(played)) << game << " step " << step;
    EXPECT_THAT(playing(PIPE, kButtonSound, 0), ElementsAre(PlayedSound{kButtonSound, 1.0F, 1}));
}

TEST_F(GameSoundTest, StaysSilentWhileSoundIsOff) {
    situation.soundOff = true;
    EXPECT_THAT(playing(VUVERIDUR, kLineSound, 3), IsEmpty());
    EXPECT_THAT(playing(ONELINE, kLineSound, 3), IsEmpty());
    EXPECT_THAT(playing(ONELINE, kButtonSound, 0), IsEmpty());
}

} // namespace
} // namespace lumidor
