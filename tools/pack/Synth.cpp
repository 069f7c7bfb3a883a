/*
 * Turns recipe text into the bytes of a WAV file. readTonic gives the key, parseRecipe uses it to
 * make each line a Voice in hertz and seconds, synthesise adds the voices into one buffer, and
 * encodeWav checks the peak and writes 16-bit samples. parseVoice sets limits on which the later
 * steps rely, such as an attack and a release above zero, by which envelope divides.
 */
#include "Synth.h"

#include "PackError.h"
#include "data/TextParse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

namespace lumidor {
namespace {

// Ramps shorter than these are heard as clicks.
constexpr double kShortestAttack = 0.002;
constexpr double kShortestRelease = 0.005;
// Silence after the last voice, in seconds: 441 samples.
constexpr double kTail = 0.01;
constexpr double kLongestSound = 10;
constexpr std::array kMajorSteps{0, 2, 4, 5, 7, 9, 11};
constexpr int kDegreesPerOctave = 7;

/// Degree 1 is the tonic, 8 the tonic an octave up, 0 the seventh below it.
double degreeFrequency(int degree, double tonic) {
    const int fromTonic = degree - 1;
    // Rounds down for negative distances as well, so that step stays between 0 and 6. Degree 0 is
    // -1 from the tonic: octave -1, step 6, hence 11 semitones up from the lower tonic. Plain
    // division would give octave 0 and index the table with -1.
    const int octave = fromTonic >= 0 ? fromTonic / kDegreesPerOctave : -((-fromTonic + 6) / kDegreesPerOctave);
    const int step = fromTonic - octave * kDegreesPerOctave;
    return tonic * std::pow(2.0, octave + kMajorSteps[step] / 12.0);
}

// The whole text must be the number: after 12x the stream has not reached its end, so it is
// refused, as is an empty text.
double number(std::string_view text, std::string_view name, const std::filesystem::path& source, int line) {
    double value = 0;
    std::istringstream in{std::string(text)};
    if (!(in >> value) || !in.eof() || !std::isfinite(value))
        throw PackError(source, "line {}: {}={} is not a number", line, name, text);
    return value;
}

Voice::Kind waveOf(std::string_view name, const std::filesystem::path& source, int line) {
    if (name == "sine") return Voice::Kind::Sine;
    if (name == "triangle") return Voice::Kind::Triangle;
    if (name == "bell") return Voice::Kind::Bell;
    throw PackError(source, "line {}: no wave is called \"{}\" (sine, triangle, bell)", line, name);
}

Voice parseVoice(std::istringstream& words, bool noise, double tonic, const std::filesystem::path& source, int line) {
    Voice voice;
    voice.kind = noise ? Voice::Kind::Noise : Voice::Kind::Sine;
    bool hasNote = false;
    bool hasLength = false;
    for (std::string word; words >> word;) {
        const auto equals = word.find('=');
        if (equals == std::string::npos) throw PackError(source, "line {}: \"{}\" is not name=value", line, word);
        const std::string_view name = std::string_view(word).substr(0, equals);
        const std::string_view text = std::string_view(word).substr(equals + 1);
        // Converted only when called, because the text of wave= is a word and not a number.
        const auto value = [&] { return number(text, name, source, line); };
        if (name == "at")
            voice.at = value();
        else if (name == "for")
            voice.hold = value(), hasLength = true;
        else if (name == "gain")
            voice.gain = value();
        else if (name == "attack")
            voice.attack = value();
        else if (name == "decay")
            voice.decay = value();
        else if (name == "release")
            voice.release = value();
        else if (name == "cutoff" && noise)
            voice.cutoff = value();
        else if (name == "note" && !noise) {
            const double degree = value();
            if (degree != std::floor(degree) || std::abs(degree) > 4 * kDegreesPerOctave)
                throw PackError(source, "line {}: note={} is not a degree of the scale", line, text);
            voice.frequency = degreeFrequency(static_cast<int>(degree), tonic);
            hasNote = true;
        } else if (name == "wave" && !noise)
            voice.kind = waveOf(text, source, line);
        else
            throw PackError(source, "line {}: a {} has no \"{}\"", line, noise ? "noise" : "tone", name);
    }
    if (!hasLength) throw PackError(source, "line {}: for= is missing", line);
    if (!noise && !hasNote) throw PackError(source, "line {}: note= is missing", line);
    // Zero is allowed for gain and for decay, where it means no fall, but not for hold or cutoff.
    if (voice.at < 0 || voice.hold <= 0 || voice.gain < 0 || voice.decay < 0 || voice.cutoff <= 0 ||
        voice.at + voice.hold + voice.release > kLongestSound)
        throw PackError(source, "line {}: times and levels must be positive, and a sound short", line);
    // envelope divides by both, so attack=0 becomes 0.002 rather than a division by zero.
    voice.attack = std::max(voice.attack, kShortestAttack);
    voice.release = std::max(voice.release, kShortestRelease);
    return voice;
}

/// Rises from 0 to 1 without a corner at either end.
double smoothStep(double t) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0));
}

// hold counts from the voice's start and includes the attack. With hold 0.1 and release 0.05, the
// release is half done at 0.125 s and the level is 0 from 0.15 s. The three factors are
// multiplied, so a release that begins during the attack makes no jump.
double envelope(const Voice& v, double t) {
    const double rise = smoothStep(t / v.attack);
    const double fall = v.decay > 0 ? std::exp(-std::max(0.0, t - v.attack) / v.decay) : 1.0;
    const double end = 1.0 - smoothStep((t - v.hold) / v.release);
    return rise * fall * end;
}

// phase is in turns. The triangle gives 1 at 0, 0 at 0.25 and -1 at 0.5. The bell is divided by
// 1.4, the sum of its partials' levels, to stay within 1. Noise is made in synthesise and does not
// come here.
double wave(Voice::Kind kind, double phase) {
    const double turn = 2 * std::numbers::pi * phase;
    switch (kind) {
    case Voice::Kind::Triangle: return 1 - 4 * std::abs(phase - std::floor(phase + 0.5));
    // A soft glass bell: the octave and twelfth above, quietly.
    case Voice::Kind::Bell: return (std::sin(turn) + 0.3 * std::sin(2 * turn) + 0.1 * std::sin(3 * turn)) / 1.4;
    default: return std::sin(turn);
    }
}

} // namespace

// The first line that starts with tonic= decides; later ones are not read.
double readTonic(const std::filesystem::path& keyFile) {
    std::istringstream text(readInput(keyFile));
    for (std::string line; std::getline(text, line);) {
        line = line.substr(0, line.find('#'));
        if (line.starts_with("tonic=")) {
            const double tonic = number(std::string_view(line).substr(6), "tonic", keyFile, 1);
            if (tonic < 20 || tonic > 4000) throw PackError(keyFile, "a tonic of {} Hz cannot be heard well", tonic);
            return tonic;
        }
    }
    throw PackError(keyFile, "says no tonic=FREQUENCY");
}

std::vector<Voice> parseRecipe(std::string_view text, double tonic, const std::filesystem::path& source) {
    std::istringstream lines{std::string(text)};
    std::vector<Voice> voices;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines are counted too, so errors give the line as an editor shows it.
        ++number;
        std::istringstream words(line.substr(0, line.find('#')));
        std::string kind;
        if (!(words >> kind)) continue;
        if (kind != "tone" && kind != "noise")
            throw PackError(source, "line {}: \"{}\" is neither tone nor noise", number, kind);
        voices.push_back(parseVoice(words, kind == "noise", tonic, source, number));
    }
    if (voices.empty()) throw PackError(source, "makes no sound");
    return voices;
}

std::vector<float> synthesise(const std::vector<Voice>& voices) {
    double length = 0;
    for (const Voice& v : voices) length = std::max(length, v.at + v.hold + v.release);
    std::vector<double> mix(static_cast<std::size_t>(std::ceil((length + kTail) * kSampleRate)), 0.0);

    // Fixed seeds, so that every build writes the same file.
    std::mt19937 random(1);
    // One generator runs on through the voices, so two noise lines differ, and adding one changes
    // the noise after it.
    for (const Voice& v : voices) {
        std::uniform_real_distribution<double> white(-1, 1);
        // One-pole low-pass: each sample moves this share of the way to the new random value. A
        // cutoff of 4000 Hz gives about 0.43; higher ones come nearer to 1 and let more through.
        const double smoothing = 1 - std::exp(-2 * std::numbers::pi * v.cutoff / kSampleRate);
        double filtered = 0;
        const auto first = static_cast<std::size_t>(std::lround(v.at * kSampleRate));
        const auto count = static_cast<std::size_t>(std::ceil((v.hold + v.release) * kSampleRate));
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
            // Time runs from the voice's own start, so phase and envelope begin at 0 wherever it
            // lies in the mix.
            const double t = static_cast<double>(i) / kSampleRate;
            double sample = 0;
            if (v.kind == Voice::Kind::Noise)
                sample = filtered += smoothing * (white(random) - filtered);
            else
                sample = wave(v.kind, v.frequency * t);
            mix[first + i] += v.gain * envelope(v, t) * sample;
        }
    }
    return {mix.begin(), mix.end()};
}

std::string encodeWav(const std::vector<float>& samples, const std::filesystem::path& source) {
    float peak = 0;
    for (const float s : samples) peak = std::max(peak, std::abs(s));
    // Also guards the conversion below: with the peak under 1, a sample times 32767 fits 16 bits.
    if (peak >= 1) throw PackError(source, "would clip: its peak is {:.2f}; lower the gains", peak);

    constexpr int kBytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::string out;
    const auto put = [&out](std::uint32_t value, int bytes) {
        // Lowest byte first, as WAV requires: 44100 is 0xAC44 and becomes 44 AC 00 00.
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    out += "RIFF";
    // The RIFF size leaves out the first 8 bytes of the 44-byte header.
    put(36 + dataSize, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(kSampleRate, 4);
    put(kSampleRate * kBytesPerSample, 4);
    put(kBytesPerSample, 2);
    put(8 * kBytesPerSample, 2);
    out += "data";
    put(dataSize, 4);
    for (const float s : samples) put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767))), 2);
    return out;
}

} // namespace lumidor
