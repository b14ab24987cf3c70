#include "shell/decor.hpp"

#include <string>
#include <vector>

#include "platform/kind_registry.hpp"

namespace quenbalo::game {
namespace {

constexpr int kBack = 1000;  // backdrops behind everything

// Kinds drawn as plain pictures. Shared pictures are named once per copy.
std::vector<DecorLook> decor_looks() {
    std::vector<DecorLook> looks{
        {"fondo_boot", "fondo_boot", kBack, true, 0},
        {"fondo_menu", "fondo_menu", kBack, true, 0},
        {"fondo_juego", "fondo_juego", kBack, true, 0},
        {"fondo_new_recipe", "fondo_new_recipe", kBack, true, 0},
        {"fondo_final", "fondo_final", kBack, true, 0},
        {"mostrador", "mostrador", 500, true, 0},
        {"reloj", "reloj", 5, true, 0},
        // Not built yet: shown as their pictures until their behaviour lands.
        {"titulo", "titulo", 0, true, 0},
        {"btn_play", "btn_play", 0, true, 0},
        {"cambiar_dia_desde_menu", "cambiar_dia_desde_menu", 0, true, 0},
        {"btn_achievements", "btn_achievements", 0, true, 0},
        {"btn_leaderboard", "btn_leaderboard", 0, true, 0},
        {"btn_exit", "btn_exit", 0, true, 0},
        {"btn_musica", "btn_musica", -10, true, 0},
        {"sound", nullptr, 0, true, 0},
        {"init_level", nullptr, 0, true, 0},
        {"init_room_new_recipe", nullptr, 0, true, 0},
        {"comida0", "comida0", 10, false, 0},
        {"maquina_bebidas", "maquina_bebidas", 10, true, 0},
        {"basura", "basura", 10, true, 0},
        {"camarera", "camarera_parada", 0, true, 0.33},
        {"label_score", "label_score", -5, true, 0},
        {"label_day", "label_day", -5, true, 0},
        {"label_goal", "label_goal", -5, true, 0},
        {"aguja_reloj", "aguja_reloj", 4, true, 0},
        {"cartel_day", "cartel_day", -20, true, 0},
        {"billete_claro", "billete_claro", 900, true, 0},
        {"cartel_game_completed", "cartel_game_completed", -5, true, 0},
        {"final_chica_saltando", "final_chica_saltando", -6, true, 0.25},
        {"btn_menu2", "btn_menu2", -10, true, 0},
    };
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int i = 1; i <= 12; ++i)
            n.push_back("comida" + std::to_string(i));
        for (int t = 0; t < 5; ++t) {
            n.push_back("cliente" + std::to_string(t));
            n.push_back("bocadillo" + std::to_string(t));
            n.push_back("barra" + std::to_string(t));
            for (int k = 1; k <= 3; ++k)
                n.push_back({'p', static_cast<char>('0' + t), static_cast<char>('0' + k)});
        }
        for (int s = 0; s < 3; ++s)
            n.push_back("servido" + std::to_string(s));
        return n;
    }();
    for (const std::string& name : names) {
        const char* kind = name.c_str();
        if (name.starts_with("comida")) {
            const bool early = name == "comida1" || name == "comida2" || name == "comida3";
            looks.push_back({kind, kind, 10, early, 0});
        } else if (name.starts_with("cliente")) {
            looks.push_back({kind, "cliente_look0", 1, false, 0});
        } else if (name.starts_with("bocadillo")) {
            looks.push_back({kind, "bocadillo", 0, false, 0});
        } else if (name.starts_with("barra")) {
            looks.push_back({kind, "barra", 0, false, 0});
        } else {
            looks.push_back({kind, "iconos_comida", -1, false, 0});
        }
    }
    return looks;
}

}  // namespace

void Decor::create() {
    if (look_.sprite != nullptr) set_sprite(look_.sprite);
    depth = look_.depth;
    visible = look_.visible;
    image_speed = look_.image_speed;
}

void register_decor(quenbalo::KindRegistry& kinds) {
    for (const DecorLook& look : decor_looks())
        kinds.add(look.kind, [look] { return std::make_unique<Decor>(look); });
}

}  // namespace quenbalo::game
