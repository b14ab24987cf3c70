// Any bytes as a replay: reading never crashes or hangs, the reason it gives
// is one line, and a replay it accepts is written back to the same replay,
// with a start that can be set on the game.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "replay/day_start.hpp"
#include "replay/replay_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quenbalo::replay;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ReadLimits limits{kMostDaySteps, "fuzz"};
    const auto read = read_replay(text, limits);
    if (!read) {
        if (read.error().find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const auto again = read_replay(replay_text(*read), limits);
    if (!again || again->inputs != read->inputs || !(again->outcome == read->outcome) ||
        again->start != read->start || !(again->random == read->random) ||
        again->room_steps != read->room_steps)
        std::abort();
    quenbalo::game::GameState g;
    apply_start(read->start, g);
    if (g.nivel != read->day) std::abort();
    (void)start_save_text(read->start);
    return 0;
}
