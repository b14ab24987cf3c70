#include "platform/debug_log.hpp"

namespace quenbalo {

void DebugLog::line(std::string_view text) {
    put(text, echo_all_);
}

void DebugLog::notice(std::string_view text) {
    put(text, true);
}

void DebugLog::put(std::string_view text, bool echoed) {
    // Both are the same event in the trace: only where else they go differs.
    trace_.emit("log", {{"text", text}});
    if (echoed && echo_) echo_(text);
}

void DebugLog::extra_line(std::string_view text) {
    trace_.emit("extra_log", {{"text", text}});
    if (echo_) echo_(text);
}

}  // namespace quenbalo
