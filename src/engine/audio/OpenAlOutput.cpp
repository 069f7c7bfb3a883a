#include "engine/audio/OpenAlOutput.h"

#include "engine/base/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <SDL_audio.h>
#include <SDL_loadso.h>
#include <SDL_stdinc.h>

#include <array>
#include <cstdarg>
#include <cstdio>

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

/// The sound system's own reporter, as its library declares it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

void alsaLineToDebugLog(const char* file, int line, const char* function, int /*error*/, const char* format, ...) {
    std::array<char, 512> text{};
    va_list values;
    va_start(values, format);
    std::vsnprintf(text.data(), text.size(), format, values);
    va_end(values);
    logDebug("sound system: {}:{} ({}) {}", file ? file : "", line, function ? function : "", text.data());
}

/// Without a sound card the sound libraries print a dozen lines of their own on the terminal; the game says it in one.
/// Theirs are kept for the debug log (LUMIDOR_LOG=debug).
void quietenSoundLibraries() {
    // Read by OpenAL at its first call; a level the player has set is kept.
    if (!logEnabled(LogLevel::Debug)) SDL_setenv("ALSOFT_LOGLEVEL", "0", 0);
    // ALSA is loaded by OpenAL on demand, so it is loaded here first and stays loaded: the library is shared, and
    // its reporter is ours from now on.
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa) return;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto* setHandler = reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler")))
        setHandler(alsaLineToDebugLog);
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
    quietenSoundLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr)
        return std::make_unique<OpenAlOutput>(device, context);

    if (device) alcCloseDevice(device);
    logWarning("no sound device: playing silently");
    return nullptr;
}

} // namespace lumidor
