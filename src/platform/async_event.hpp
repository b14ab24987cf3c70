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

}  // namespace quenbalo
