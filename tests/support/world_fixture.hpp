/*
 * Gives tests a small World on headless services, filled with probes whose behaviour is plugged in
 * as callbacks. A test assigns `setup`, creates probes with `make`, then advances everything with
 * `run` and inspects the probes or `trace_text`. `setup` must be assigned first, because the
 * factory calls it as each probe is built.
 */
#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_services.hpp"
#include "platform/world.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {

// An entity whose handlers are whatever the test plugs in.
struct Probe : Entity {
    // An empty callback makes its handler do nothing, so a test fills in only those it needs.
    std::function<void(Probe&)> on_create, on_step, on_draw_end;
    std::function<void(Probe&, int)> on_alarm;
    std::function<void(Probe&, double, double)> on_tap;
    std::function<void(Probe&, const AsyncEvent&)> on_async;
    int value = 0;  // a field a creator may set

    void create() override {
        if (on_create) on_create(*this);
    }
    void step() override {
        if (on_step) on_step(*this);
    }
    void alarm(int n) override {
        if (on_alarm) on_alarm(*this, n);
    }
    void tap(double px, double py) override {
        if (on_tap) on_tap(*this, px, py);
    }
    void draw_end(Canvas&) override {
        if (on_draw_end) on_draw_end(*this);
    }
    void async(const AsyncEvent& e) override {
        if (on_async) on_async(*this, e);
    }
    void dump_fields(nlohmann::json& out) const override { out["value"] = value; }
};

// A world with a 20 x 20 "box" sprite (origin at its centre), two rooms, and
// probe kinds whose handlers tests set through `setup`.
class WorldFixture {
  public:
    WorldFixture() {
        SpriteInfo box;
        box.name = "box";
        box.sheet = "box.png";
        box.width = 20;
        box.height = 20;
        // A probe at (100, 50) thus has its box's left edge at 90 and its top at 40.
        box.origin_x = 10;
        box.origin_y = 10;
        box.frames = {{0, 0}, {40, 0}, {80, 0}, {120, 0}};
        box.shape = ShapeType::Rect;
        box.shape_box = {0, 0, 20, 20};
        sprites.add(box);
        rooms.add({0, "room_a", {}});
        rooms.add({1, "room_b", {}});
        for (const char* kind : {"probe", "other"}) {
            // Captures `this`, so the fixture must stay at its address. Changing `setup` affects
            // only probes built afterwards.
            kinds.add(kind, [this] {
                auto p = std::make_unique<Probe>();
                if (setup) setup(*p);
                return p;
            });
        }
        world = std::make_unique<World>(sprites, rooms, kinds, headless.services());
        headless.trace.attach(&trace_text);
    }

    // Creates a probe with a box sprite at (x, y).
    Probe& make(double x, double y, const char* kind = "probe") {
        Probe* p = world->get<Probe>(world->create(kind, x, y));
        // Set after creation, so code running inside world->create sees the probe without this
        // sprite.
        p->sprite = sprites.find("box");
        return *p;
    }
    void run(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            world->step(canvas);
            headless.step();
        }
    }

    // Declaration order matters: `headless` is initialised from `sounds` and `dir`, and `world`,
    // declared last, is destroyed before the tables and services it was built with.
    TempDir dir;
    SpriteTable sprites;
    RoomTable rooms;
    SoundTable sounds;
    KindRegistry kinds;
    std::function<void(Probe&)> setup;
    std::ostringstream trace_text;
    HeadlessServices headless{sounds, dir.path(), 42};
    NullCanvas canvas;
    std::unique_ptr<World> world;
};

}  // namespace quenbalo::test
