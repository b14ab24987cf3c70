#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/async_event.hpp"
#include "platform/canvas.hpp"
#include "platform/handle.hpp"
#include "platform/kind_id.hpp"
#include "platform/path.hpp"
#include "platform/sprite_table.hpp"
#include "platform/timeline.hpp"
#include "platform/tween/tween_set.hpp"

namespace quenbalo {

class World;

inline constexpr int kAlarmCount = 12;

// One thing in a room. A kind is a subclass overriding the handlers it needs;
// each handler runs in its phase of the world's step (see World::step).
class Entity {
  public:
    virtual ~Entity() = default;
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Handlers. Defaults do nothing, except draw, which draws the sprite.
    virtual void create() {}
    virtual void step() {}
    virtual void alarm(int /*n*/) {}
    virtual void tap(double /*x*/, double /*y*/) {}
    virtual void draw(Canvas& canvas) { draw_self(canvas); }
    virtual void draw_end(Canvas& /*canvas*/) {}
    virtual void async(const AsyncEvent& /*event*/) {}
    // The kind's own fields, by name, for state dumps.
    virtual void dump_fields(nlohmann::json& /*out*/) const {}

    // Properties, as the engine exposes them.
    double x = 0, y = 0;
    SpriteId sprite = kNoSprite;
    double frame = 0;        // image index; animation adds image_speed every step
    double image_speed = 1;  // frames per step
    double xscale = 1, yscale = 1;
    double alpha = 1;
    double angle = 0;  // degrees, counterclockwise
    int depth = 0;     // higher depth draws first, lower lands on top
    bool visible = true;
    // Drawn after the end-of-draw pass and the particles, so that nothing, not
    // even a number, shows through it: a screen cover.
    bool drawn_on_top = false;
    double hspeed = 0, vspeed = 0, gravity = 0;  // gravity pulls down (+y)
    // Belongs to the app rather than a room: room changes and a room-wide
    // deactivate_all() leave it alone.
    bool persistent = false;

    // Alarms: set to N during step S fires in step S + N; values <= 0 cancel.
    // A fractional N counts as the next whole step; N beyond an int's range
    // stops there. Alarm numbers outside 0..11 are ignored (read as -1).
    void set_alarm(int n, double steps);
    int alarm_value(int n) const;
    const std::array<int, kAlarmCount>& alarm_values() const { return alarms_; }

    // Tweens; `delay` > 0 makes a delayed request.
    void tween_move(double x0, double y0, double x1, double y1, double duration, tween::Curve curve,
                    int delay = 0);
    void tween_fade(double a0, double a1, double duration, tween::Curve curve, int delay = 0);
    void tween_scale(double s0, double s1, double duration, tween::Curve curve, int delay = 0);
    void tween_rotate(double a0, double a1, double duration, tween::Curve curve, int delay = 0);

    // Follows `path` from the current position at `speed` units a step.
    void path_start(std::shared_ptr<const Path> path, double speed, bool loop);
    // Runs `timeline` from its first moment: started in step S, the moment at
    // time m runs in step S + 1 + m, as an alarm set to m + 1 would fire.
    void timeline_start(std::shared_ptr<const Timeline> timeline, bool loop);

    // The tap shape in room coordinates, if the entity has one.
    std::optional<Box> bbox() const;
    bool contains(double px, double py) const;
    void set_sprite(std::string_view name);  // by name; unknown names clear it
    const SpriteInfo* sprite_info() const;

    World& world() const { return *world_; }
    const std::string& kind() const { return *kind_; }
    KindId kind_id() const { return kind_id_; }
    Handle handle() const { return handle_; }
    std::int64_t id() const { return id_; }
    bool active() const { return active_; }

  protected:
    void draw_self(Canvas& canvas) const;

  private:
    friend class World;
    // Most entities have no alarm set and no tween running most of the time:
    // the step's passes look no further for those.
    void run_alarms(std::int64_t now) {
        if (armed_ != 0) run_armed_alarms(now);
    }
    void run_armed_alarms(std::int64_t now);
    // Motion, then a path, the animation and a timeline, each only where there is one.
    void advance_motion() {
        vspeed += gravity;
        x += hspeed;
        y += vspeed;
        if (path_ && path_speed_ != 0) advance_path();
        if (image_speed != 0) advance_frame();
        if (timeline_) advance_timeline();
    }
    void advance_path();
    void advance_frame();
    void advance_timeline();
    void advance_tweens(std::int64_t now) {
        if (!tweens_.idle()) tweens_.advance(now, props());
    }
    tween::Props props();

    World* world_ = nullptr;  // the world that owns this entity
    const std::string* kind_ = nullptr;
    KindId kind_id_;
    Handle handle_;
    std::int64_t id_ = 0;
    bool active_ = true;
    bool alive_ = true;

    std::array<int, kAlarmCount> alarms_ = [] {
        std::array<int, kAlarmCount> a{};
        a.fill(-1);
        return a;
    }();
    std::array<std::int64_t, kAlarmCount> alarm_set_at_{};
    std::uint16_t armed_ = 0;  // bit n: alarm n is counting down
    tween::TweenSet tweens_;

    std::shared_ptr<const Path> path_;
    double path_speed_ = 0, path_distance_ = 0;
    double path_x0_ = 0, path_y0_ = 0;
    bool path_loop_ = false;

    std::shared_ptr<const Timeline> timeline_;
    int timeline_position_ = 0;
    std::int64_t timeline_started_at_ = 0;
    bool timeline_loop_ = false;
};

}  // namespace quenbalo
