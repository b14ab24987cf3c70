// Cost of one world step with a busy room: 200 entities, each with a running
// tween, a self re-arming alarm and a step handler, and a tap every step.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/headless/headless_services.hpp"
#include "platform/world.hpp"

namespace {

using namespace quenbalo;

struct Busy final : Entity {
    int ticks = 0;
    void create() override {
        sprite = 0;
        set_alarm(0, 3);
        // At a duration of 1e9 the tween is still under way through a run of ordinary length.
        tween_move(x, y, x + 50, y + 20, 1e9, tween::Curve::SineInOut);
    }
    void alarm(int) override { set_alarm(0, 3); }
    void step() override { ++ticks; }
    void tap(double, double) override { ++ticks; }
};

void BM_StepLoop(benchmark::State& state) {
    SpriteTable sprites;
    SpriteInfo box;
    box.name = "box";
    box.width = box.height = 20;
    box.origin_x = box.origin_y = 10;
    box.frames = {{0, 0}};
    box.shape = ShapeType::Rect;
    box.shape_box = {0, 0, 20, 20};
    sprites.add(box);
    RoomTable rooms;
    RoomDef room{0, "room_bench", {}};
    // Twenty columns 40 apart and ten rows 44 apart: the last, i = 199, stands at x = 20 + 19 * 40
    // = 780, y = 20 + 9 * 44 = 416.
    for (int i = 0; i < 200; ++i)
        room.entities.push_back({"busy", 20.0 + (i % 20) * 40, 20.0 + (i / 20) * 44});
    rooms.add(room);
    KindRegistry kinds;
    kinds.add_kind<Busy>("busy");
    SoundTable sounds;
    HeadlessServices headless(sounds, std::filesystem::temp_directory_path(), 1);
    World world(sprites, rooms, kinds, headless.services());
    NullCanvas canvas;
    // One step before the timed loop keeps first-step work out of the figure.
    world.step(canvas);
    for (auto _ : state) {
        // The entity with i = 90 is placed at (420, 196) and its box reaches 10 each way, so the
        // tap point lies within it.
        world.queue_tap(420, 200);
        world.step(canvas);
    }
    // One iteration is one step, so the iteration rate is steps per second.
    state.counters["steps_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StepLoop);

}  // namespace

BENCHMARK_MAIN();
