#include "store_fixture.hpp"

#include <cstdlib>

namespace board {

void StoreFixture::run_sql(const std::string& statement) {
    const std::string cmd =
        "PGOPTIONS=--client-min-messages=warning psql -q -v ON_ERROR_STOP=1 "
        "\"$QUENBALO_TEST_POSTGRES\" -c '" +
        statement + "' >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << statement;
}

}  // namespace board
