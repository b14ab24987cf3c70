#pragma once

#include <string>

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// Starts the ad service, runs the consent flow and keeps an app-open ad loaded.
// Every step of the flow is a reaction to one report of the service; the game
// never waits for it. Lives for the whole run, so no report finds it missing.
class AdsFlow final : public GameEntity {
  public:
    void create() override;
    void async(const AsyncEvent& event) override;
    void dump_fields(nlohmann::json& out) const override;

    std::string status;  // consent status as a word
    std::string type;    // consent type as a word

  private:
    int refresh_words();  // the status number read
    void load_ads();
    void non_personalised_then_load();
};

}  // namespace quenbalo::game
