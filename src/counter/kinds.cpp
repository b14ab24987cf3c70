#include <string>

#include "counter/brew_gauge.hpp"
#include "counter/counter.hpp"
#include "counter/dish_station.hpp"
#include "counter/drink_machine.hpp"
#include "counter/drink_pickup.hpp"
#include "counter/trash_bin.hpp"
#include "counter/tray.hpp"
#include "counter/waitress.hpp"
#include "shell/menu_table.hpp"

namespace quenbalo::game {

void register_counter_kinds(KindRegistry& kinds) {
    kinds.add_kind<Camarera>("camarera");
    kinds.add_kind<DrinkPickup>(std::string(menu_item(0).station));
    for (int dish = 1; dish <= kDishes; ++dish) {
        const std::string name(menu_item(dish).station);
        kinds.add_kind<DishStation>(name, dish);
        kinds.add_kind<EmptyStationMarker>(name + "_parpa", dish);
    }
    for (int slot = 0; slot < kTraySlots; ++slot)
        kinds.add_kind<TrayIcon>("servido" + std::to_string(slot), slot);
    kinds.add_kind<DrinkMachine>("maquina_bebidas");
    kinds.add_kind<TrashBin>("basura");
    kinds.add_kind<BrewGauge>("brew_gauge");
}

}  // namespace quenbalo::game
