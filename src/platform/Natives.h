// The native methods through which the host calls the game, and their hand-over to the engine's thread.
#pragma once

#include "platform/HostListener.h"

#include <utility>
#include <vector>

namespace lumidor {

struct Native : HostMethod {
    /// Null for a native that does nothing to the game. The arguments must fit the signature.
    void (*deliver)(HostListener&, HostArguments) = nullptr;
};

namespace detail {

inline void readArgument(const HostValue& value, int& number) {
    number = std::get<int>(value);
}

inline void readArgument(const HostValue& value, HostText& text) {
    if (const auto* given = std::get_if<std::string>(&value)) text = *given;
}

template <class T>
T argumentAs(const HostValue& value) {
    T argument{};
    readArgument(value, argument);
    return argument;
}

template <auto Operation>
struct NativeOf;

template <class... Parameters, void (HostListener::*Operation)(Parameters...)>
struct NativeOf<Operation> {
    static constexpr std::string_view kSignature = kJniSignature<void, Parameters...>;

    static void deliver(HostListener& listener, HostArguments arguments) {
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            (listener.*Operation)(argumentAs<std::decay_t<Parameters>>(arguments[Index])...);
        }
        (std::index_sequence_for<Parameters...>());
    }
};

template <auto Operation>
constexpr Native native(HostClass owner, std::string_view name) {
    return {{owner, name, NativeOf<Operation>::kSignature}, &NativeOf<Operation>::deliver};
}

} // namespace detail

/// The one native with an answer; see getAllDataSize.
inline constexpr Native kGetAllDataSize{{HostClass::Activity, "GetAllDataSize", kJniSignature<int>}};

inline constexpr std::array kNatives{
    kGetAllDataSize,
    detail::native<&HostListener::RewardTypeCall>(HostClass::Activity, "RewardTypeCall"),
    detail::native<&HostListener::RewardTypeCall>(HostClass::Promobridge, "RewardTypeCall"),
    detail::native<&HostListener::GoogleConnectedCall>(HostClass::Activity, "GoogleConnectedCall"),
    detail::native<&HostListener::GoogleDisConnectedCall>(HostClass::Activity, "GoogleDisConnectedCall"),
    detail::native<&HostListener::ResumeAdsLock>(HostClass::Activity, "ResumeAdsLock"),
    detail::native<&HostListener::ReciveAdId>(HostClass::Activity, "ReciveAdId"),
    Native{{HostClass::Activity, "ReciveAdIdforFirebase", kJniSignature<void, HostText, HostText>}},
    Native{{HostClass::SaveGame, "ReciveSaveGame", kJniSignature<void, HostText>}},
    detail::native<&HostListener::ReciveSaveGameVer2>(HostClass::SaveGame, "ReciveSaveGameVer2"),
    detail::native<&HostListener::fnResume>(HostClass::Activity, "fnResume"),
    detail::native<&HostListener::fnAchievementUnlock>(HostClass::Activity, "fnAchievementUnlock"),
    detail::native<&HostListener::BackKeyCall>(HostClass::GlView, "BackKeyCall"),
    detail::native<&HostListener::fnProgressStart>(HostClass::Activity, "fnProgressStart"),
    detail::native<&HostListener::fnProgressEnd>(HostClass::Activity, "fnProgressEnd"),
    detail::native<&HostListener::fnCurrentCountry>(HostClass::Activity, "fnCurrentCountry"),
    detail::native<&HostListener::fnPuzzleGameData>(HostClass::Activity, "fnPuzzleGameData"),
};

/// The length of the stored combined progress string. Answers at once on any thread.
int getAllDataSize();

/// `callNative("RewardTypeCall", {0})`. Runs at once on the engine's thread, and at the start of the next frame when
/// called from any other. False when there is no such native or the arguments do not fit it.
bool callNative(std::string_view name, std::vector<HostValue> arguments = {});

struct NativeReply {
    /// Why nothing was called; empty on success.
    std::string error;
    std::optional<int> answer;
};

/// The same with the arguments written out: numbers in decimal, and "null" for a null string.
NativeReply callNativeFromText(std::string_view name, std::span<const std::string> words);

} // namespace lumidor
