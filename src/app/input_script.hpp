#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.hpp"

namespace quenbalo {

// One scripted input: handled in `step`, from line `line` of the script.
struct InputEvent {
    enum class Type { TapAt, TapKind, Back, Resume };
    std::int64_t step = 0;
    Type type = Type::TapAt;
    double x = 0, y = 0;
    std::string kind;
    int line = 0;
};

// Parses "STEP tap X Y", "STEP tap KIND", "STEP back", "STEP resume"; '#' starts a
// comment. Events come back ordered by step, keeping file order within a step.
// `is_kind` tells whether a name is an entity kind at all.
Result<std::vector<InputEvent>> parse_input_script(
    std::string_view text, const std::string& source,
    const std::function<bool(std::string_view)>& is_kind);

}  // namespace quenbalo
