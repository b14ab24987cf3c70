#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/trace.hpp"

namespace quenbalo {

// The debug log: plain text lines, traced, and echoed where a backend wants them.
class DebugLog {
  public:
    explicit DebugLog(Trace& trace) : trace_(trace) {}
    void set_echo(std::function<void(std::string_view)> echo) { echo_ = std::move(echo); }
    void line(std::string_view text);
    // A line of the features beyond the rules: traced as "extra_log".
    void extra_line(std::string_view text);

  private:
    Trace& trace_;
    std::function<void(std::string_view)> echo_;
};

}  // namespace quenbalo
