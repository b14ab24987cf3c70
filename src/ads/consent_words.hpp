#pragma once

#include <array>
#include <string>

namespace quenbalo::game {

// The ad service reports consent status and type as numbers 0..3; the game keeps words.
inline constexpr std::array<const char*, 4> kConsentStatusWords{"UNKNOWN", "NOT_REQUIRED",
                                                                "REQUIRED", "OBTAINED"};
inline constexpr std::array<const char*, 4> kConsentTypeWords{"UNKNOWN", "NON_PERSONALIZED",
                                                              "PERSONALIZED", "DECLINED"};

// Sets `word` from `number` by `words`; a number the table does not hold leaves it.
inline void set_consent_word(std::string& word, int number,
                             const std::array<const char*, 4>& words) {
    if (number >= 0 && number < static_cast<int>(words.size()))
        word = words[static_cast<std::size_t>(number)];
}

}  // namespace quenbalo::game
