/*
 * Finds a native by name, checks the arguments against its JNI signature and delivers them to the
 * listener on the engine's thread. Calls written as text are first converted by the same signature
 * and then take the same path.
 */
#include "platform/Natives.h"

#include "engine/Services.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace lumidor {
namespace {

enum class Parameter { Number, Text };

const Native* findNative(std::string_view name) {
    // The class is ignored and the first match wins; both RewardTypeCall entries deliver to the
    // same operation.
    const auto found = std::ranges::find(kNatives, name, &Native::name);
    return found == kNatives.end() ? nullptr : &*found;
}

// Stops at the ")" so that a result is not taken for a parameter: "()I" gives none, "(I)V" gives
// one number.
std::vector<Parameter> parametersOf(const Native& native) {
    std::vector<Parameter> parameters;
    // Natives take only numbers and strings, and a string's code holds no "I" and ends with the only ";".
    for (const char letter : native.signature.substr(0, native.signature.find(')'))) {
        if (letter == 'I') parameters.push_back(Parameter::Number);
        if (letter == ';') parameters.push_back(Parameter::Text);
    }
    return parameters;
}

bool fits(Parameter parameter, const HostValue& value) {
    if (parameter == Parameter::Number) return std::holds_alternative<int>(value);
    return std::holds_alternative<std::string>(value) || std::holds_alternative<std::monostate>(value);
}

/// A word that is no number stays a string, which then does not fit.
HostValue fromText(Parameter parameter, const std::string& word) {
    if (parameter == Parameter::Text) return word == "null" ? HostValue() : HostValue(word);
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up: "12x" reads 12 but stops at the x, so it stays a string.
    return error == std::errc() && end == word.data() + word.size() ? HostValue(number) : HostValue(word);
}

std::string usageOf(const Native& native) {
    std::string usage(native.name);
    for (const auto parameter : parametersOf(native)) usage += parameter == Parameter::Number ? " NUMBER" : " TEXT";
    return usage;
}

} // namespace

int getAllDataSize() {
    return static_cast<int>(storedStringFromAnyThread("AllDataSave").size());
}

bool callNative(std::string_view name, std::vector<HostValue> arguments) {
    const Native* native = findNative(name);
    // A wrong number of arguments fails here too. The check must come before delivery, where
    // std::get throws on a wrong type.
    if (!native || !std::ranges::equal(parametersOf(*native), arguments, fits)) return false;
    // Natives without an operation still count as called once their arguments fit.
    if (!native->deliver) return true;

    // The work owns its arguments because it may run after this call has returned. The listener is
    // looked up only then, so one removed in the meantime is not used.
    auto work = [native, copies = std::move(arguments)] {
        if (HostListener* listener = installedHostListener()) native->deliver(*listener, copies);
    };
    if (onEngineThread())
        work();
    else
        postToEngineThread(std::move(work));
    return true;
}

NativeReply callNativeFromText(std::string_view name, std::span<const std::string> words) {
    const Native* native = findNative(name);
    if (!native) return {fmt::format("there is no native method \"{}\"", name)};

    const auto parameters = parametersOf(*native);
    std::vector<HostValue> arguments;
    // Surplus words are kept as text so that callNative sees the wrong count and refuses.
    for (std::size_t i = 0; i < words.size(); ++i)
        arguments.push_back(fromText(i < parameters.size() ? parameters[i] : Parameter::Text, words[i]));
    if (!callNative(name, std::move(arguments)))
        return {fmt::format("wrong arguments; expected: {}", usageOf(*native))};
    return {.answer = name == kGetAllDataSize.name ? std::optional(getAllDataSize()) : std::nullopt};
}

} // namespace lumidor
