#include <gtest/gtest.h>

#include <string>

#include "platform/ini_text.hpp"

namespace quenbalo::test {
namespace {

// Rewriting a file never changes what it says. Both found by the save-file
// fuzzer: a line starting with a second byte-order mark (the rewrite lost the
// first, and the next read took the second for it and made the line a section
// header), and a quoted value holding quotes (each rewrite peeled one pair).
TEST(IniTextTest, RewriteKeepsWhatTheFileSays) {
    const std::string cases[] = {
        "\xef\xbb\xbf\xef\xbb\xbf[dat[da]\riva",  // the fuzzer's input
        "\xef\xbb\xbf\xef\xbb\xbf[data]\nnivel=5\n",
        "\xef\xbb\xbf[data]\r\nnivel = 7 ; note\r\n",
        "nivel=3\n[data]\nnivel=4\n",
        "[data]\nnivel=\"\"\"\"\"5\"\"\"\"\"\n",  // the fuzzer's second: quotes were peeled
        "[data]\nnivel=\"6\"\n",                  // one rewrite at a time
    };
    for (const std::string& text : cases) {
        const IniText first = IniText::parse(text);
        const std::string written = first.serialize();
        const IniText again = IniText::parse(written);
        EXPECT_EQ(again.serialize(), written) << text;
        EXPECT_EQ(again.get("data", "nivel"), first.get("data", "nivel")) << text;
    }
    EXPECT_EQ(IniText::parse(cases[1]).get("data", "nivel"), std::nullopt);
    EXPECT_EQ(IniText::parse(cases[5]).get("data", "nivel"), "6");
}

}  // namespace
}  // namespace quenbalo::test
