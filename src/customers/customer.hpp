#pragma once

#include "customers/menu_items.hpp"
#include "shell/game_entity.hpp"

namespace quenbalo::game {

// cliente0 .. cliente4: one seat's customer. Alarms: 1 arrival, 2 order display,
// 3 leaving, 0 the waitress's arrival (serve check), 4..6 the order's plops.
class Customer final : public GameEntity {
  public:
    explicit Customer(int seat) : seat_(seat) {}
    void create() override;
    void alarm(int n) override;
    void tap(double px, double py) override;
    void dump_fields(nlohmann::json& out) const override;

    // Whether a tap on this customer, or on its bubble, may send the waitress.
    bool accepts_taps() const;
    // Sends her to serve this customer; `offset` is the y offset of the tapped entity.
    void send_waitress(double offset);

    // Named state for readers beyond the rules.
    bool seated() const { return seated_; }
    // Steps until she gets up (-1 before her order shows): her patience, or the
    // short wait after a serve.
    int patience_left() const { return alarm_value(3); }
    bool served() const { return paid_; }

  private:
    void arrive();
    void show_order();
    void leave();
    void serve_check();
    void serve_correct(const Items& dishes);
    void serve_wrong(const OrderLack& lack);
    bool girl_look() const;

    int seat_;
    int im = 0;
    int scalex = 1;
    int vel = 0;
    // Arrived and not yet left: the one source of the seat's share of clientes_sentados.
    bool seated_ = false;
    bool paid_ = false;    // served correctly since she sat down
    bool blamed_ = false;  // served wrongly since she sat down
};

}  // namespace quenbalo::game
