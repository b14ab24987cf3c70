#include "platform/entity.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween/tween_request.hpp"
#include "platform/world.hpp"

namespace quenbalo {

void Entity::set_alarm(int n, double steps) {
    if (n < 0 || n >= kAlarmCount) return;
    const auto i = static_cast<std::size_t>(n);
    // Beyond the largest count an alarm holds it never fires in any real run anyway.
    constexpr double kMost = std::numeric_limits<int>::max();
    // Rounds up, so 2.3 becomes 3 steps. The cap comes before the cast because converting a double
    // too large for an int is undefined. Zero, a negative count and NaN all fail the test and give
    // -1.
    alarms_[i] = steps > 0 ? static_cast<int>(std::ceil(std::min(steps, kMost))) : -1;
    alarm_set_at_[i] = world_ != nullptr ? world_->now() : 0;
    // Keeps the bit in line with the count: run_alarms() looks only at the bits, so an alarm
    // without its bit would never fire.
    const auto bit = static_cast<std::uint16_t>(1u << n);
    armed_ = alarms_[i] > 0 ? armed_ | bit : armed_ & ~bit;
}

int Entity::alarm_value(int n) const {
    if (n < 0 || n >= kAlarmCount) return -1;
    return alarms_[static_cast<std::size_t>(n)];
}

void Entity::run_armed_alarms(std::int64_t now) {
    // Most entities have no alarm set most of the time: only the armed ones are
    // looked at, still in number order, and one set by a handler on the way is
    // seen as before.
    for (int n = 0; (armed_ >> n) != 0 && alive_ && active_; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // An alarm set during this very step only starts counting on the next one.
        if ((armed_ >> n & 1u) == 0 || alarm_set_at_[i] == now) continue;
        if (--alarms_[i] == 0) {
            alarms_[i] = -1;
            armed_ = static_cast<std::uint16_t>(armed_ & ~(1u << n));
            alarm(n);
        }
    }
}

// Hands out pointers to the live fields, so a tween writes straight into the entity.
tween::Props Entity::props() {
    return {&x, &y, &alpha, &xscale, &yscale, &angle};
}

using tween::request;

void Entity::tween_move(double x0, double y0, double x1, double y1, double duration,
                        tween::Curve curve, int delay) {
    // The world's clock is read without a check here and in the other tweens, so the entity must
    // already belong to a world.
    request(tweens_, tween::Channel::Move, {x0, y0}, {x1, y1}, duration, curve, delay,
            world_->now(), props());
}

void Entity::tween_fade(double a0, double a1, double duration, tween::Curve curve, int delay) {
    request(tweens_, tween::Channel::Fade, {a0, 0}, {a1, 0}, duration, curve, delay, world_->now(),
            props());
}

void Entity::tween_scale(double s0, double s1, double duration, tween::Curve curve, int delay) {
    // One factor is given for both axes, so a tween sets xscale and yscale alike.
    request(tweens_, tween::Channel::Scale, {s0, s0}, {s1, s1}, duration, curve, delay,
            world_->now(), props());
}

void Entity::tween_rotate(double a0, double a1, double duration, tween::Curve curve, int delay) {
    request(tweens_, tween::Channel::Rotate, {a0, 0}, {a1, 0}, duration, curve, delay,
            world_->now(), props());
}

void Entity::path_start(std::shared_ptr<const Path> path, double speed, bool loop) {
    path_ = std::move(path);
    path_speed_ = speed;
    path_distance_ = 0;
    // The path's points are added to this starting position, so the same path can be followed from
    // anywhere.
    path_x0_ = x;
    path_y0_ = y;
    path_loop_ = loop;
}

void Entity::timeline_start(std::shared_ptr<const Timeline> timeline, bool loop) {
    timeline_ = std::move(timeline);
    timeline_position_ = 0;
    timeline_started_at_ = world_ != nullptr ? world_->now() : 0;
    timeline_loop_ = loop;
}

void Entity::advance_path() {
    const double length = path_->length();
    path_distance_ += path_speed_;
    if (path_distance_ >= length) {
        if (path_loop_ && length > 0) {
            path_distance_ = std::fmod(path_distance_, length);
        } else {
            path_distance_ = length;
        }
    }
    const Point p = path_->at(path_distance_);
    x = path_x0_ + p.x;
    y = path_y0_ + p.y;
    if (!path_loop_ && path_distance_ >= length) path_.reset();
}

void Entity::advance_frame() {
    const SpriteInfo* info = sprite_info();
    if (info == nullptr) return;
    const double n = info->frame_count();
    frame += image_speed;
    if (frame >= n && frame < 2 * n) {
        frame -= n;  // one lap past the end, the usual case: what the remainders give, exactly
    } else if (frame >= n || frame < 0) {
        frame = std::fmod(std::fmod(frame, n) + n, n);
    }
}

void Entity::advance_timeline() {
    if (world_ != nullptr && world_->now() == timeline_started_at_) return;
    const auto tl = timeline_;  // a moment may replace the timeline
    for (const auto& m : tl->moments)
        if (m.step == timeline_position_) m.action(*this);
    if (timeline_ != tl) return;
    ++timeline_position_;
    if (timeline_position_ >= tl->length()) {
        if (timeline_loop_) {
            timeline_position_ = 0;
        } else {
            timeline_.reset();
        }
    }
}

const SpriteInfo* Entity::sprite_info() const {
    if (sprite == kNoSprite || world_ == nullptr) return nullptr;
    return &world_->sprites().at(sprite);
}

void Entity::set_sprite(std::string_view name) {
    sprite = world_->sprites().find(name);
}

std::optional<Box> Entity::bbox() const {
    const SpriteInfo* info = sprite_info();
    if (info == nullptr || info->shape == ShapeType::None || xscale == 0 || yscale == 0)
        return std::nullopt;
    const Box& b = info->shape_box;
    // A negative scale swaps the sides, which the min and max below put right: with x 100, origin
    // 10, a box from 0 to 50 and xscale -1, the sides come out as 110 and 60, giving 60 to 110.
    // The angle plays no part.
    const double l = x + (b.left - info->origin_x) * xscale;
    const double r = x + (b.right - info->origin_x) * xscale;
    const double t = y + (b.top - info->origin_y) * yscale;
    const double btm = y + (b.bottom - info->origin_y) * yscale;
    return Box{std::min(l, r), std::min(t, btm), std::max(l, r), std::max(t, btm)};
}

bool Entity::contains(double px, double py) const {
    const auto box = bbox();
    if (!box) return false;
    if (px < box->left || px > box->right || py < box->top || py > box->bottom) return false;
    // A box was found, so sprite_info() can't be null here.
    if (sprite_info()->shape != ShapeType::Ellipse) return true;
    const double rx = (box->right - box->left) / 2, ry = (box->bottom - box->top) / 2;
    if (rx <= 0 || ry <= 0) return false;
    // Scales the offset from the centre so that the ellipse becomes a circle of radius 1. A corner
    // of the box gives 1 + 1 = 2 and is outside; the middle of a side gives 1 and still counts.
    const double dx = (px - (box->left + rx)) / rx, dy = (py - (box->top + ry)) / ry;
    return dx * dx + dy * dy <= 1.0;
}

void Entity::draw_self(Canvas& canvas) const {
    if (!canvas.shows()) return;
    const SpriteInfo* info = sprite_info();
    if (info == nullptr) return;
    SpriteDraw d;
    d.sprite = sprite;
    const int n = info->frame_count();
    // Brings any index into 0 to n - 1, since handlers may set frame freely: -0.5 floors to -1,
    // which with 4 frames draws frame 3.
    d.frame = ((static_cast<int>(std::floor(frame)) % n) + n) % n;
    d.x = x;
    d.y = y;
    d.xscale = xscale;
    d.yscale = yscale;
    d.angle = angle;
    d.alpha = alpha;
    canvas.sprite(d);
}

}  // namespace quenbalo
