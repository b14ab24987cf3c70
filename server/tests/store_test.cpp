#include "store_fixture.hpp"

#include <gtest/gtest.h>

namespace board {
namespace {

ScoreRow row(const std::string& hash, const std::string& client, int day, long long score,
             long long at = 100) {
    ScoreRow r;
    r.hash = hash;
    r.client = client;
    r.player = "P" + client;
    r.day = day;
    r.outcome.score = score;
    r.outcome.won = true;
    r.game_version = "0.1.0";
    r.created_at = at;
    r.replay = "{}";
    return r;
}

TEST_P(StoreFixture, RanksByEachClientsBestAndCountsAReplayOnce) {
    EXPECT_EQ(store_->add(row("h1", "a", 3, 500)).rank, 1);
    EXPECT_EQ(store_->add(row("h2", "b", 3, 700)).rank, 1);
    EXPECT_EQ(store_->add(row("h3", "a", 3, 600)).rank, 2);
    EXPECT_EQ(store_->add(row("h4", "c", 3, 100)).rank, 3) << "a counts once, by its best";
    EXPECT_EQ(store_->add(row("h5", "c", 4, 100)).rank, 1) << "another day, another board";

    const AddResult again = store_->add(row("h2", "b", 3, 700));
    EXPECT_TRUE(again.duplicate);

    const auto board = store_->day_board(3, 10);
    ASSERT_EQ(board.size(), 3u);
    EXPECT_EQ(board[0].player, "Pb");
    EXPECT_EQ(board[1].player, "Pa");
    EXPECT_EQ(board[1].score, 600);
    EXPECT_EQ(board[2].score, 100);
    EXPECT_EQ(store_->day_board(3, 1).size(), 1u);
    EXPECT_TRUE(store_->healthy());
}

TEST_P(StoreFixture, WhatWasAddedIsThereWhenTheStoreOpensAgain) {
    store_->add(row("h1", "a", 1, 500));
    store_.reset();
    store_ = open();  // migrations run again and change nothing
    EXPECT_EQ(store_->day_board(1, 10).size(), 1u);
    EXPECT_EQ(store_->won_days().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Databases, StoreFixture, ::testing::Values("sqlite", "postgresql"));

}  // namespace
}  // namespace board
