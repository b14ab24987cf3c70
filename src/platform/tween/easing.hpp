#pragma once

#include <optional>
#include <string_view>

namespace quenbalo::tween {

// Penner's easing equations; each curve comes in, out and in-out forms.
enum class Curve {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircIn,
    CircOut,
    CircInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

// Value at elapsed time t of a change c from b over duration d (Penner's signature).
// Not clamped: back and elastic overshoot. Callers land on the end value themselves.
double ease(Curve curve, double t, double b, double c, double d);

// "quad_out", "elastic_in_out", "linear" ...; for dumps and readable tests.
std::string_view curve_name(Curve curve);
std::optional<Curve> curve_from_name(std::string_view name);

}  // namespace quenbalo::tween
