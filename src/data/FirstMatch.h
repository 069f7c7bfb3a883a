// The lookups of the data classes: the first record that matches, in file order, or null.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>

namespace lumidor {

template <class Records, class Value, class Projection>
auto* firstWith(Records& records, const Value& value, Projection projection) {
    const auto found = std::ranges::find(records, value, projection);
    return found == std::ranges::end(records) ? nullptr : std::addressof(*found);
}

template <class Records, class Test>
auto* firstWhere(Records& records, Test test) {
    const auto found = std::ranges::find_if(records, test);
    return found == std::ranges::end(records) ? nullptr : std::addressof(*found);
}

} // namespace lumidor
