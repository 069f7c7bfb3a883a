#include "engine/audio/OpenAlOutput.h"

#include "engine/base/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <SDL_audio.h>

#include <array>

namespace lumidor {
namespace {

constexpr int kVoices = 24;

ALuint loadBuffer(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    ALuint buffer = 0;
    if (SDL_LoadWAV(file.c_str(), &format, &samples, &length) && format.format == AUDIO_S16LSB &&
        format.channels <= 2) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
                     static_cast<ALsizei>(length), format.freq);
    } else {
        logError("{} is not a 16-bit WAV file", file.string());
    }
    SDL_FreeWAV(samples);
    return buffer;
}

ALint stateOf(ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

class OpenAlOutput final : public AudioOutput {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context) : m_pDevice(device), m_pContext(context) {
        alcMakeContextCurrent(context);
        alGenSources(kVoices, m_voices.data());
    }

    ~OpenAlOutput() override {
        alDeleteSources(kVoices, m_voices.data());
        for (const auto& [file, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_pContext);
        alcCloseDevice(m_pDevice);
    }

    void preload(const std::filesystem::path& file) override {
        if (!m_buffers.contains(file)) m_buffers[file] = loadBuffer(file);
    }

    void play(const std::filesystem::path& file, float pitch, float gain) override {
        preload(file);
        // The voices take turns, so the one taken has been playing the longest.
        const ALuint voice = m_voices[m_plays++ % kVoices];
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(m_buffers[file]));
        alSourcef(voice, AL_PITCH, pitch);
        alSourcef(voice, AL_GAIN, gain);
        alSourcePlay(voice);
    }

    void setPaused(bool paused) override {
        for (const ALuint voice : m_voices) {
            if (paused)
                alSourcePause(voice);
            else if (stateOf(voice) == AL_PAUSED)
                alSourcePlay(voice);
        }
    }

private:
    ALCdevice* m_pDevice;
    ALCcontext* m_pContext;
    std::array<ALuint, kVoices> m_voices{};
    std::map<std::filesystem::path, ALuint> m_buffers;
    unsigned m_plays = 0;
};

} // namespace

std::unique_ptr<AudioOutput> openSoundDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr)
        return std::make_unique<OpenAlOutput>(device, context);

    if (device) alcCloseDevice(device);
    logInfo("no sound device; the game stays silent");
    return nullptr;
}

} // namespace lumidor
