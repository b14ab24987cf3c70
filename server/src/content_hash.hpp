#pragma once

#include <string>
#include <string_view>

namespace board {

// SHA-256 of the text, in hex: the name of an upload, so the same replay sent twice is one row.
std::string content_hash(std::string_view text);

}  // namespace board
