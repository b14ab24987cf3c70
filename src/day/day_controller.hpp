#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `init_level`: gives the day its start values and, on alarm 0, seats customers
// at random free tables within the day's seat limit.
class DayController final : public GameEntity {
  public:
    void create() override;
    void alarm(int n) override;
    void dump_fields(nlohmann::json& out) const override;

  private:
    void try_arrival();

    int max_clientes_sentados = 2;
    int alarma = 0;
    int posicion = 0;
};

// Most customers seated at once on `day`.
int seat_limit(int day);

}  // namespace quenbalo::game
