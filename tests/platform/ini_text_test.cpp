#include <gtest/gtest.h>

#include <string>

#include "platform/ini_text.hpp"

namespace quenbalo::test {
namespace {

// Rewriting a file never changes what it says: a line that was not read stays
// unread after the rewrite, even one that starts with a second byte-order mark
// (found by the save-file fuzzer: the rewrite lost the first mark, and the next
// read took the second for it and made the line after it a section header).
TEST(IniTextTest, RewriteKeepsWhatTheFileSays) {
    const std::string cases[] = {
        "\xef\xbb\xbf\xef\xbb\xbf[dat[da]\riva",  // the fuzzer's input
        "\xef\xbb\xbf\xef\xbb\xbf[data]\nnivel=5\n",
        "\xef\xbb\xbf[data]\r\nnivel = 7 ; note\r\n",
        "nivel=3\n[data]\nnivel=4\n",
    };
    for (const std::string& text : cases) {
        const IniText first = IniText::parse(text);
        const std::string written = first.serialize();
        const IniText again = IniText::parse(written);
        EXPECT_EQ(again.serialize(), written) << text;
        EXPECT_EQ(again.get("data", "nivel"), first.get("data", "nivel")) << text;
    }
    EXPECT_EQ(IniText::parse(cases[1]).get("data", "nivel"), std::nullopt);
}

}  // namespace
}  // namespace quenbalo::test
