#pragma once

#include "platform/ad_service.hpp"
#include "platform/audio.hpp"
#include "platform/board_link.hpp"
#include "platform/debug_log.hpp"
#include "platform/random.hpp"
#include "platform/rating_prompt.hpp"
#include "platform/save_store.hpp"
#include "platform/trace.hpp"

namespace quenbalo {

// Start-up switches of the device the game runs on.
class DeviceSwitches {
  public:
    virtual ~DeviceSwitches() = default;
    virtual void draw_straight_to_screen() {}
    virtual void keep_screen_awake() {}
    virtual void plain_taps_only() {}  // two quick taps are two taps, never a double click
};

// What the runtime hands to entities besides the world itself. All references
// outlive the world; the runner owns them.
struct Services {
    Trace& trace;
    DebugLog& log;
    Audio& audio;
    SaveStore& save;
    Random& random;
    Ads& ads;
    Rating& rating;
    DeviceSwitches& device;
    // What the game shows beyond its rules (hints, trophies, notices). Off only in
    // tests that compare a run with and without them.
    bool extras = true;
    // The online score board, when the runner has one (the window and the headless game).
    BoardLink* board = nullptr;
};

// The one game-wide record of fields, owned by the world so every run starts clean.
class StateRecord {
  public:
    virtual ~StateRecord() = default;
    virtual nlohmann::ordered_json dump(const class World& world) const = 0;
};

}  // namespace quenbalo
