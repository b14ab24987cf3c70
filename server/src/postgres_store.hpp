#pragma once

#include "store.hpp"

#include <memory>
#include <string>

namespace board {

// Several server processes may share one database: they keep no state of their own, so any of
// them can answer any request behind a load balancer.
class PostgresStore final : public Store {
  public:
    // Throws std::runtime_error when the database cannot be reached. The address may carry a
    // password, so no message repeats it.
    PostgresStore(std::string url, unsigned connections);
    ~PostgresStore() override;

    AddResult add(const ScoreRow& row) override;
    std::vector<BoardEntry> day_board(int day, int limit) override;
    std::vector<ChainDay> won_days() override;
    bool healthy() override;

  private:
    class Pool;
    class Lease;
    void migrate();

    std::unique_ptr<Pool> pool_;
};

}  // namespace board
