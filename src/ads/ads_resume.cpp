#include "ads/ads_resume.hpp"

namespace quenbalo::game {

void AdsResume::async(const AsyncEvent& event) {
    if (event.source != AsyncEvent::Source::System) return;
    // Replace, not throw, on text that is not UTF-8: the line is for reading.
    world().log().line("system async: " +
                       event.data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (!event.data.is_object()) return;
    const auto it = event.data.find("event_type");
    if (it == event.data.end() || !it->is_string() ||
        it->get_ref<const std::string&>() != "onResume")
        return;
    if (!world().ads().ad_showing()) world().ads().app_open_show();
}

}  // namespace quenbalo::game
