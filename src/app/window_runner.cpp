#include "app/runners.hpp"

namespace quenbalo {

// Replaced by the SDL backend's loop.
int run_window(const Options&, const Assets&, std::vector<InputEvent>, std::ostream*,
               std::ostream& err) {
    err << "quenbalo: no display available; run with --headless\n";
    return 1;
}

}  // namespace quenbalo
