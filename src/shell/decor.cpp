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
        {"fondo_new_recipe", "fondo_new_recipe", kBack, true, 0},
        {"fondo_final", "fondo_final", kBack, true, 0},
        {"mostrador", "mostrador", 500, true, 0},
        {"reloj", "reloj", 5, true, 0},
        // Not built yet: shown as their pictures until their behaviour lands.
        {"comida0", "comida0", 10, false, 0},
        {"maquina_bebidas", "maquina_bebidas", 10, true, 0},
        {"basura", "basura", 10, true, 0},
        {"telefono", "telefono", -10, true, 0},
        {"camarera", "camarera_parada", 0, true, 0.33},
        {"btn_pausa", "btn_pausa", -10, true, 0},
    };
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int i = 1; i <= 12; ++i)
            n.push_back("comida" + std::to_string(i));
        for (int s = 0; s < 3; ++s)
            n.push_back("servido" + std::to_string(s));
        return n;
    }();
    for (const std::string& name : names) {
        const char* kind = name.c_str();
        if (name.starts_with("comida")) {
            const bool early = name == "comida1" || name == "comida2" || name == "comida3";
            looks.push_back({kind, kind, 10, early, 0});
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
