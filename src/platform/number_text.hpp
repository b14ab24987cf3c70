#pragma once

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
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

#ifdef __EMSCRIPTEN__
// The browser build's C++ library has no from_chars for floating point.
template <>
inline std::optional<double> parse_number<double>(std::string_view text) {
    if (text.empty() || !(text[0] == '-' || text[0] == '.' || (text[0] >= '0' && text[0] <= '9')))
        return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (errno != 0 || end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}
#endif

}  // namespace quenbalo
