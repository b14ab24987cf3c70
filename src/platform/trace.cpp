/*
 * Writes each event as one JSON object on a line of its own; emit takes the time from the clock
 * and leaves the writing to emit_at.
 */
#include "platform/trace.hpp"

namespace quenbalo {

void Trace::emit(const char* event, const nlohmann::ordered_json& fields) {
    if (out_ == nullptr) return;
    // Without a clock, events are stamped 0 and 0.
    const auto [step, room_step] = clock_ ? clock_() : std::pair<std::int64_t, std::int64_t>{0, 0};
    emit_at(step, room_step, event, fields);
}

void Trace::flush() {
    if (out_ != nullptr) out_->flush();
}

// Invalid UTF-8 is replaced in the output rather than making dump throw.
void Trace::emit_at(std::int64_t step, std::int64_t room_step, const char* event,
                    const nlohmann::ordered_json& fields) {
    if (out_ == nullptr) return;
    nlohmann::ordered_json line;
    line["event"] = event;
    line["step"] = step;
    line["room_step"] = room_step;
    // Copied last, so a field called "step" would overwrite the stamp.
    for (const auto& [key, value] : fields.items())
        line[key] = value;
    *out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace quenbalo
