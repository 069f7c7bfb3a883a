// The one interface through which the game calls its host. All of it belongs to the engine's thread.
#pragma once

#include "platform/HostMethods.h"

#include <type_traits>

namespace lumidor {

class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    /// An installed host uninstalls itself.
    virtual ~Host();

    /// The method's answer; nothing when the host lacks the method or it failed.
    virtual std::optional<HostValue> call(const HostMethod& method, HostArguments arguments) = 0;
};

/// Sends all later calls to this host. While there is none, every method is missing.
void installHost(Host* host);

namespace detail {

std::optional<HostValue> callInstalledHost(const HostMethod& method, HostArguments arguments);

template <class... Parameters>
std::array<HostValue, sizeof...(Parameters)> toHostValues(Parameters... arguments) {
    return {HostValue(std::conditional_t<std::is_arithmetic_v<Parameters>, Parameters, std::string>(arguments))...};
}

} // namespace detail

/// `callHost(host_method::ShowADs, 7)`. False when the host lacks the method.
template <class... Parameters>
bool callHost(const TypedHostMethod<void(Parameters...)>& method, std::type_identity_t<Parameters>... arguments) {
    return detail::callInstalledHost(method, detail::toHostValues(arguments...)).has_value();
}

/// `askHost(host_method::GetIsGoogleLogin).value_or(false)`. Nothing when the host lacks the method.
template <class Result, class... Parameters>
[[nodiscard]] std::optional<Result> askHost(const TypedHostMethod<Result(Parameters...)>& method,
                                            std::type_identity_t<Parameters>... arguments) {
    const auto answer = detail::callInstalledHost(method, detail::toHostValues(arguments...));
    const Result* result = answer ? std::get_if<Result>(&*answer) : nullptr;
    return result ? std::optional(*result) : std::nullopt;
}

} // namespace lumidor
