// Sound effects.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace lumidor {

/// Where the sound goes: a device, or a recorder in the tests.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void preload(const std::filesystem::path& file) = 0;
    virtual void play(const std::filesystem::path& file, float pitch, float gain) = 0;
    virtual void setPaused(bool paused) = 0;
};

class Audio {
public:
    /// Without an output there is silence.
    explicit Audio(std::unique_ptr<AudioOutput> output) : m_pOutput(std::move(output)) {}

    void preloadEffect(const std::string& file);
    /// Effects overlap. A missing file is silent and is logged once. While paused, nothing new is played.
    void playEffect(const std::string& file, float pitch = 1, float gain = 1);
    /// From 0 to 1; more counts as 1.
    void setEffectsVolume(float volume);
    void pauseAll() { setPaused(true); }
    void resumeAll() { setPaused(false); }

private:
    const std::filesystem::path& resolve(const std::string& file);
    void setPaused(bool paused);

    std::unique_ptr<AudioOutput> m_pOutput;
    std::map<std::string, std::filesystem::path> m_paths;
    float m_volume = 1;
    bool m_paused = false;
};

} // namespace lumidor
