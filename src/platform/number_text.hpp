#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace quenbalo {

// The number that is the whole of `text` (no spaces, no sign other than '-'),
// or nothing: a partial read or an out-of-range value is no number.
template <class T>
std::optional<T> parse_number(std::string_view text) {
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace quenbalo
