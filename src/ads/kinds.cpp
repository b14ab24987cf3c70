#include "ads/ads.hpp"
#include "ads/ads_flow.hpp"
#include "ads/ads_resume.hpp"

namespace quenbalo::game {

void register_ads_kinds(KindRegistry& kinds) {
    kinds.add_kind<AdsFlow>("ads");
    kinds.add_kind<AdsResume>("ads_resume");
}

}  // namespace quenbalo::game
