#include "replay/day_start.hpp"

#include <limits>

#include "shell/save_keys.hpp"

namespace quenbalo::replay {
namespace {

using nlohmann::ordered_json;

constexpr const char* kSave = "save";
constexpr const char* kSections[] = {game::kSaveSection, "extra"};
constexpr std::size_t kMostSavedKeys = 256;
constexpr std::size_t kMostKeyLength = 64;

// The carried fields, by the names the game's state dump gives them.
template <class G, class F>
void each_field(G& g, F&& f) {
    f("score", g.score);
    f("veces_jugado", g.veces_jugado);
    f("hscore", g.hscore);
    f("musica", g.musica);
    f("nivel", g.nivel);
    f("isPaused", g.isPaused);
    f("goal_reached", g.goal_reached);
    f("clientes_sentados", g.clientes_sentados);
    f("mesa", g.mesa);
    f("nuevos_puntos", g.nuevos_puntos);
    f("importe_comprado", g.importe_comprado);
    f("compra", g.compra);
    f("totalmonedas", g.totalmonedas);
    f("total_comida", g.total_comida);
    f("servido", g.servido);
    f("pedido", g.pedido);
    f("pe", g.pe);
    f("coca", g.coca);
    f("lgoal", g.lgoal);
    f("habitacion", g.habitacion);
}

bool fits(const ordered_json& j, const int&) {
    if (!j.is_number_integer()) return false;
    const auto v = j.get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}
bool fits(const ordered_json& j, const bool&) {
    return j.is_boolean();
}
template <class T, std::size_t N>
bool fits(const ordered_json& j, const std::array<T, N>& a) {
    if (!j.is_array() || j.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (!fits(j[i], a[i])) return false;
    return true;
}

bool plain_key(const std::string& key) {
    if (key.empty() || key.size() > kMostKeyLength) return false;
    for (const char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}

}  // namespace

ordered_json capture_start(const game::GameState& g, const IniText& save) {
    ordered_json start = ordered_json::object();
    each_field(g, [&](const char* name, const auto& value) { start[name] = value; });
    ordered_json saved = ordered_json::object();
    for (const char* section : kSections) {
        ordered_json values = ordered_json::object();
        for (const auto& [key, text] : save.entries(section))
            if (const auto n = parse_whole_number(text); n && plain_key(key)) values[key] = *n;
        saved[section] = std::move(values);
    }
    start[kSave] = std::move(saved);
    return start;
}

std::optional<std::string> check_start(const ordered_json& start) {
    if (!start.is_object()) return "the start is not an object";
    std::optional<std::string> wrong;
    const game::GameState shape;
    each_field(shape, [&](const char* name, const auto& sample) {
        if (wrong) return;
        const auto it = start.find(name);
        if (it == start.end())
            wrong = std::string("the start has no ") + name;
        else if (!fits(*it, sample))
            wrong = std::string("the start's ") + name + " is not of its kind";
    });
    if (wrong) return wrong;
    const int nivel = start["nivel"].get<int>();
    if (nivel < 1 || nivel > game::kDays) return "the start's day is not one of the run's";
    const auto saved = start.find(kSave);
    if (saved == start.end() || !saved->is_object()) return "the start has no saved values";
    std::size_t keys = 0;
    for (const auto& [section, values] : saved->items()) {
        if (section != kSections[0] && section != kSections[1])
            return "the start's saved values hold an unknown section";
        if (!values.is_object()) return "the start's saved values are not an object";
        for (const auto& [key, value] : values.items()) {
            if (++keys > kMostSavedKeys) return "the start holds too many saved values";
            if (!plain_key(key) || !fits(value, 0)) return "the start holds a damaged saved value";
        }
    }
    return std::nullopt;
}

void apply_start(const ordered_json& start, game::GameState& g) {
    each_field(g, [&](const char* name, auto& value) { start.at(name).get_to(value); });
}

std::string start_save_text(const ordered_json& start) {
    IniText ini;
    for (const auto& [section, values] : start.at(kSave).items())
        for (const auto& [key, value] : values.items())
            ini.set(section, key, std::to_string(value.get<int>()));
    return ini.serialize();
}

}  // namespace quenbalo::replay
