#pragma once

#include <string>
#include <string_view>

namespace quenbalo {

// A word from the outside world made fit for a one-line message: in double
// quotes, cut short, with quotes, backslashes and unprintable bytes escaped.
std::string shown_word(std::string_view word);

}  // namespace quenbalo
