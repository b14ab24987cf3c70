#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/announcements.hpp"
#include "platform/entity.hpp"
#include "platform/kind_cast.hpp"
#include "platform/kind_registry.hpp"
#include "platform/particles.hpp"
#include "platform/room_table.hpp"
#include "platform/services.hpp"
#include "platform/tap_capture.hpp"

namespace quenbalo {

// The current room and its entities, and the step that runs them:
//  1 tweens advance (delayed requests count down and start when due);
//  2 alarms fire;
//  3 taps: each reaches the entities under its point when it is dispatched (that
//    set is fixed before any of them runs), in creation order, each member that
//    is still there and active when its turn comes; then the Back key and
//    asynchronous messages;
//  4 step handlers, in creation order;
//  5 motion, paths, animation frames, timelines, particles;
//  6 drawing: by depth (higher first), then the end-of-draw pass, then particles,
//    then the entities drawn on top (covers), by depth, with their own end pass;
//  7 a room change asked for during the step takes effect: the old room's entities
//    go (persistent ones stay) and the new room starts on the next step.
// Inactive entities run nothing, draw nothing and take no taps.
class World {
  public:
    World(const SpriteTable& sprites, const RoomTable& rooms, const KindRegistry& kinds,
          Services services, std::uint64_t particle_seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Services.
    Trace& trace() const { return services_.trace; }
    DebugLog& log() const { return services_.log; }
    Audio& audio() const { return services_.audio; }
    SaveStore& save() const { return services_.save; }
    Random& random() const { return services_.random; }
    Ads& ads() const { return services_.ads; }
    Rating& rating() const { return services_.rating; }
    DeviceSwitches& device() const { return services_.device; }
    BoardLink& board() const { return services_.board ? *services_.board : no_board_; }
    bool extras() const { return services_.extras; }
    Particles& particles() { return particles_; }
    // What the rules announce, for the readers beyond them.
    Announcements& announcements() { return announcements_; }
    const Announcements& announcements() const { return announcements_; }
    const SpriteTable& sprites() const { return sprites_; }
    const KindRegistry& kinds() const { return kinds_; }

    void set_state(std::unique_ptr<StateRecord> state) { state_ = std::move(state); }
    template <class T>
    T& state() const {
        return static_cast<T&>(*state_);
    }
    bool has_state() const { return state_ != nullptr; }

    // Entities. create() runs the create handler at once; kinds are registry names.
    Handle create(std::string_view kind, double x, double y);
    // An entity of the features beyond the rules: nothing when they are off, and
    // its id comes from a range of its own, so the ids the game's entities get
    // (and the state that holds them) are the same with or without it.
    Handle create_extra(std::string_view kind, double x, double y);
    template <class T = Entity>
    T* get(Handle h) const {
        return kind_cast<T>(resolve(h));
    }
    void destroy(Handle h);
    // The number of a kind in this world, for the look-ups a step makes again and
    // again; the same name always gets the same number, whether or not one exists.
    KindId kind_id(std::string_view kind) const;
    bool exists(KindId kind) const { return count_of(kind) > 0; }
    Entity* first(KindId kind) const;
    std::vector<Entity*> all(KindId kind) const;  // in creation order
    bool exists(std::string_view kind) const { return exists(known_kind(kind)); }
    Entity* first(std::string_view kind) const { return first(known_kind(kind)); }
    // Where a tap on the first entity of `kind` lands: the centre of its tap box.
    std::optional<Point> tap_point(std::string_view kind) const;
    std::vector<Entity*> all(std::string_view kind) const { return all(known_kind(kind)); }
    std::size_t count() const;
    // Every entity there is, in creation order (a checker's view; no changes).
    template <class F>
    void each(F&& f) const {
        for (const Entity* e : order_entities_)
            if (e->alive_) f(*e);
    }
    void set_alarm(Handle h, int n, double steps);  // no-op for a gone entity
    std::int64_t id_of(Handle h) const;             // 0 for none or gone

    void deactivate_all();
    void reactivate(std::string_view kind);
    void reactivate(Handle h);
    void reactivate_all();

    // Rooms.
    void goto_room(int number);
    bool goto_room(std::string_view name);
    int room_number() const { return room_; }
    // A hint for loading ahead, never read by a step: the room that comes next and the step from
    // which the current room is out of sight (covered), if it will be before the change.
    struct RoomAhead {
        int room = -1;  // none announced
        std::int64_t hidden_from = std::numeric_limits<std::int64_t>::max();
    };
    void expect_room(int room, std::optional<std::int64_t> hidden_in_steps = std::nullopt) {
        room_ahead_ = {room, hidden_in_steps ? now_ + *hidden_in_steps : RoomAhead{}.hidden_from};
    }
    const RoomAhead& room_ahead() const { return room_ahead_; }
    const std::string& room_name() const;
    void end_game() { end_requested_ = true; }
    bool ended() const { return ended_; }

    // Time: the global step being run (or next to run) and the step within the room.
    std::int64_t now() const { return now_; }
    std::int64_t room_step() const { return room_step_; }

    // Input for the coming step; an overlay on the capture stack that shows
    // something takes it first (the one pushed last first).
    void queue_tap(double x, double y) {
        for (auto it = captures_.rbegin(); it != captures_.rend(); ++it)
            if (it->overlay != nullptr && it->overlay->take_tap(x, y)) return;
        taps_.push_back({{x, y}, {}, {}});
    }
    // A tap at the centre of the first entity of `kind`, looked up when the tap
    // is dispatched (so a room starting in that step has its entities); when
    // there is none, `absent` runs instead.
    void queue_tap_on(std::string kind, std::function<void()> absent) {
        taps_.push_back({{}, std::move(kind), std::move(absent)});
    }
    void queue_back() {
        for (auto it = captures_.rbegin(); it != captures_.rend(); ++it)
            if (it->overlay != nullptr && it->overlay->take_back()) return;
        back_queued_ = true;
    }
    void post_async(AsyncEvent event) { async_.push_back(std::move(event)); }
    bool back_pressed() const { return back_pressed_; }
    // Taps captured by something over the room (a panel, the pause screen): while
    // a capture is up, a tap reaches only the entity holding the top one, when it
    // is under the point; one that `takes_back` answers the Back key itself. A
    // capture goes with its holder, or when the holder pops it.
    void push_capture(Handle holder, bool takes_back);
    void pop_capture(Handle holder);
    // An overlay over the room (its owner outlives the world) takes input as it
    // is given, ahead of every capture of the room's.
    void push_capture(TapCapture& overlay) { captures_.push_back({{}, false, &overlay}); }
    void pop_capture(const TapCapture& overlay) {
        std::erase_if(captures_, [&](const Capture& c) { return c.overlay == &overlay; });
    }
    bool captured() const { return capture_holder() != nullptr; }
    bool back_captured() const;
    Point pointer() const { return pointer_; }                         // where the last tap landed
    std::int64_t taps_dispatched() const { return taps_dispatched_; }  // so far, every tap

    // Each input as a step takes it, for a recording of the play: a tap where
    // it landed, the Back key, a message (from the system or an extension).
    struct InputTaken {
        enum class Kind { Tap, Back, Message };
        Kind kind;
        Point at;
        const AsyncEvent* message = nullptr;
    };
    void set_input_watch(std::function<void(const InputTaken&)> watch) {
        input_watch_ = std::move(watch);
    }
    // Between a room change and the new room's first step.
    bool room_starting() const { return room_start_pending_; }

    void step(Canvas& canvas);
    nlohmann::ordered_json dump() const;
    // Runs inside every step once it has been drawn, before a room change
    // empties the room: where the state of the step as seen is read.
    void set_after_draw(std::function<void()> after_draw) { after_draw_ = std::move(after_draw); }

  private:
    struct Slot {
        std::unique_ptr<Entity> entity;
        std::uint32_t generation = 0;
    };

    Entity* resolve(Handle h) const {
        if (h.is_none() || h.slot > slots_.size()) return nullptr;
        const Slot& s = slots_[h.slot - 1];
        if (s.generation != h.generation || !s.entity || !s.entity->alive_) return nullptr;
        return s.entity.get();
    }
    // The creation order as it is now, for a pass whose handlers may create or
    // destroy; one buffer, since passes never nest.
    const std::vector<Handle>& snapshot() {
        pass_.assign(order_.begin(), order_.end());
        return pass_;
    }
    // The same for the step's own passes, as the entities themselves: nothing is
    // freed before the step's compaction (the killed wait in the graveyard), so
    // one killed on the way is still there to be seen as not alive.
    const std::vector<Entity*>& step_pass() {
        step_pass_.assign(order_entities_.begin(), order_entities_.end());
        return step_pass_;
    }
    // The kind's number if the world has met that name, none otherwise.
    KindId known_kind(std::string_view kind) const;
    int count_of(KindId kind) const {
        return kind.is_none() ? 0 : kinds_seen_[kind.index - 1].count;
    }
    void start_room();
    void clear_room(bool everything = false);  // persistent entities stay unless everything
    void compact();
    void kill(Entity& e);
    void draw(Canvas& canvas);

    const SpriteTable& sprites_;
    const RoomTable& rooms_;
    const KindRegistry& kinds_;
    Services services_;
    mutable BoardLink no_board_;  // what a world without a board talks to
    std::unique_ptr<StateRecord> state_;
    Particles particles_;
    Announcements announcements_;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_slots_;
    std::vector<Handle> order_;            // creation order; gone entries removed by compact()
    std::vector<Entity*> order_entities_;  // order_'s entities, entry for entry
    std::vector<Entity*> step_pass_;
    std::vector<Handle> pass_;
    bool order_dirty_ = false;
    std::vector<std::unique_ptr<Entity>> graveyard_;
    struct KindCount {
        const std::string* name = nullptr;
        int count = 0;
        // The first one in creation order when last looked up. New entities go
        // to the end of that order, so it stays the first until it goes.
        Handle first;
    };
    // Names looked up by the few callers that still go by name: a few of the
    // name's letters and its length tell the hundred or so kinds apart well enough.
    struct KindHash {
        std::size_t operator()(std::string_view k) const noexcept {
            if (k.empty()) return 0;
            const auto at = [&](std::size_t i) { return static_cast<unsigned char>(k[i]); };
            const std::size_t n = k.size();
            return n ^ (at(0) << 5) ^ (at(n / 2) << 11) ^ (at(n - 1) << 17) ^
                   (n > 1 ? at(n - 2) << 23 : 0) ^ (n > 3 ? at(n / 4) << 2 : 0);
        }
    };
    // Numbering a name is no change a step could see, so it happens on a look-up too.
    mutable std::deque<std::string> kind_names_;
    mutable std::vector<KindCount> kinds_seen_;  // by KindId
    mutable std::unordered_map<std::string_view, KindId, KindHash> kind_ids_;
    std::int64_t next_id_ = 100001;
    std::int64_t next_extra_id_ = 900000001;
    Handle make(std::string_view kind, double x, double y, std::int64_t& next_id);

    int room_ = 0;
    std::optional<int> pending_room_;
    RoomAhead room_ahead_;
    bool room_start_pending_ = true;
    bool end_requested_ = false;
    bool ended_ = false;
    std::int64_t now_ = 0;
    std::int64_t room_step_ = 0;

    struct QueuedTap {
        Point at;
        std::string kind;  // when set, the tap goes to this kind's first entity
        std::function<void()> absent;
    };
    void dispatch(const QueuedTap& tap);
    struct Capture {
        Handle holder;  // none for an overlay
        bool takes_back;
        TapCapture* overlay = nullptr;
    };
    const Capture* top_capture() const;
    Entity* capture_holder() const;
    std::vector<Capture> captures_;

    std::vector<QueuedTap> taps_;
    std::function<void()> after_draw_;
    std::function<void(const InputTaken&)> input_watch_;

    // One drawing layer's entities by depth. Most steps draw the same entities
    // at the same depths as the step before, so the last order is kept and
    // used again while the list and the depths have not changed.
    class DepthOrder {
      public:
        const std::vector<Entity*>& of(const std::vector<Entity*>& created);

      private:
        std::vector<std::pair<std::int64_t, int>> seen_;  // id and depth, in creation order
        std::vector<Entity*> sorted_;
    };
    std::vector<Entity*> shown_, on_top_;
    DepthOrder shown_order_, on_top_order_;
    bool back_queued_ = false;
    bool back_pressed_ = false;
    std::vector<AsyncEvent> async_;
    Point pointer_;
    std::int64_t taps_dispatched_ = 0;
};

}  // namespace quenbalo
