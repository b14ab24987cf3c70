#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/trace.hpp"

namespace quenbalo {

// The debug log: plain text lines, traced, and echoed where a backend wants them.
// A line is the game's own record of what happens; a notice says something is
// wrong (nothing is being saved, no sound), and is echoed even when lines are not.
class DebugLog {
  public:
    enum class Echo { Notices, All };
    explicit DebugLog(Trace& trace) : trace_(trace) {}
    void set_echo(std::function<void(std::string_view)> echo, Echo which) {
        echo_ = std::move(echo);
        echo_all_ = which == Echo::All;
    }
    void line(std::string_view text);
    // A line of the features beyond the rules: traced as "extra_log".
    void extra_line(std::string_view text);
    void notice(std::string_view text);

  private:
    void put(std::string_view text, bool echoed);
    Trace& trace_;
    std::function<void(std::string_view)> echo_;
    bool echo_all_ = false;
};

}  // namespace quenbalo
