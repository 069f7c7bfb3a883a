// Short sound effects made from recipes: notes of one key and soft noise, each shaped by an envelope.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumidor {

constexpr int kSampleRate = 44100;

/// The key every recipe is written in: its tonic, in hertz, from a file that says "tonic=FREQUENCY".
double readTonic(const std::filesystem::path& keyFile);

/// One voice of a recipe line, resolved to hertz and seconds.
struct Voice {
    enum class Kind { Sine, Triangle, Bell, Noise };
    Kind kind = Kind::Sine;
    double at = 0;
    double hold = 0;
    double frequency = 0;
    double gain = 0.3;
    double attack = 0.005;
    /// The time in which the level falls to a third while it is held; 0 keeps it.
    double decay = 0;
    double release = 0.05;
    /// For noise: the corner of its low-pass filter, in hertz.
    double cutoff = 4000;
};

/// Each line: "tone" or "noise", then name=value pairs. Errors name the line.
std::vector<Voice> parseRecipe(std::string_view text, double tonic, const std::filesystem::path& source);

/// Samples between -1 and 1, at the sample rate, ending in a little silence.
std::vector<float> synthesise(const std::vector<Voice>& voices);

/// 16-bit mono. A sound whose peak would reach full scale is an error, not a clipped file.
std::string encodeWav(const std::vector<float>& samples, const std::filesystem::path& source);

} // namespace lumidor
