#include "board/share_names.hpp"

namespace quenbalo::board {

NameParts name_parts(int code) {
    const int c = ((code % kNameCodes) + kNameCodes) % kNameCodes;
    const int words = static_cast<int>(kNameSecond.size());
    return {c / kNameNumbers / words, c / kNameNumbers % words, c % kNameNumbers};
}

std::string name_text(int code) {
    const NameParts p = name_parts(code);
    return std::string(kNameFirst[static_cast<std::size_t>(p.first)]) + " " +
           std::string(kNameSecond[static_cast<std::size_t>(p.second)]) + " " +
           std::to_string(p.number);
}

}  // namespace quenbalo::board
