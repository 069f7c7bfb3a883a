/*
 * Turns sound names into paths and passes these to the output, if there is one, with pitch and
 * gain brought into range.
 */
#include "engine/audio/Audio.h"

#include "engine/Services.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace lumidor {
namespace {

// A device refuses a pitch of zero or below.
constexpr float kLowestPitch = 0.01F;

} // namespace

void Audio::preloadEffect(const std::string& file) {
    if (const auto& path = resolve(file); m_pOutput && !path.empty()) m_pOutput->preload(path);
}

void Audio::playEffect(const std::string& file, float pitch, float gain) {
    if (const auto& path = resolve(file); m_pOutput && !path.empty() && !m_paused)
        m_pOutput->play(path, std::max(pitch, kLowestPitch), std::max(gain, 0.0F) * m_volume);
}

void Audio::setEffectsVolume(float volume) {
    m_volume = std::clamp(volume, 0.0F, 1.0F);
}

void Audio::setPaused(bool paused) {
    // Kept here as well as passed on, so that playEffect can drop new sounds by itself.
    m_paused = paused;
    if (m_pOutput) m_pOutput->setPaused(paused);
}

const std::filesystem::path& Audio::resolve(const std::string& file) {
    // An empty path is kept too, so a missing file is looked up once. Later insertions leave the
    // returned reference valid.
    const auto [entry, firstUse] = m_paths.try_emplace(file);
    if (firstUse) {
        entry->second = files().fullPath(file);
        if (entry->second.empty()) logError("missing sound {}", file);
    }
    return entry->second;
}

} // namespace lumidor
