#pragma once

#include "postgres_store.hpp"
#include "sqlite_store.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace board {

// A fresh store of either kind. PostgreSQL runs when QUENBALO_TEST_POSTGRES names a database
// (server/tests/with_postgres starts one); each test then gets a schema of its own.
class StoreFixture : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        if (GetParam() == "sqlite") {
            dir_ = std::filesystem::temp_directory_path() /
                   ("board-test-" + std::to_string(std::random_device{}()));
            std::filesystem::create_directories(dir_);
            store_ = open();
            return;
        }
        const char* url = std::getenv("QUENBALO_TEST_POSTGRES");
        if (!url || !*url) GTEST_SKIP() << "QUENBALO_TEST_POSTGRES is not set";
        url_ = url;
        schema_ = "t" + std::to_string(std::random_device{}());
        url_ += std::string(url_.find('?') == std::string::npos ? "?" : "&") +
                "options=-csearch_path%3D" + schema_;
        {
            PostgresStore bootstrap(url, 1);  // makes sure the database answers
        }
        run_sql("CREATE SCHEMA " + schema_);
        store_ = open();
    }
    void TearDown() override {
        store_.reset();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
        if (!schema_.empty()) run_sql("DROP SCHEMA " + schema_ + " CASCADE");
    }

    std::unique_ptr<Store> open() {
        if (GetParam() == "sqlite") return std::make_unique<SqliteStore>(dir_ / "board.sqlite");
        return std::make_unique<PostgresStore>(url_, 4);
    }

    std::unique_ptr<Store> store_;

  private:
    static void run_sql(const std::string& statement);

    std::filesystem::path dir_;
    std::string url_;
    std::string schema_;
};

}  // namespace board
