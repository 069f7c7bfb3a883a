#include "present/GameSound.h"

#include "engine/Director.h"
#include "engine/base/Log.h"

namespace lumidor {
namespace {

// A major scale twice and then the octave; the second time round it is played on a file an octave higher.
constexpr std::array kPitches{1.0F,  1.12F, 1.26F, 1.33F, 1.5F,  1.67F, 1.88F, 1.0F,
                              1.12F, 1.26F, 1.33F, 1.5F,  1.67F, 1.88F, 2.0F};
constexpr int kFirstHighStep = 8;
constexpr const char* kHighLineSound = "Sound/foward2.wav";

void play(const std::string& file, int pitchIndex) {
    pitchIndex = std::clamp(pitchIndex, 0, static_cast<int>(kPitches.size()) - 1);
    logDebug("### sound fnPlaySoundEffect end {} ###", pitchIndex);
    director().audio().setEffectsVolume(1);
    director().audio().playEffect(file, kPitches[pitchIndex]);
    logDebug("### sound fnPlaySoundEffect end ###");
}

} // namespace

std::unique_ptr<GameSound> GameSound::sm_pSound;

GameSound* GameSound::getShareGameSound() {
    return sharedInstance(sm_pSound);
}

void GameSound::fnPlaySoundEffect(const std::string& file, int step) const {
    const Situation now = m_situation();
    if (now.soundOff) return;
    if (file != kLineSound) return play(file, step);
    // The other games answer a join with the bulb's sound, as it is, at the volume it has.
    if (now.game != VUVERIDUR && now.game != PIPE) return director().audio().playEffect(kBulbSound);
    play(step >= kFirstHighStep ? kHighLineSound : kLineSound, step - 1);
}

} // namespace lumidor
