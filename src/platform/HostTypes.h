// The classes of the Java host and the values that pass between it and the game.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace lumidor {

enum class HostClass { Activity, Helper, SaveGame, Promobridge, GlView };

/// An argument or an answer. The empty state is a null string, or the answer of a method that returns nothing.
using HostValue = std::variant<std::monostate, bool, int, float, std::string>;
using HostArguments = std::span<const HostValue>;

/// A string from the host, which may be null.
using HostText = std::optional<std::string>;

/// A static method of a host class, whichever side implements it.
struct HostMethod {
    HostClass hostClass;
    std::string_view name;
    /// In JNI's notation.
    std::string_view signature;
};

namespace detail {

template <class T>
inline constexpr std::string_view kTypeCode = "Ljava/lang/String;";
template <>
inline constexpr std::string_view kTypeCode<void> = "V";
template <>
inline constexpr std::string_view kTypeCode<bool> = "Z";
template <>
inline constexpr std::string_view kTypeCode<int> = "I";
template <>
inline constexpr std::string_view kTypeCode<float> = "F";

template <class Result, class... Parameters>
inline constexpr auto kSignatureLetters = [] {
    std::array<char, (kTypeCode<Parameters>.size() + ... + 2) + kTypeCode<Result>.size()> letters{};
    auto next = letters.begin();
    for (const auto part :
         std::initializer_list<std::string_view>{"(", kTypeCode<Parameters>..., ")", kTypeCode<Result>})
        for (const char letter : part) *next++ = letter;
    return letters;
}();

} // namespace detail

/// The JNI signature of a method with these C++ types. Any type but void, bool, int and float stands for a string.
template <class Result, class... Parameters>
inline constexpr std::string_view kJniSignature{detail::kSignatureLetters<Result, Parameters...>.data(),
                                                detail::kSignatureLetters<Result, Parameters...>.size()};

} // namespace lumidor
