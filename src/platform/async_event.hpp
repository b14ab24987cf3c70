#pragma once

#include <nlohmann/json.hpp>

namespace quenbalo {

// A message delivered to every active entity's async handler: from the system
// (app lifecycle, with an "event_type") or from an extension such as the ad service.
struct AsyncEvent {
    enum class Source { System, Extension };
    Source source = Source::System;
    nlohmann::json data = nlohmann::json::object();
};

// What the system sends when the app comes back to the foreground.
inline AsyncEvent resume_message() {
    return {AsyncEvent::Source::System, nlohmann::json{{"event_type", "onResume"}}};
}

}  // namespace quenbalo
