#include "platform/shown_word.hpp"

namespace quenbalo {
namespace {

// Long enough for a usual path, short enough for one line with its message.
constexpr std::size_t kMostShownChars = 80;

}  // namespace

std::string shown_word(std::string_view word) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        std::string piece;
        if (c == '"' || c == '\\') {
            piece = {'\\', c};
        } else if (byte < 0x20 || byte >= 0x7f) {
            piece = {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
        } else {
            piece = {c};
        }
        // Cut by what is shown, so escapes cannot make the line longer.
        if (out.size() - 1 + piece.size() > kMostShownChars) return out + "\"...";
        out += piece;
    }
    return out + '"';
}

}  // namespace quenbalo
