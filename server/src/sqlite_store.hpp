#pragma once

#include "store.hpp"

#include <filesystem>
#include <memory>
#include <mutex>

struct sqlite3;

namespace board {

// The embedded default: one file in the data folder, write-ahead log, synced at each commit.
class SqliteStore final : public Store {
  public:
    // Throws std::runtime_error with a one-line reason when the file cannot be opened.
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;

    AddResult add(const ScoreRow& row) override;
    std::vector<BoardEntry> day_board(int day, int limit) override;
    std::vector<ChainDay> won_days() override;
    bool healthy() override;

  private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    void migrate();
    void exec(const char* sql);

    std::mutex mutex_;
    std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace board
