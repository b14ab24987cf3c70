#pragma once

#include <array>
#include <optional>
#include <utility>

#include "trophies/menu_panel.hpp"
#include "trophies/online_side.hpp"
#include "trophies/play_record.hpp"
#include "trophies/replay_file_buttons.hpp"

namespace quenbalo::game {

// `cartel_trofeos`, from the menu's trophy button: the twelve trophies, earned
// and locked, and how many of them are earned.
class TrophyPanel final : public MenuPanel {
  public:
    TrophyPanel() : MenuPanel("cartel_trofeos") {}

  private:
    void draw_content(Canvas& canvas) override;
};

// `cartel_records`, from the podium button: the best score of every day played,
// the best run with its date, the most served in one day and the runs finished.
// Beside each day's best whose replay is kept, a small eye: a tap on it asks
// for that replay to be watched.
class BestRunsPanel final : public MenuPanel {
  public:
    BestRunsPanel() : MenuPanel("cartel_records") {}
    void create() override;
    void dump_fields(nlohmann::json& out) const override;
    void tap(double px, double py) override;
    void offer(const std::array<bool, kRecordDays>& days) { watchable_ = days; }
    // The day whose best was asked to be watched, once.
    std::optional<int> take_watch() { return std::exchange(watch_, std::nullopt); }
    // The save and open buttons, where replays can be files.
    void offer_files() { files_.offer(); }
    std::optional<ReplayFileRequest> take_file_request() {
        return std::exchange(file_request_, std::nullopt);
    }

  private:
    void draw_content(Canvas& canvas) override;
    bool take_tap(double u, double v) override;
    // With an online board: the tab, and the side that shares scores and shows the board's.
    void draw_online(Canvas& canvas);
    std::array<bool, kRecordDays> eyes_shown() const;
    std::array<bool, kRecordDays> watchable_{};
    std::optional<int> watch_;
    ReplayFileButtons files_;
    std::optional<ReplayFileRequest> file_request_;
    bool online_ = false;
    OnlineSide side_;
};

// "2026-12-25" from 20261225; empty when there is no date.
std::string date_text(int yyyymmdd);

}  // namespace quenbalo::game
