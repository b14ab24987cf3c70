#include "platform/start_stage.hpp"

#ifdef __EMSCRIPTEN__
// web/page_tasks.js: pauses the game's code until the page's next task.
extern "C" void quenbalo_page_next_task();
#endif

namespace quenbalo {

void next_start_stage() {
#ifdef __EMSCRIPTEN__
    quenbalo_page_next_task();
#endif
}

}  // namespace quenbalo
