#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sprite_table.hpp"

namespace quenbalo::test {
namespace {

std::vector<std::string> sheet_files(const SpriteTable& table) {
    std::vector<std::string> files;
    for (const SheetInfo& s : table.sheets())
        files.push_back(s.file);
    return files;
}

// A sheet that the list leaves out but a sprite names (its own or one frame's)
// comes after the listed ones, once, in the order the sprites name them; a
// sprite read again under its name brings in the sheets it names now.
TEST(SpriteTableTest, SheetsTheListLeavesOutComeAfterItOnceEach) {
    auto table = SpriteTable::parse(R"({"sheets": [{"file": "a.png"}], "sprites": {
        "b": {"sheet": "c.png", "size": [4, 4], "frames": [[0, 0]]},
        "d": {"sheet": "a.png", "size": [4, 4], "frames": [[0, 0], [4, 0]],
              "frame_sheets": ["a.png", "e.png"]},
        "f": {"sheet": "c.png", "size": [4, 4], "frames": [[0, 0]]}}})",
                                    "sprites.json");
    ASSERT_TRUE(table) << table.error();
    EXPECT_EQ(sheet_files(*table), (std::vector<std::string>{"a.png", "c.png", "e.png"}));

    SpriteInfo again = table->at(table->find("b"));
    again.sheet = "g.png";
    table->add(again);
    EXPECT_EQ(sheet_files(*table), (std::vector<std::string>{"a.png", "c.png", "e.png", "g.png"}));
}

}  // namespace
}  // namespace quenbalo::test
