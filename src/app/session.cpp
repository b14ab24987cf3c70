#include "app/session.hpp"

#include <chrono>
#include <cstdlib>

#include "app/game.hpp"
#include "board/share_settings.hpp"
#include "platform/demo_ad_service.hpp"
#include "platform/number_text.hpp"
#include "platform/offline_ad_service.hpp"
#include "platform/sdl/system.hpp"
#include "platform/shown_word.hpp"
#include "sharing/board_link_maker.hpp"
#include "shell/extra_kinds.hpp"
#include "shell/save_keys.hpp"
#include "trophies/trophies.hpp"

namespace quenbalo {

std::filesystem::path default_save_dir(std::string* fallback_note) {
    // Letters, digits and spaces only, so the folder name is safe on every platform.
    std::string why;
    if (auto dir = sdl::per_user_folder("Quenbalo Studio", "quenbalo", &why)) return *dir;
    std::error_code ec;
    std::filesystem::path here = std::filesystem::current_path(ec);
    if (ec) here = ".";
    if (fallback_note != nullptr)
        *fallback_note = "no per-user data folder (" + why +
                         "); the save file is kept in the current folder " + here.string();
    return here;
}

std::filesystem::path default_save_dir() {
    return default_save_dir(nullptr);
}

Result<std::pair<std::int64_t, int>> parse_warp(std::string_view text, const RoomTable& rooms) {
    using R = Result<std::pair<std::int64_t, int>>;
    const auto colon = text.find(':');
    const auto step = parse_number<std::int64_t>(text.substr(0, colon));
    std::optional<int> room;
    if (colon != std::string_view::npos) room = parse_number<int>(text.substr(colon + 1));
    if (!step || *step < 0 || !room || rooms.find(*room) == nullptr)
        return R::failure("QUENBALO_WARP needs STEP:ROOM with a room number from rooms.json, not " +
                          shown_word(text));
    return std::pair{*step, *room};
}

namespace {
std::unique_ptr<BoardLink> make_board(const Options& o, const SaveStore& save,
                                      const Assets& assets) {
    if (!o.board || !o.extras || o.replay_day) return nullptr;
    return board::make_board_link(*o.board, save.folder() / replay::ReplayShelf::kFolder, assets,
                                  game::whole_game());
}

std::unique_ptr<AdService> make_ad_service(Options::AdsMode mode, const SpriteTable& sprites) {
    if (mode == Options::AdsMode::Demo) return std::make_unique<DemoAdService>(sprites);
    return std::make_unique<OfflineAdService>();
}
}  // namespace

Session::Session(const Options& options, const Assets& assets, Backend backend,
                 std::ostream* trace_out, std::vector<InputEvent> script)
    : options_(options),
      backend_(std::move(backend)),
      log_(trace_),
      audio_(assets.sounds, backend_.audio, trace_),
      save_(options.save_dir ? *options.save_dir : default_save_dir(&save_dir_note_), trace_, log_),
      random_(options.seed),
      ad_service_(make_ad_service(options.ads, assets.sprites)),
      ads_(*ad_service_, trace_),
      rating_overlay_(assets.sprites, sdl::open_url),
      overlay_rating_(options.extras && !options.headless && !options.input && !options.frames &&
                      !options.autoplay),
      rating_(overlay_rating_ ? rating_overlay_ : backend_.rating, trace_),
      board_(make_board(options, save_, assets)),
      world_(assets.sprites, assets.rooms, kinds_,
             Services{trace_, log_, audio_, save_, random_, ads_, rating_, backend_.device,
                      options.extras, board_.get()},
             options.seed.value_or(0x5eed) ^ 0x9e3779b97f4a7c15ULL),
      script_(std::move(script)),
      assets_(assets) {
    if (options.autoplay)
        autoplay_.emplace(options.autoplay_skill ? player_of(*options.autoplay_skill, options.seed,
                                                             options.autoplay_knobs)
                                                 : AutoPlayer(options.autoplay_knobs));
    trace_.attach(options.dumps_only ? nullptr : trace_out);
    dumps_.attach(trace_out);
    if (backend_.log_echo) log_.set_echo(backend_.log_echo, backend_.log_echo_which);
    ad_service_->set_post([this](AsyncEvent e) { world_.post_async(std::move(e)); });
    game::register_kinds(kinds_);
    world_.set_state(game::make_state());
    world_.set_after_draw([this] { dump_if_asked(); });
    best_runs_panel_ = world_.kind_id(game::kBestRunsPanelKind);
    // Over the room: the ad service's overlays, and the rating prompt over those.
    world_.push_capture(*ad_service_);
    world_.push_capture(rating_overlay_);
    // A day watched again touches nothing of the player's save folder.
    if (options.replay_day) return;
    if (!save_dir_note_.empty()) log_.notice(save_dir_note_);
    // The records of the features are the game's own too: a full file never drops them. The
    // shell owns its keys at boot; those of the folders beyond it are named here.
    game::own_record_keys(save_);
    for (const char* key : board::kExtraShareKeys)
        save_.own(kExtraSection, key);
    save_.claim();  // a second copy on the folder plays on without saving, and says so
    // Only the copy that owns the folder shares, as the player chose when last asked.
    if (board_ && save_.saving())
        board_->share(board::read_share_settings(save_, game::kSaveFileName).sharing());
    if (options.extras) {
        recorder_.emplace(save_.folder() / game::kSaveFileName);
        writer_ = std::make_unique<replay::ReplayWriter>(save_.folder());
        world_.set_input_watch(
            [this](const World::InputTaken& input) { recorder_->take(world_, input); });
    }
}

Session::~Session() {
    // A day cut short by closing the game is kept as far as it went.
    if (recorder_)
        if (auto day = recorder_->cut_short(world_); day && save_.saving())
            writer_->post(std::move(*day));
    // A headless run that ends gives the board a moment to take what it played; the window
    // never waits, and what is not sent goes at the next start.
    if (board_ && options_.headless) {
        writer_.reset();
        board_->drain(std::chrono::seconds(20));
    }
    trace_.flush();
}

void Session::record_after_step() {
    if (!recorder_) return;
    if (auto day = recorder_->after_step(world_); day && save_.saving())
        writer_->post(std::move(*day));
    for (const std::string& line : writer_->take_lines())
        log_.extra_line(line);
}

Result<std::unique_ptr<Session>> Session::create(const Options& options, const Assets& assets,
                                                 Backend backend, std::ostream* trace_out,
                                                 std::vector<InputEvent> script) {
    using R = Result<std::unique_ptr<Session>>;
    std::unique_ptr<Session> s(
        new Session(options, assets, std::move(backend), trace_out, std::move(script)));
    if (!s->kinds_.added_twice().empty())
        return R::failure("the kind \"" + s->kinds_.added_twice().front() +
                          "\" is registered twice");
    for (const RoomDef& room : assets.rooms.all())
        for (const Placement& p : room.entities)
            if (!s->kinds_.contains(p.kind))
                return R::failure((assets.dir / "rooms.json").string() + ": room \"" + room.name +
                                  "\" holds unknown kind \"" + p.kind + "\"");
    if (assets.rooms.find(0) == nullptr)
        return R::failure((assets.dir / "rooms.json").string() + ": no room numbered 0");
    if (options.replay_day) {
        auto run = replay::ReplayRun::start(*options.replay_day, assets, game::whole_game(),
                                            {&s->backend_.audio, trace_out, options.extras,
                                             s->backend_.log_echo, s->backend_.log_echo_which});
        if (!run) return R::failure(run.error());
        s->watch_ = std::move(*run);
    }
    if (const char* warp = std::getenv("QUENBALO_WARP"); warp != nullptr && *warp != '\0') {
        const auto parsed = parse_warp(warp, assets.rooms);
        if (!parsed) return R::failure(parsed.error());
        s->warp_ = *parsed;
    }
    return s;
}

std::optional<std::string> Session::feed_script() {
    if (watch_) return std::nullopt;  // the replayed day feeds itself
    const std::int64_t now = world_.now();
    if (warp_ && warp_->first == now) world_.goto_room(warp_->second);
    while (next_event_ < script_.size() && script_[next_event_].step <= now) {
        const InputEvent& e = script_[next_event_++];
        if (e.step < now) continue;  // its step went by before the room could take it
        switch (e.type) {
            case InputEvent::Type::TapAt:
                queue_tap(e.x, e.y);
                break;
            case InputEvent::Type::TapKind:
                // An overlay on screen takes it where a person's finger would land
                // on what the screen shows: the entity's centre as it stands.
                if (ad_service_->covers_screen()) {
                    const auto at = world_.tap_point(e.kind);
                    ad_service_->take_tap(at ? at->x : -1, at ? at->y : -1);  // or off the room
                    break;
                }
                world_.queue_tap_on(e.kind, [this, line = e.line, kind = e.kind, now] {
                    if (!input_error_)
                        input_error_ = "input line " + std::to_string(line) + ": no " + kind +
                                       " exists at step " + std::to_string(now);
                });
                break;
            case InputEvent::Type::Back:
                queue_back();
                break;
            case InputEvent::Type::Resume:
                world_.post_async(resume_message());
                break;
        }
    }
    if (autoplay_ && autoplay_->looks()) {
        // It sees what the last step left, as a person sees the screen.
        if (const auto in = autoplay_->next(lookout_.look(world_, *ad_service_))) {
            if (in->type == AutoPlayer::Input::Type::Back) {
                queue_back();
            } else {
                queue_tap(in->x, in->y);
            }
        }
    }
    if (autoplay_ && autoplay_->stuck())
        return "the autoplay player has found nothing to tap in " + world_.room_name() + " for " +
               std::to_string(autoplay_->idle_steps()) + " steps (step " + std::to_string(now) +
               "); the run stops";
    return std::nullopt;
}

void Session::queue_tap(double x, double y) {
    if (watch_) {
        watch_tap(x, y);
        return;
    }
    world_.queue_tap(x, y);
}

void Session::queue_back() {
    if (watch_) {
        watch_left_ = true;
        return;
    }
    world_.queue_back();
}

void Session::step(Canvas& canvas) {
    if (watch_) {
        step_watch(canvas);
        if (watch_from_menu_ && (watch_->over() || watch_left_)) end_panel_watch();
        return;
    }
    if (recorder_) recorder_->before_step(world_);
    world_.step(canvas);
    record_after_step();
    watch_from_panel();
    replay_files_from_panel();
    watch_picked_file();
    ad_service_->draw(canvas);  // over everything the game drew
    rating_overlay_.draw(canvas);
    audio_.step();
    backend_.audio.step();
    ad_service_->step();
}

void Session::dump_if_asked() {
    if (!options_.dump_at.contains(world_.now())) return;
    auto state = world_.dump();
    dumps_.emit_at(
        world_.now(), world_.room_step(), "state",
        {{"gamestate", std::move(state["gamestate"])}, {"entities", std::move(state["entities"])}});
}

// Gives the reason at most once, so a runner can ask after each step. While saving works the flag
// stays clear, and a later failure is still reported.
std::optional<std::string> Session::take_save_warning() {
    if (save_warned_ || save_.saving()) return std::nullopt;
    save_warned_ = true;
    return save_.not_saving_why();
}

bool Session::finished() const {
    if (watch_ && !watch_from_menu_) return watch_->over() || watch_left_;
    return world_.ended() || (options_.steps && world_.now() >= *options_.steps);
}

}  // namespace quenbalo
