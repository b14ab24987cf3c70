#include <string>

#include "notices/not_saving_tag.hpp"
#include "notices/notices.hpp"
#include "shell/extra_kinds.hpp"

namespace quenbalo::game {

void register_notice_kinds(KindRegistry& kinds) {
    kinds.add_kind<NotSavingTag>(std::string(kNotSavingTagKind));
}

}  // namespace quenbalo::game
