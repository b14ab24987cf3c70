#pragma once

#include <array>
#include <string_view>

namespace board {

// Migrations in order, the same text for both databases: only types and clauses they share.
// Never edit one that has shipped; add the next.
inline constexpr std::array<std::string_view, 1> kMigrations = {
    R"sql(
CREATE TABLE scores (
    replay_hash TEXT PRIMARY KEY,
    client TEXT NOT NULL,
    player TEXT NOT NULL,
    day INTEGER NOT NULL,
    start_hscore BIGINT NOT NULL,
    score BIGINT NOT NULL,
    goal BIGINT NOT NULL,
    won INTEGER NOT NULL,
    served INTEGER NOT NULL,
    served_wrong INTEGER NOT NULL,
    left_unserved INTEGER NOT NULL,
    game_version TEXT NOT NULL,
    created_at BIGINT NOT NULL,
    replay TEXT NOT NULL
);
CREATE INDEX scores_by_day ON scores (day, score);
CREATE INDEX scores_by_client ON scores (client, day);
)sql",
};

// The queries, with $1... parameters, which both databases take.
namespace sql {

inline constexpr std::string_view kInsert = R"sql(
INSERT INTO scores (replay_hash, client, player, day, start_hscore, score, goal, won, served,
                    served_wrong, left_unserved, game_version, created_at, replay)
VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14)
ON CONFLICT (replay_hash) DO NOTHING
)sql";

// How many other clients' best for the day beat this score.
inline constexpr std::string_view kRank = R"sql(
SELECT COUNT(*) FROM (
    SELECT client, MAX(score) AS best FROM scores WHERE day = $1 AND client <> $2 GROUP BY client
) AS others WHERE best > $3
)sql";

inline constexpr std::string_view kDayBoard = R"sql(
SELECT player, score, created_at FROM (
    SELECT player, score, created_at,
           ROW_NUMBER() OVER (PARTITION BY client ORDER BY score DESC, created_at, replay_hash) AS n
    FROM scores WHERE day = $1
) AS best WHERE n = 1 ORDER BY score DESC, created_at LIMIT $2
)sql";

inline constexpr std::string_view kWonDays = R"sql(
SELECT client, player, day, start_hscore, score, created_at FROM scores WHERE won = 1
ORDER BY client, day, created_at
)sql";

inline constexpr std::string_view kAlive = "SELECT 1";

}  // namespace sql

}  // namespace board
