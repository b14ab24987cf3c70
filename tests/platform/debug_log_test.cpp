#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/debug_log.hpp"

namespace quenbalo::test {
namespace {

// A line is echoed only when every line is asked for; a notice always. The trace
// holds both as the same event either way.
TEST(DebugLogTest, NoticesAlwaysReachTheEchoLinesOnlyWhenAllAreAsked) {
    for (const auto which : {DebugLog::Echo::Notices, DebugLog::Echo::All}) {
        std::ostringstream traced;
        Trace trace;
        trace.attach(&traced);
        DebugLog log{trace};
        std::vector<std::string> echoed;
        log.set_echo([&](std::string_view text) { echoed.emplace_back(text); }, which);
        log.line("sale cliente0: clientes_sentados=1");
        log.notice("no audio device (none); the game runs silent");
        trace.flush();

        const std::vector<std::string> expected =
            which == DebugLog::Echo::All
                ? std::vector<std::string>{"sale cliente0: clientes_sentados=1",
                                           "no audio device (none); the game runs silent"}
                : std::vector<std::string>{"no audio device (none); the game runs silent"};
        EXPECT_EQ(echoed, expected);
        EXPECT_EQ(traced.str(),
                  "{\"event\":\"log\",\"step\":0,\"room_step\":0,"
                  "\"text\":\"sale cliente0: clientes_sentados=1\"}\n"
                  "{\"event\":\"log\",\"step\":0,\"room_step\":0,"
                  "\"text\":\"no audio device (none); the game runs silent\"}\n");
    }
}

}  // namespace
}  // namespace quenbalo::test
