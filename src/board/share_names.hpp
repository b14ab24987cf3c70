#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quenbalo::board {

// A player picks a name from these rather than typing one: two words and a number, always
// within what the board takes (16 characters), never a word it refuses.
inline constexpr std::array<std::string_view, 16> kNameFirst = {
    "Sunny", "Swift", "Happy", "Lucky", "Brave",  "Jolly", "Merry", "Quick",
    "Cosy",  "Zesty", "Spicy", "Sweet", "Crispy", "Fizzy", "Minty", "Tasty",
};
inline constexpr std::array<std::string_view, 16> kNameSecond = {
    "Otter",  "Panda", "Tiger", "Koala", "Robin", "Finch",  "Bunny", "Kitty",
    "Puffin", "Lemur", "Gecko", "Moose", "Llama", "Badger", "Bison", "Heron",
};
inline constexpr int kNameNumbers = 100;
inline constexpr int kNameCodes =
    static_cast<int>(kNameFirst.size() * kNameSecond.size()) * kNameNumbers;

struct NameParts {
    int first = 0, second = 0, number = 0;
};
// Any code reads as a name; codes outside the range wrap.
NameParts name_parts(int code);
std::string name_text(int code);

}  // namespace quenbalo::board
