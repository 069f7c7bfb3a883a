#include "present/TextFormat.h"

#include <algorithm>
#include <array>
#include <vector>

namespace lumidor {
namespace {

constexpr char kMark = '%';

/// The values of one kind of placeholder, taken in turn.
struct Queue {
    char placeholder;
    std::vector<std::string_view> values;
    std::size_t next = 0;
};

} // namespace

std::string formatTextWith(const TextValue& text, std::initializer_list<TextValue> values) {
    // One queue a kind, so that a language may put the number before the name or after it.
    std::array queues{Queue{'d', {}}, Queue{'s', {}}};
    for (const TextValue& value : values)
        for (Queue& queue : queues)
            if (queue.placeholder == value.placeholder) queue.values.push_back(value.text);

    const std::string_view source = text.text;
    std::string result;
    result.reserve(source.size());
    for (std::size_t at = 0; at < source.size(); ++at) {
        const char kind = source[at] == kMark && at + 1 < source.size() ? source[at + 1] : '\0';
        const auto queue = std::ranges::find(queues, kind, &Queue::placeholder);
        if (kind == kMark) {
            result += kMark;
            ++at;
        } else if (queue != queues.end() && queue->next < queue->values.size()) {
            result += queue->values[queue->next++];
            ++at;
        } else {
            result += source[at];
        }
    }
    return result;
}

} // namespace lumidor
