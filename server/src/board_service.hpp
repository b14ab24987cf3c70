#pragma once

#include "rate_limit.hpp"
#include "store.hpp"
#include "verify_pool.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace board {

struct Reply {
    int status = 200;
    nlohmann::json body;
    int retry_after = 0;  // seconds, sent as Retry-After when set
};

// What the board answers, apart from HTTP: the routes hand it bodies and parameters.
class BoardService {
  public:
    using Now = std::function<long long()>;  // seconds since 1970

    BoardService(Store& store, VerifyPool& pool, RateLimit& limit, std::string game_version,
                 Now now);

    // `address` is the sender's; uploads are limited by it as well as by client id, which a
    // sender could make up afresh each time.
    Reply submit(std::string_view body, const std::string& address);
    Reply day_board(std::string_view day, std::string_view limit);
    Reply run_board(std::string_view limit);
    Reply health();

  private:
    Store& store_;
    VerifyPool& pool_;
    RateLimit& limit_;
    std::string game_version_;
    Now now_;
};

// "YYYY-MM-DD" in UTC.
std::string utc_date(long long seconds);

}  // namespace board
