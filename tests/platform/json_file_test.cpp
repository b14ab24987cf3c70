#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/json_file.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {
namespace {

// Every byte comes back, past the reader's own block size, NULs and CRs too.
TEST(ReadTextFileTest, ReadsTheWholeFileAsItIs) {
    TempDir dir;
    std::string bytes;
    for (int i = 0; i < 40000; ++i)
        bytes += static_cast<char>(i * 7 % 256);
    const auto file = dir.path() / "table.json";
    std::ofstream(file, std::ios::binary) << bytes;
    const auto text = read_text_file(file);
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(*text, bytes);

    std::ofstream(dir.path() / "empty.json", std::ios::binary).flush();
    const auto empty = read_text_file(dir.path() / "empty.json");
    ASSERT_TRUE(empty) << empty.error();
    EXPECT_EQ(*empty, "");
}

// A file that cannot be read whole is an error, never a shorter text: a
// file that fails while it is read (/proc/self/mem fails at its first byte)
// was read as empty before.
TEST(ReadTextFileTest, WhatCannotBeReadIsAnErrorNamingTheFile) {
    TempDir dir;
    const struct {
        std::filesystem::path file;
        std::string named;
        std::string error;
    } cases[] = {
        {dir.path() / "absent.json", "absent.json", "absent.json: missing or not a file"},
        {dir.path(), "the folder", "the folder: missing or not a file"},
        {"/proc/self/mem", "", "/proc/self/mem: cannot be read"},
    };
    for (const auto& c : cases) {
        const auto text = read_text_file(c.file, c.named);
        ASSERT_FALSE(text) << c.file;
        EXPECT_EQ(text.error(), c.error);
    }
}

}  // namespace
}  // namespace quenbalo::test
