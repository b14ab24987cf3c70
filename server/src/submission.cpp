#include "submission.hpp"

#include "player_name.hpp"

#include <nlohmann/json.hpp>

namespace board {

namespace {

SubmissionOrError refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

}  // namespace

SubmissionOrError read_submission(std::string_view body) {
    const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return refused("the body is not a JSON object");
    for (const char* key : {"player", "client", "replay"}) {
        const auto it = doc.find(key);
        if (it == doc.end() || !it->is_string())
            return refused(std::string("\"") + key + "\" must be a string");
    }
    Submission s{doc["player"].get<std::string>(), doc["client"].get<std::string>(),
                 doc["replay"].get<std::string>()};
    if (const std::string why = name_problem(s.player); !why.empty()) return refused(why);
    if (!is_client_id(s.client)) return refused("\"client\" must be 32 hex digits");
    if (s.replay.empty()) return refused("\"replay\" is empty");
    return {std::move(s), {}};
}

}  // namespace board
