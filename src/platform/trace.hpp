#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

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

    // From hold() on, lines wait in order until release(). A line emitted as
    // tentative tells of something not yet done (a save on its way to disk): it
    // is written at release() only if `done`, in its place among the others.
    void hold();
    void emit_tentative(const char* event, const nlohmann::ordered_json& fields);
    void release(bool done);

  private:
    void put(std::string line, bool tentative);

    std::ostream* out_ = nullptr;
    Clock clock_;
    bool holding_ = false;
    struct Held {
        std::string line;
        bool tentative;
    };
    std::vector<Held> held_;
};

}  // namespace quenbalo
