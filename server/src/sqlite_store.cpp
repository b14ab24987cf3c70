#include "sqlite_store.hpp"

#include "schema.hpp"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace board {

namespace {

[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

// One prepared statement, finalised however the scope is left.
class Statement {
  public:
    Statement(sqlite3* db, std::string_view sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
            SQLITE_OK)
            fail(db, "prepare");
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are written $1, $2...: the same text PostgreSQL takes. The name is
    // appended to, as "$" + to_string(n) draws a false -Wrestrict from GCC 12 at -O2.
    int slot(int n) const {
        std::string name = "$";
        name += std::to_string(n);
        return sqlite3_bind_parameter_index(stmt_, name.c_str());
    }
    void bind(int n, long long v) { check(sqlite3_bind_int64(stmt_, slot(n), v)); }
    void bind(int n, const std::string& v) {
        check(sqlite3_bind_text(stmt_, slot(n), v.data(), static_cast<int>(v.size()),
                                SQLITE_TRANSIENT));
    }
    bool row() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) fail(db_, "step");
        return false;
    }
    long long integer(int col) const { return sqlite3_column_int64(stmt_, col); }
    std::string text(int col) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col))) : "";
    }

  private:
    void check(int rc) const {
        if (rc != SQLITE_OK) fail(db_, "bind");
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

void SqliteStore::Closer::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

SqliteStore::SqliteStore(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(
        file.c_str(), &raw,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_FULLMUTEX,
        nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) fail(raw, "cannot open " + file.string());
    sqlite3_busy_timeout(raw, 5000);
    exec("PRAGMA journal_mode=WAL");
    // An acknowledged score must outlive a power cut, not only a crash of the process.
    exec("PRAGMA synchronous=FULL");
    migrate();
}

SqliteStore::~SqliteStore() = default;

void SqliteStore::exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string why = message ? message : "unknown";
        sqlite3_free(message);
        throw std::runtime_error(std::string("sqlite: ") + why);
    }
}

void SqliteStore::migrate() {
    const std::lock_guard lock(mutex_);
    exec("BEGIN IMMEDIATE");
    try {
        exec("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY)");
        long long done = 0;
        {
            Statement s(db_.get(), "SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
            if (s.row()) done = s.integer(0);
        }
        for (std::size_t v = static_cast<std::size_t>(done); v < kMigrations.size(); ++v) {
            exec(std::string(kMigrations[v]).c_str());
            Statement s(db_.get(), "INSERT INTO schema_migrations (version) VALUES ($1)");
            s.bind(1, static_cast<long long>(v + 1));
            s.row();
        }
        exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

AddResult SqliteStore::add(const ScoreRow& r) {
    const std::lock_guard lock(mutex_);
    AddResult result;
    {
        Statement s(db_.get(), sql::kInsert);
        s.bind(1, r.hash);
        s.bind(2, r.client);
        s.bind(3, r.player);
        s.bind(4, r.day);
        s.bind(5, r.start_hscore);
        s.bind(6, r.outcome.score);
        s.bind(7, r.outcome.goal);
        s.bind(8, r.outcome.won ? 1 : 0);
        s.bind(9, r.outcome.served);
        s.bind(10, r.outcome.served_wrong);
        s.bind(11, r.outcome.left_unserved);
        s.bind(12, r.game_version);
        s.bind(13, r.created_at);
        s.bind(14, r.replay);
        s.row();
        result.duplicate = sqlite3_changes(db_.get()) == 0;
    }
    Statement s(db_.get(), sql::kRank);
    s.bind(1, r.day);
    s.bind(2, r.client);
    s.bind(3, r.outcome.score);
    result.rank = s.row() ? s.integer(0) + 1 : 1;
    return result;
}

std::vector<BoardEntry> SqliteStore::day_board(int day, int limit) {
    const std::lock_guard lock(mutex_);
    Statement s(db_.get(), sql::kDayBoard);
    s.bind(1, day);
    s.bind(2, limit);
    std::vector<BoardEntry> out;
    while (s.row())
        out.push_back({s.text(0), s.integer(1), s.integer(2)});
    return out;
}

std::vector<ChainDay> SqliteStore::won_days() {
    const std::lock_guard lock(mutex_);
    Statement s(db_.get(), sql::kWonDays);
    std::vector<ChainDay> out;
    while (s.row()) {
        out.push_back({s.text(0), s.text(1), static_cast<int>(s.integer(2)), s.integer(3),
                       s.integer(4), s.integer(5)});
    }
    return out;
}

bool SqliteStore::healthy() {
    const std::lock_guard lock(mutex_);
    try {
        Statement s(db_.get(), sql::kAlive);
        return s.row();
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace board
