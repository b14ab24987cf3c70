#include "platform/world.hpp"

#include <algorithm>
#include <cmath>

namespace quenbalo {

World::World(const SpriteTable& sprites, const RoomTable& rooms, const KindRegistry& kinds,
             Services services, std::uint64_t particle_seed)
    : sprites_(sprites),
      rooms_(rooms),
      kinds_(kinds),
      services_(services),
      particles_(particle_seed) {
    services_.trace.set_clock([this] { return std::pair{now_, room_step_}; });
}

// The trace clock captures this World, so it is unset first. Entities are freed in the body
// because they point into kind_names_, which member destruction would remove before slots_ and the
// graveyard.
World::~World() {
    services_.trace.set_clock({});
    clear_room(true);
    graveyard_.clear();
}

KindId World::kind_id(std::string_view kind) const {
    if (const KindId known = known_kind(kind); !known.is_none()) return known;
    const std::string& name = kind_names_.emplace_back(kind);
    kinds_seen_.push_back({&name, 0, {}});
    const KindId id{static_cast<std::uint32_t>(kinds_seen_.size())};
    kind_ids_.emplace(name, id);
    return id;
}

KindId World::known_kind(std::string_view kind) const {
    const auto it = kind_ids_.find(kind);
    return it == kind_ids_.end() ? KindId{} : it->second;
}

Handle World::create(std::string_view kind, double x, double y) {
    return make(kind, x, y, next_id_);
}

Handle World::create_extra(std::string_view kind, double x, double y) {
    if (!extras()) return {};
    return make(kind, x, y, next_extra_id_);
}

Handle World::make(std::string_view kind, double x, double y, std::int64_t& next_id) {
    std::unique_ptr<Entity> e = kinds_.make(kind);
    if (!e) {
        log().notice("unknown entity kind: " + std::string(kind));
        return {};
    }
    std::uint32_t index;
    if (!free_slots_.empty()) {
        index = free_slots_.back();
        free_slots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    ++slot.generation;
    const Handle h{index + 1, slot.generation};
    e->world_ = this;
    e->kind_id_ = kind_id(kind);
    e->kind_ = kinds_seen_[e->kind_id_.index - 1].name;
    e->handle_ = h;
    e->id_ = next_id++;
    e->x = x;
    e->y = y;
    slot.entity = std::move(e);
    order_.push_back(h);
    order_entities_.push_back(slot.entity.get());
    ++kinds_seen_[slot.entity->kind_id_.index - 1].count;
    Entity& created = *slot.entity;
    created.create();
    return h;
}

void World::kill(Entity& e) {
    if (!e.alive_) return;
    e.alive_ = false;
    --kinds_seen_[e.kind_id_.index - 1].count;
    order_dirty_ = true;
}

void World::destroy(Handle h) {
    if (Entity* e = resolve(h)) kill(*e);
}

void World::compact() {
    if (!order_dirty_) return;
    order_dirty_ = false;
    std::size_t kept = 0;
    for (const Handle& h : order_) {
        Slot& s = slots_[h.slot - 1];
        if (s.generation != h.generation || !s.entity) continue;
        if (!s.entity->alive_) {
            graveyard_.push_back(std::move(s.entity));
            free_slots_.push_back(h.slot - 1);
            continue;
        }
        order_entities_[kept] = s.entity.get();
        order_[kept++] = h;
    }
    order_.resize(kept);
    order_entities_.resize(kept);
}

Entity* World::first(KindId kind) const {
    if (count_of(kind) <= 0) return nullptr;
    KindCount& seen = kinds_seen_[kind.index - 1];
    if (Entity* known = resolve(seen.first)) return known;
    for (const Handle& h : order_)
        if (Entity* e = resolve(h); e != nullptr && e->kind_id_ == kind) {
            seen.first = h;
            return e;
        }
    return nullptr;
}

std::vector<Entity*> World::all(KindId kind) const {
    std::vector<Entity*> out;
    if (count_of(kind) <= 0) return out;
    for (const Handle& h : order_)
        if (Entity* e = resolve(h); e != nullptr && e->kind_id_ == kind) out.push_back(e);
    return out;
}

std::size_t World::count() const {
    std::size_t n = 0;
    for (const KindCount& c : kinds_seen_)
        n += static_cast<std::size_t>(c.count);
    return n;
}

void World::set_alarm(Handle h, int n, double steps) {
    if (Entity* e = resolve(h)) e->set_alarm(n, steps);
}

std::int64_t World::id_of(Handle h) const {
    const Entity* e = resolve(h);
    return e != nullptr ? e->id() : 0;
}

void World::deactivate_all() {
    for (const Handle& h : order_)
        if (Entity* e = resolve(h); e != nullptr && !e->persistent) e->active_ = false;
}

void World::reactivate(std::string_view kind) {
    for (Entity* e : all(kind))
        e->active_ = true;
}

void World::reactivate(Handle h) {
    if (Entity* e = resolve(h)) e->active_ = true;
}

void World::reactivate_all() {
    for (const Handle& h : order_)
        if (Entity* e = resolve(h)) e->active_ = true;
}

void World::goto_room(int number) {
    if (rooms_.find(number) == nullptr) {
        log().notice("no room numbered " + std::to_string(number));
        return;
    }
    pending_room_ = number;
}

bool World::goto_room(std::string_view name) {
    const RoomDef* room = rooms_.find(name);
    if (room == nullptr) {
        log().notice("no room named " + std::string(name));
        return false;
    }
    pending_room_ = room->number;
    return true;
}

const std::string& World::room_name() const {
    static const std::string none;
    const RoomDef* room = rooms_.find(room_);
    return room != nullptr ? room->name : none;
}

void World::clear_room(bool everything) {
    for (const Handle& h : order_)
        if (Entity* e = resolve(h); e != nullptr && (everything || !e->persistent)) kill(*e);
    compact();
    particles_.clear();
    std::erase_if(captures_, [&](const Capture& c) {
        return c.overlay == nullptr && resolve(c.holder) == nullptr;
    });
}

void World::start_room() {
    room_start_pending_ = false;
    // Reset before the emit, since the trace clock reads room_step_.
    room_step_ = 0;
    const RoomDef* room = rooms_.find(room_);
    trace().emit("room", {{"name", room != nullptr ? room->name : ""}, {"number", room_}});
    if (room == nullptr) return;
    for (const Placement& p : room->entities) {
        // A room that comes round again does not duplicate what outlived it.
        if (const Entity* kept = first(p.kind); kept != nullptr && kept->persistent) continue;
        create(p.kind, p.x, p.y);
    }
}

void World::step(Canvas& canvas) {
    // What the step's handlers save goes to disk in one write, once they have all run.
    save().begin_moment();
    if (room_start_pending_) start_room();

    // 1. Tweens.
    for (Entity* e : step_pass())
        if (e->alive_ && e->active_) e->advance_tweens(now_);

    // 2. Alarms.
    for (Entity* e : step_pass())
        if (e->alive_ && e->active_) e->run_alarms(now_);

    // 3. Taps, then the Back key and messages.
    const auto taps = std::move(taps_);
    taps_.clear();
    for (const QueuedTap& tap : taps)
        dispatch(tap);
    back_pressed_ = back_queued_;
    back_queued_ = false;
    if (back_pressed_ && input_watch_) input_watch_({InputTaken::Kind::Back, {}});
    const auto messages = std::move(async_);
    async_.clear();
    for (const AsyncEvent& m : messages) {
        if (input_watch_) input_watch_({InputTaken::Kind::Message, {}, &m});
        for (const Handle& h : snapshot())
            if (Entity* e = resolve(h); e != nullptr && e->active_) e->async(m);
    }

    // 4. Step handlers.
    for (Entity* e : step_pass())
        if (e->alive_ && e->active_) e->step();

    // 5. Motion, paths, animation, timelines.
    for (Entity* e : step_pass())
        if (e->alive_ && e->active_) e->advance_motion();
    particles_.step();
    save().end_moment();

    // 6. Drawing.
    compact();
    draw(canvas);
    if (after_draw_) after_draw_();

    // 7. Room change or the end.
    back_pressed_ = false;
    if (end_requested_ && !ended_) {
        ended_ = true;
        trace().emit("end");
    }
    if (pending_room_ && !ended_) {
        clear_room();
        room_ = *pending_room_;
        pending_room_.reset();
        room_ahead_ = {};
        room_start_pending_ = true;
    }
    compact();
    graveyard_.clear();
    ++now_;
    ++room_step_;
}

std::optional<Point> World::tap_point(std::string_view kind) const {
    const Entity* target = first(kind);
    if (target == nullptr) return std::nullopt;
    const auto box = target->bbox();
    return box ? Point{box->centre_x(), box->centre_y()} : Point{target->x, target->y};
}

void World::push_capture(Handle holder, bool takes_back) {
    pop_capture(holder);
    captures_.push_back({holder, takes_back});
}

void World::pop_capture(Handle holder) {
    std::erase_if(captures_,
                  [&](const Capture& c) { return c.overlay == nullptr && c.holder == holder; });
}

const World::Capture* World::top_capture() const {
    // A holder that went without popping (its room ended, say) holds nothing.
    for (auto it = captures_.rbegin(); it != captures_.rend(); ++it)
        if (it->overlay == nullptr && resolve(it->holder) != nullptr) return &*it;
    return nullptr;
}

Entity* World::capture_holder() const {
    const Capture* top = top_capture();
    return top != nullptr ? resolve(top->holder) : nullptr;
}

bool World::back_captured() const {
    const Capture* top = top_capture();
    return top != nullptr && top->takes_back;
}

void World::dispatch(const QueuedTap& tap) {
    Point at = tap.at;
    if (!tap.kind.empty()) {
        const auto point = tap_point(tap.kind);
        if (!point) {
            if (tap.absent) tap.absent();
            return;
        }
        at = *point;
    }
    pointer_ = at;
    ++taps_dispatched_;
    if (input_watch_) input_watch_({InputTaken::Kind::Tap, at});
    // Who is under the point is settled before anyone answers: an earlier
    // handler that moves, shrinks or hides a later member does not take the tap
    // from it, and one moved or created under the point does not get it. A member
    // destroyed or deactivated meanwhile takes no tap, like any inactive entity.
    std::vector<Handle> reached;
    const Entity* holder = capture_holder();
    for (const Handle& h : order_)
        if (const Entity* e = resolve(h); e != nullptr && e->active_ && e->contains(at.x, at.y) &&
                                          (holder == nullptr || e == holder))
            reached.push_back(h);
    for (const Handle& h : reached)
        if (Entity* e = resolve(h); e != nullptr && e->active_) e->tap(at.x, at.y);
}

// Ids are not reused, so equal ids and depths in the same order mean the cached pointers still
// name the same entities; otherwise the old pointers are replaced without being followed.
const std::vector<Entity*>& World::DepthOrder::of(const std::vector<Entity*>& created) {
    const auto same = [&] {
        if (created.size() != seen_.size()) return false;
        for (std::size_t i = 0; i < created.size(); ++i)
            if (seen_[i].first != created[i]->id() || seen_[i].second != created[i]->depth)
                return false;
        return true;
    };
    if (same()) return sorted_;
    seen_.clear();
    for (const Entity* e : created)
        seen_.emplace_back(e->id(), e->depth);
    sorted_ = created;
    // Stable, so equal depths keep creation order: ids 1, 2, 3 at depths 0, 10, 0 are drawn as 2,
    // 1, 3.
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const Entity* a, const Entity* b) { return a->depth > b->depth; });
    return sorted_;
}

void World::draw(Canvas& canvas) {
    shown_.clear();
    on_top_.clear();
    for (Entity* e : order_entities_)
        if (e->alive_ && e->active_ && e->visible)
            (e->drawn_on_top ? on_top_ : shown_).push_back(e);
    // Each list is in creation order, which is the end pass's order.
    const auto layer = [&canvas](const std::vector<Entity*>& created, DepthOrder& order) {
        for (Entity* e : order.of(created))
            if (e->alive_) e->draw(canvas);
        for (Entity* e : created)
            if (e->alive_ && e->active_ && e->visible) e->draw_end(canvas);
    };
    layer(shown_, shown_order_);
    particles_.draw(canvas);
    layer(on_top_, on_top_order_);
}

nlohmann::ordered_json World::dump() const {
    nlohmann::ordered_json out;
    out["gamestate"] = state_ ? state_->dump(*this) : nlohmann::ordered_json::object();
    auto entities = nlohmann::ordered_json::array();
    for (const Handle& h : order_) {
        const Entity* e = resolve(h);
        if (e == nullptr) continue;
        nlohmann::ordered_json j;
        j["kind"] = e->kind();
        j["id"] = e->id();
        j["x"] = e->x;
        j["y"] = e->y;
        j["visible"] = e->visible;
        j["active"] = e->active_;
        j["alpha"] = e->alpha;
        j["xscale"] = e->xscale;
        j["yscale"] = e->yscale;
        j["angle"] = e->angle;
        j["depth"] = e->depth;
        j["sprite"] = e->sprite != kNoSprite ? nlohmann::ordered_json(sprites_.at(e->sprite).name)
                                             : nlohmann::ordered_json(nullptr);
        j["frame"] = e->frame;
        j["alarms"] = e->alarms_;
        if (const auto box = e->bbox()) {
            j["bbox"] = {box->left, box->top, box->right, box->bottom};
        } else {
            j["bbox"] = nullptr;
        }
        nlohmann::json own = nlohmann::json::object();
        e->dump_fields(own);
        // Own fields go in last, so one that shares a name with a common field replaces its value.
        for (const auto& [k, v] : own.items())
            j[k] = v;
        entities.push_back(std::move(j));
    }
    out["entities"] = std::move(entities);
    return out;
}

}  // namespace quenbalo
