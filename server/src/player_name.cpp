#include "player_name.hpp"

#include "refused_words.hpp"

#include <algorithm>
#include <cctype>

namespace board {

namespace {

bool allowed(unsigned char c) {
    return std::isalnum(c) || c == ' ' || c == '-' || c == '_';
}

std::string folded(std::string_view name) {
    std::string out;
    for (const unsigned char c : name) {
        if (c == ' ' || c == '-' || c == '_') continue;
        out += static_cast<char>(std::tolower(c));
    }
    return out;
}

}  // namespace

std::string name_problem(std::string_view name) {
    if (name.size() < 3 || name.size() > 16) return "a name is 3 to 16 characters";
    if (!std::all_of(name.begin(), name.end(), [](char c) { return allowed(c); }))
        return "a name holds only letters, digits, spaces, '-' and '_'";
    if (name.front() == ' ' || name.back() == ' ')
        return "a name does not start or end with a space";
    const std::string plain = folded(name);
    if (plain.empty()) return "a name needs a letter or a digit";
    for (const std::string_view word : kRefusedWords) {
        if (plain.find(word) != std::string::npos) return "that name is not taken on the board";
    }
    return {};
}

bool is_client_id(std::string_view id) {
    return id.size() == 32 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); });
}

}  // namespace board
