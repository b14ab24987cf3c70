#include "shop/buy_button.hpp"
#include "shop/close_button.hpp"
#include "shop/ok_button.hpp"
#include "shop/quantity_badge.hpp"
#include "shop/remaining_points_label.hpp"
#include "shop/restock_panel.hpp"
#include "shop/restock_table.hpp"
#include "shop/shop.hpp"
#include "shop/telefono.hpp"

namespace quenbalo::game {

void register_shop_kinds(KindRegistry& kinds) {
    kinds.add_kind<Telefono>("telefono");
    kinds.add_kind<RestockPanel>(kRestockPanel);
    kinds.add_kind<CloseButton>(kCloseButton);
    kinds.add_kind<OkButton>(kOkButton);
    kinds.add_kind<RemainingPointsLabel>(kRemainingLabel);
    kinds.add_kind<QuantityBadge>(kQuantityBadge);
    // One class serves all the dishes: the last argument reaches its constructor, so the kind for
    // dish 3 builds BuyButton(3). Item 0 is the drink, which has no stock to buy.
    for (int n = 1; n <= kDishes; ++n)
        kinds.add_kind<BuyButton>(buy_button_kind(n), n);
}

}  // namespace quenbalo::game
