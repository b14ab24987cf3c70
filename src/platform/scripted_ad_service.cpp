/*
 * Looks up each call's scripted report and hands non-empty ones to later().
 */
#include "platform/scripted_ad_service.hpp"

namespace quenbalo {

void ScriptedAdService::reply(Call call) {
    const std::string& report = answers_[call];
    if (!report.empty()) later(report.c_str());
}

}  // namespace quenbalo
