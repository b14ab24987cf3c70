/*
 * Turns a table of looks into entity kinds that only show a picture. register_decor adds one
 * factory per row, and an entity made by it copies that row's look onto itself in create.
 */
#include "shell/decor.hpp"

#include <string>
#include <vector>

#include "platform/kind_registry.hpp"

namespace quenbalo::game {
namespace {

constexpr int kBack = 1000;  // backdrops behind everything

// Kinds drawn as plain pictures.
std::vector<DecorLook> decor_looks() {
    return {
        {"fondo_boot", "fondo_boot", kBack, true, 0},
        {"fondo_menu", "fondo_menu", kBack, true, 0},
        {"fondo_new_recipe", "fondo_new_recipe", kBack, true, 0},
        {"fondo_final", "fondo_final", kBack, true, 0},
        {"mostrador", "mostrador", 500, true, 0},
        {"reloj", "reloj", 5, true, 0},
    };
}

}  // namespace

void Decor::create() {
    if (look_.sprite != nullptr) set_sprite(look_.sprite);
    depth = look_.depth;
    visible = look_.visible;
    image_speed = look_.image_speed;
}

void register_decor(quenbalo::KindRegistry& kinds) {
    // The factory keeps its own copy of the row: the vector from decor_looks is gone after the
    // loop, so a captured reference would dangle.
    for (const DecorLook& look : decor_looks())
        kinds.add(look.kind, [look] { return std::make_unique<Decor>(look); });
}

}  // namespace quenbalo::game
