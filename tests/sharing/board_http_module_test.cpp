// The board's HTTP client comes from a module the game loads only once a board is used.
#include "sharing/board_http_module.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.hpp"

namespace quenbalo::board {
namespace {

TEST(BoardHttpModuleTest, TheBuiltModuleGivesAClientThatSaysWhenNobodyAnswers) {
    auto module = BoardHttpModule::open(BoardHttpModule::default_file());
    ASSERT_TRUE(module) << module.error();
    // Nothing listens on the loopback's port 1: refused at once, never a wait.
    const auto http = module->client(BoardAddress{false, "127.0.0.1", 1, ""});
    ASSERT_NE(http, nullptr);
    const BoardAnswer answer = http->get("/v1/boards/day/1");
    EXPECT_EQ(answer.status, 0);
    EXPECT_TRUE(answer.body.empty());
}

TEST(BoardHttpModuleTest, AMissingOrDamagedModuleIsOneLineNamingIt) {
    const test::TempDir dir;
    std::ofstream(dir.path() / "damaged.so") << "not a library\n";
    for (const char* name : {"missing.so", "damaged.so"}) {
        const auto module = BoardHttpModule::open(dir.path() / name);
        ASSERT_FALSE(module) << name;
        EXPECT_NE(module.error().find((dir.path() / name).string()), std::string::npos)
            << module.error();
        EXPECT_EQ(module.error().find('\n'), std::string::npos) << module.error();
    }
}

}  // namespace
}  // namespace quenbalo::board
