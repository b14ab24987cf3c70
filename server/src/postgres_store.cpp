#include "postgres_store.hpp"

#include "schema.hpp"

#include <pqxx/pqxx>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace board {

class PostgresStore::Pool {
  public:
    explicit Pool(std::string url) : url(std::move(url)) {}
    std::string url;
    std::mutex mutex;
    std::condition_variable freed;
    std::vector<std::unique_ptr<pqxx::connection>> idle;
};

// A connection borrowed from the pool for one transaction; a broken one is replaced, not returned.
class PostgresStore::Lease {
  public:
    explicit Lease(PostgresStore& store) : pool_(*store.pool_) {
        std::unique_lock lock(pool_.mutex);
        pool_.freed.wait(lock, [&] { return !pool_.idle.empty(); });
        conn_ = std::move(pool_.idle.back());
        pool_.idle.pop_back();
    }
    ~Lease() {
        if (!conn_ || !conn_->is_open()) {
            try {
                conn_ = std::make_unique<pqxx::connection>(pool_.url);
            } catch (const std::exception&) {
                conn_.reset();
            }
        }
        {
            const std::lock_guard lock(pool_.mutex);
            if (conn_) pool_.idle.push_back(std::move(conn_));
        }
        pool_.freed.notify_one();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    pqxx::connection& operator*() { return *conn_; }

  private:
    Pool& pool_;
    std::unique_ptr<pqxx::connection> conn_;
};

namespace {

std::runtime_error unreachable(const std::exception&) {
    return std::runtime_error("cannot reach the PostgreSQL database (check --database)");
}

}  // namespace

PostgresStore::PostgresStore(std::string url, unsigned connections)
    : pool_(std::make_unique<Pool>(std::move(url))) {
    try {
        for (unsigned i = 0; i < std::max(1u, connections); ++i)
            pool_->idle.push_back(std::make_unique<pqxx::connection>(pool_->url));
    } catch (const std::exception& e) {
        throw unreachable(e);
    }
    migrate();
}

PostgresStore::~PostgresStore() = default;

void PostgresStore::migrate() {
    Lease lease(*this);
    pqxx::work tx(*lease);
    // Two servers started together must not both apply a migration.
    tx.exec("SELECT pg_advisory_xact_lock(784215)");
    tx.exec("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY)");
    const auto done =
        tx.exec("SELECT COALESCE(MAX(version), 0) FROM schema_migrations")[0][0].as<long long>();
    for (std::size_t v = static_cast<std::size_t>(done); v < kMigrations.size(); ++v) {
        tx.exec(std::string(kMigrations[v]));
        tx.exec_params("INSERT INTO schema_migrations (version) VALUES ($1)",
                       static_cast<long long>(v + 1));
    }
    tx.commit();
}

AddResult PostgresStore::add(const ScoreRow& r) {
    Lease lease(*this);
    pqxx::work tx(*lease);
    AddResult result;
    const pqxx::result inserted = tx.exec_params(
        std::string(sql::kInsert), r.hash, r.client, r.player, r.day, r.start_hscore,
        r.outcome.score, r.outcome.goal, r.outcome.won ? 1 : 0, r.outcome.served,
        r.outcome.served_wrong, r.outcome.left_unserved, r.game_version, r.created_at, r.replay);
    result.duplicate = inserted.affected_rows() == 0;
    result.rank = tx.exec_params(std::string(sql::kRank), r.day, r.client, r.outcome.score)[0][0]
                      .as<long long>() +
                  1;
    tx.commit();  // synchronous commit: on disk before the answer goes out
    return result;
}

std::vector<BoardEntry> PostgresStore::day_board(int day, int limit) {
    Lease lease(*this);
    pqxx::read_transaction tx(*lease);
    std::vector<BoardEntry> out;
    for (const auto& row : tx.exec_params(std::string(sql::kDayBoard), day, limit))
        out.push_back({row[0].as<std::string>(), row[1].as<long long>(), row[2].as<long long>()});
    return out;
}

std::vector<ChainDay> PostgresStore::won_days() {
    Lease lease(*this);
    pqxx::read_transaction tx(*lease);
    std::vector<ChainDay> out;
    for (const auto& row : tx.exec(std::string(sql::kWonDays))) {
        out.push_back({row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<int>(),
                       row[3].as<long long>(), row[4].as<long long>(), row[5].as<long long>()});
    }
    return out;
}

bool PostgresStore::healthy() {
    try {
        Lease lease(*this);
        pqxx::read_transaction tx(*lease);
        tx.exec(std::string(sql::kAlive));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace board
