#include "platform/debug_log.hpp"

namespace quenbalo {

void DebugLog::line(std::string_view text) {
    trace_.emit("log", {{"text", text}});
    if (echo_) echo_(text);
}

void DebugLog::extra_line(std::string_view text) {
    trace_.emit("extra_log", {{"text", text}});
    if (echo_) echo_(text);
}

}  // namespace quenbalo
