#include <filesystem>
#include <string>

#include "app/session.hpp"
#include "platform/json_file.hpp"
#include "platform/sdl/page_files.hpp"
#include "replay/replay_shelf.hpp"
#include "trophies/trophies.hpp"

namespace quenbalo {
namespace {

// Where the page puts a file the player picks, outside the stored folder: it is
// watched, never kept.
std::filesystem::path picked_file() {
    std::error_code ec;
    auto dir = std::filesystem::temp_directory_path(ec);
    if (ec) dir = "/tmp";
    return dir / "quenbalo-picked-replay.jsonl";
}

}  // namespace

void Session::replay_files_from_panel() {
    if (!sdl::page_offers_files()) return;
    const auto request = game::take_replay_file_request(world_);
    if (!request) return;
    if (request->kind == game::ReplayFileRequest::Kind::Open) {
        sdl::page_pick_file(picked_file());
        return;
    }
    const auto file = replay::ReplayShelf(save_.folder()).best_of(request->day);
    if (!file)
        return say_cannot("the best replay of day " + std::to_string(request->day) +
                          " cannot be saved: it is no longer kept");
    sdl::page_download(*file, request->day);
}

void Session::watch_picked_file() {
    const auto picked = sdl::page_take_picked();
    if (!picked || !*picked) return;  // nothing yet, or the page has said why
    const auto file = picked_file();
    const auto text = read_text_file(file, "the file picked");
    std::error_code ec;
    std::filesystem::remove(file, ec);
    // Watched over the panel it was asked from; a day begun meanwhile goes on.
    if (world_.first(game::kBestRunsPanelKind) == nullptr)
        return log_.extra_line("the file picked came once the best-runs panel had closed");
    watch_over_menu(text, "the file picked");
}

}  // namespace quenbalo
