#pragma once

#include <cstdint>
#include <functional>
#include <ostream>

#include <nlohmann/json.hpp>

namespace quenbalo {

// The JSON Lines record of a run. Every event carries the global step and the
// step within the current room; without a stream, nothing is written.
class Trace {
  public:
    using Clock = std::function<std::pair<std::int64_t, std::int64_t>()>;  // (step, room_step)

    void attach(std::ostream* out) { out_ = out; }
    void set_clock(Clock clock) { clock_ = std::move(clock); }

    // Writes {"event": name, "step":…, "room_step":…, …fields}.
    void emit(const char* event,
              const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

    // The same, stamped with a given time rather than the clock's.
    void emit_at(std::int64_t step, std::int64_t room_step, const char* event,
                 const nlohmann::ordered_json& fields);
    void flush();

  private:
    std::ostream* out_ = nullptr;
    Clock clock_;
};

}  // namespace quenbalo
