#include "platform/shown_word.hpp"

namespace quenbalo {
namespace {

constexpr std::size_t kMostShownBytes = 40;

}  // namespace

std::string shown_word(std::string_view word) {
    static constexpr char kHex[] = "0123456789abcdef";
    const bool cut = word.size() > kMostShownBytes;
    if (cut) word = word.substr(0, kMostShownBytes);
    std::string out = "\"";
    for (const char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
    if (cut) out += "...";
    return out;
}

}  // namespace quenbalo
