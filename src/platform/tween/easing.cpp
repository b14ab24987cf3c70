#include "platform/tween/easing.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace quenbalo::tween {

namespace {

// Every curve is evaluated on the unit square (u = t / d from 0 to 1, value from 0 to 1)
// and then stretched to b, c and d. `k` is the curve's shape constant where it has one.
using Shape = double (*)(double u, double k);

constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
constexpr double kElasticPeriod = 0.3;        // of the duration
constexpr double kElasticInOutPeriod = 0.45;  // 0.3 * 1.5
constexpr double kBounceFactor = 7.5625;      // 2.75 squared, so each arc meets the top
constexpr double kBounceSpan = 2.75;

double linear(double u, double /*k*/) {
    return u;
}

template <int N>
double power_in(double u, double /*k*/) {
    double r = 1.0;
    for (int i = 0; i < N; ++i)
        r *= u;
    return r;
}

template <int N>
double power_out(double u, double k) {
    return 1.0 - power_in<N>(1.0 - u, k);
}

double sine_in(double u, double /*k*/) {
    return 1.0 - std::cos(u * std::numbers::pi / 2.0);
}
double sine_out(double u, double /*k*/) {
    return std::sin(u * std::numbers::pi / 2.0);
}

// The exponential never quite reaches its ends, so they are pinned.
double expo_in(double u, double /*k*/) {
    return u == 0.0 ? 0.0 : std::exp2(10.0 * (u - 1.0));
}
double expo_out(double u, double /*k*/) {
    return u == 1.0 ? 1.0 : 1.0 - std::exp2(-10.0 * u);
}

double circ_in(double u, double /*k*/) {
    return 1.0 - std::sqrt(1.0 - u * u);
}
double circ_out(double u, double /*k*/) {
    const double v = u - 1.0;
    return std::sqrt(1.0 - v * v);
}

// Grouped as s * (u - 1) + u rather than (s + 1) * u - s so both ends come out exact.
double back_in(double u, double s) {
    return u * u * (s * (u - 1.0) + u);
}
double back_out(double u, double s) {
    const double v = u - 1.0;
    return v * v * (s * (v + 1.0) + v) + 1.0;
}

double bounce_out(double u, double /*k*/) {
    if (u < 1.0 / kBounceSpan) return kBounceFactor * u * u;
    if (u < 2.0 / kBounceSpan) {
        const double v = u - 1.5 / kBounceSpan;
        return kBounceFactor * v * v + 0.75;
    }
    if (u < 2.5 / kBounceSpan) {
        const double v = u - 2.25 / kBounceSpan;
        return kBounceFactor * v * v + 0.9375;
    }
    const double v = u - 2.625 / kBounceSpan;
    return kBounceFactor * v * v + 0.984375;
}
double bounce_in(double u, double k) {
    return 1.0 - bounce_out(1.0 - u, k);
}

// Amplitude equals the change, so the phase shift is always a quarter period and no
// arcsine (nor a division by the change) is needed.
double elastic_in(double u, double period) {
    if (u == 0.0) return 0.0;
    if (u == 1.0) return 1.0;
    const double v = u - 1.0;
    const double shift = period / 4.0;
    return -std::exp2(10.0 * v) * std::sin((v - shift) * 2.0 * std::numbers::pi / period);
}
double elastic_out(double u, double period) {
    if (u == 0.0) return 0.0;
    if (u == 1.0) return 1.0;
    const double shift = period / 4.0;
    return std::exp2(-10.0 * u) * std::sin((u - shift) * 2.0 * std::numbers::pi / period) + 1.0;
}

enum class Form { In, Out, InOut };

struct CurveInfo {
    Curve curve;
    std::string_view name;
    Form form;
    Shape in;
    Shape out;
    double k;
};

// Rows in enum order, so a curve's row is found by its value.
constexpr std::array<CurveInfo, 31> kCurves{{
    {Curve::Linear, "linear", Form::In, linear, linear, 0.0},
    {Curve::QuadIn, "quad_in", Form::In, power_in<2>, power_out<2>, 0.0},
    {Curve::QuadOut, "quad_out", Form::Out, power_in<2>, power_out<2>, 0.0},
    {Curve::QuadInOut, "quad_in_out", Form::InOut, power_in<2>, power_out<2>, 0.0},
    {Curve::CubicIn, "cubic_in", Form::In, power_in<3>, power_out<3>, 0.0},
    {Curve::CubicOut, "cubic_out", Form::Out, power_in<3>, power_out<3>, 0.0},
    {Curve::CubicInOut, "cubic_in_out", Form::InOut, power_in<3>, power_out<3>, 0.0},
    {Curve::QuartIn, "quart_in", Form::In, power_in<4>, power_out<4>, 0.0},
    {Curve::QuartOut, "quart_out", Form::Out, power_in<4>, power_out<4>, 0.0},
    {Curve::QuartInOut, "quart_in_out", Form::InOut, power_in<4>, power_out<4>, 0.0},
    {Curve::QuintIn, "quint_in", Form::In, power_in<5>, power_out<5>, 0.0},
    {Curve::QuintOut, "quint_out", Form::Out, power_in<5>, power_out<5>, 0.0},
    {Curve::QuintInOut, "quint_in_out", Form::InOut, power_in<5>, power_out<5>, 0.0},
    {Curve::SineIn, "sine_in", Form::In, sine_in, sine_out, 0.0},
    {Curve::SineOut, "sine_out", Form::Out, sine_in, sine_out, 0.0},
    {Curve::SineInOut, "sine_in_out", Form::InOut, sine_in, sine_out, 0.0},
    {Curve::ExpoIn, "expo_in", Form::In, expo_in, expo_out, 0.0},
    {Curve::ExpoOut, "expo_out", Form::Out, expo_in, expo_out, 0.0},
    {Curve::ExpoInOut, "expo_in_out", Form::InOut, expo_in, expo_out, 0.0},
    {Curve::CircIn, "circ_in", Form::In, circ_in, circ_out, 0.0},
    {Curve::CircOut, "circ_out", Form::Out, circ_in, circ_out, 0.0},
    {Curve::CircInOut, "circ_in_out", Form::InOut, circ_in, circ_out, 0.0},
    {Curve::BackIn, "back_in", Form::In, back_in, back_out, kBackOvershoot},
    {Curve::BackOut, "back_out", Form::Out, back_in, back_out, kBackOvershoot},
    {Curve::BackInOut, "back_in_out", Form::InOut, back_in, back_out, kBackInOutOvershoot},
    {Curve::BounceIn, "bounce_in", Form::In, bounce_in, bounce_out, 0.0},
    {Curve::BounceOut, "bounce_out", Form::Out, bounce_in, bounce_out, 0.0},
    {Curve::BounceInOut, "bounce_in_out", Form::InOut, bounce_in, bounce_out, 0.0},
    {Curve::ElasticIn, "elastic_in", Form::In, elastic_in, elastic_out, kElasticPeriod},
    {Curve::ElasticOut, "elastic_out", Form::Out, elastic_in, elastic_out, kElasticPeriod},
    {Curve::ElasticInOut, "elastic_in_out", Form::InOut, elastic_in, elastic_out,
     kElasticInOutPeriod},
}};

consteval bool rows_in_enum_order() {
    for (std::size_t i = 0; i < kCurves.size(); ++i) {
        if (static_cast<std::size_t>(kCurves[i].curve) != i) return false;
    }
    return true;
}
static_assert(rows_in_enum_order());

const CurveInfo* find(Curve curve) {
    const auto index = static_cast<std::size_t>(curve);
    return index < kCurves.size() ? &kCurves[index] : nullptr;
}

double unit_value(const CurveInfo& info, double u) {
    switch (info.form) {
        case Form::In:
            return info.in(u, info.k);
        case Form::Out:
            return info.out(u, info.k);
        case Form::InOut:
            // First half runs the in-curve at double speed, second half the out-curve.
            if (u < 0.5) return info.in(2.0 * u, info.k) / 2.0;
            return 0.5 + info.out(2.0 * u - 1.0, info.k) / 2.0;
    }
    return u;
}

}  // namespace

double ease(Curve curve, double t, double b, double c, double d) {
    // A zero-length tween has nothing to show but its end.
    if (!(d > 0.0)) return b + c;
    const CurveInfo* info = find(curve);
    const double u = t / d;
    return b + c * (info != nullptr ? unit_value(*info, u) : u);
}

std::string_view curve_name(Curve curve) {
    const CurveInfo* info = find(curve);
    return info != nullptr ? info->name : std::string_view{};
}

std::optional<Curve> curve_from_name(std::string_view name) {
    for (const CurveInfo& info : kCurves) {
        if (info.name == name) return info.curve;
    }
    return std::nullopt;
}

}  // namespace quenbalo::tween
