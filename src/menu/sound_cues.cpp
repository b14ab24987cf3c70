/*
 * Turns alarms into sounds: other code sets alarm N on this entity, and alarm() plays the matching
 * line from kCueSounds or runs one of four special cases. Those cases loop a tune, keep a sound
 * from overlapping itself or stop several sounds at once.
 */
#include "menu/sound_cues.hpp"

#include <array>

#include "shell/day_tunes.hpp"
#include "shell/goals.hpp"
#include "shell/sound_cues.hpp"

namespace quenbalo::game {
namespace {

// The one-off line each plain cue plays; nullptr for the cues with rules of their own.
constexpr std::array<const char*, kAlarmCount> kCueSounds{
    "abrir_tienda", "hey",   "hello", nullptr,     nullptr,     nullptr,
    "thankyou",     nullptr, "sorry", "bye_chica", "bye_chico", nullptr,
};

constexpr const char* kMachine = "maquina";
constexpr const char* kCoin = "cling_money";
constexpr Colour kCoinBurstColour = 65535;  // yellow
constexpr double kCoinBurstX = 538, kCoinBurstY = 460;
constexpr std::array<ParticleSize, 3> kBurstSizes{ParticleSize::Small, ParticleSize::Medium,
                                                  ParticleSize::Large};

}  // namespace

const char* day_tune(int day) {
    if (day < 1 || day > kDays) return nullptr;
    // Four tunes take turns: days 1 and 5 both give index 0, and day 20 gives 3. The range check
    // above keeps the index from going negative.
    return kDayTunes[static_cast<std::size_t>((day - 1) % 4)];
}

void SoundCues::create() {
    set_alarm(cue_day_tune, 1);
}

void SoundCues::alarm(int n) {
    switch (n) {
        case cue_day_tune:
            start_day_tune();
            break;
        case cue_maquina:
            if (!world().audio().is_playing(kMachine)) play(kMachine);
            break;
        case cue_coin_landing:
            coin_landing();
            break;
        case cue_silence:
            stop_day_tunes(world());
            stop(kMachine);
            break;
        default:
            // Cues with nullptr in the table make no sound here, and the range test comes first to
            // keep the index valid.
            if (n >= 0 && n < kAlarmCount && kCueSounds[static_cast<std::size_t>(n)] != nullptr)
                play(kCueSounds[static_cast<std::size_t>(n)]);
            break;
    }
}

void SoundCues::start_day_tune() {
    if (const char* tune = day_tune(gs().nivel)) play_looping(tune);
}

void SoundCues::coin_landing() {
    // One landing at a time: coins that land while it still rings add nothing.
    if (world().audio().is_playing(kCoin)) return;
    play(kCoin);
    Random& random = world().random();
    for (int i = 0; i < 6; ++i) {
        // With these offsets the bursts fall between x 488 and 588 and between y 390 and 490.
        const double bx = kCoinBurstX + random.range(-50, 50);
        const double by = kCoinBurstY + random.range(-70, 30);
        const ParticleSize size = kBurstSizes[static_cast<std::size_t>(random.range(0, 2))];
        world().particles().burst(ParticleKind::Firework, bx, by, size, kCoinBurstColour);
    }
    if (Entity* label = world().first("label_score")) {
        label->tween_scale(1, 1.2, 40, tween::Curve::ElasticOut);
        // The delay of 40 starts the shrink when the 40-step swell ends.
        label->tween_scale(1.2, 1, 40, tween::Curve::ElasticOut, 40);
    }
}

}  // namespace quenbalo::game
