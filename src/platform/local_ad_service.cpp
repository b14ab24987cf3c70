/*
 * Posts queued reports in call order; any queued while posting wait for the next step.
 */
#include "platform/local_ad_service.hpp"

namespace quenbalo {

void LocalAdService::step() {
    auto due = std::move(queue_);
    queue_.clear();
    for (const auto& type : due)
        post_({AsyncEvent::Source::Extension, nlohmann::json{{"type", type}}});
}

}  // namespace quenbalo
