#include <string>

#include "customers/customer.hpp"
#include "customers/customer_moods.hpp"
#include "customers/customers.hpp"
#include "customers/payment.hpp"
#include "customers/seat_parts.hpp"
#include "customers/seat_table.hpp"

namespace quenbalo::game {

void register_customer_kinds(KindRegistry& kinds) {
    for (int n = 0; n < kTables; ++n) {
        const Seat& s = seat(n);
        kinds.add_kind<Customer>(std::string(s.customer), n);
        kinds.add_kind<OrderBubble>(std::string(s.bubble), n);
        kinds.add_kind<PatienceBar>(std::string(s.bar));
        for (const std::string_view icon : s.icons)
            kinds.add_kind<OrderIcon>(std::string(icon));
        kinds.add_kind<MoneyNote>(std::string(s.note), n);
        kinds.add_kind<Coin>(std::string(s.coin), n);
    }
    kinds.add_kind<AngryFace>("cara_enfadada");
    // Beyond the rules: the customers' moods and words.
    kinds.add_kind<CustomerMoods>("customer_moods");
}

}  // namespace quenbalo::game
