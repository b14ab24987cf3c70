#include "platform/trace.hpp"

namespace quenbalo {
namespace {

std::string line_of(std::int64_t step, std::int64_t room_step, const char* event,
                    const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line;
    line["event"] = event;
    line["step"] = step;
    line["room_step"] = room_step;
    for (const auto& [key, value] : fields.items())
        line[key] = value;
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void Trace::emit(const char* event, const nlohmann::ordered_json& fields) {
    if (out_ == nullptr) return;
    // Without a clock, events are stamped 0 and 0.
    const auto [step, room_step] = clock_ ? clock_() : std::pair<std::int64_t, std::int64_t>{0, 0};
    emit_at(step, room_step, event, fields);
}

void Trace::flush() {
    if (out_ != nullptr) out_->flush();
}

void Trace::emit_at(std::int64_t step, std::int64_t room_step, const char* event,
                    const nlohmann::ordered_json& fields) {
    if (out_ == nullptr) return;
    put(line_of(step, room_step, event, fields), false);
}

void Trace::emit_tentative(const char* event, const nlohmann::ordered_json& fields) {
    if (out_ == nullptr) return;
    const auto [step, room_step] = clock_ ? clock_() : std::pair<std::int64_t, std::int64_t>{0, 0};
    put(line_of(step, room_step, event, fields), true);
}

void Trace::put(std::string line, bool tentative) {
    if (holding_) {
        held_.push_back({std::move(line), tentative});
        return;
    }
    *out_ << line << '\n';
}

void Trace::hold() {
    holding_ = true;
}

void Trace::release(bool done) {
    holding_ = false;
    if (out_ != nullptr)
        for (const Held& h : held_)
            if (done || !h.tentative) *out_ << h.line << '\n';
    held_.clear();
}

}  // namespace quenbalo
