#include <gtest/gtest.h>

#include <sstream>

#include "app/input_script.hpp"
#include "app/options.hpp"
#include "app/runners.hpp"

namespace quenbalo::test {
namespace {

// The words are views of string literals in the callers, so they outlive the vector, which is gone
// once the statement ends.
Result<Options> parse(std::initializer_list<std::string_view> args) {
    return parse_options(std::vector<std::string_view>(args));
}

TEST(OptionsTest, ReadsEveryOption) {
    // Both spellings are mixed on purpose, a value as the next word and a value after an equals
    // sign. The lone "-" after --trace has to be taken as its value, not as another option.
    const auto o =
        parse({"--headless", "--steps", "100", "--seed=7", "--save-dir", "/tmp/s", "--input",
               "in.txt", "--trace", "-", "--dump-at", "3,10,3", "--fullscreen"});
    ASSERT_TRUE(o) << o.error();
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->steps, 100);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->save_dir, std::filesystem::path("/tmp/s"));
    EXPECT_EQ(o->input, std::filesystem::path("in.txt"));
    EXPECT_EQ(o->trace, "-");
    // The step given twice is kept once, as the steps land in a set: 3,10,3 gives {3, 10}.
    EXPECT_EQ(o->dump_at, (std::set<std::int64_t>{3, 10}));
    EXPECT_TRUE(o->fullscreen);
    // Parsed by itself because --frames together with --headless is refused.
    EXPECT_TRUE(parse({"--frames", "5"}));
}

TEST(OptionsTest, RejectsBadOptionsAndValuesWithOneLine) {
    struct Case {
        std::vector<std::string_view> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--steps"}, "--steps needs a value"},
        {{"--steps", "-1"}, "--steps needs a whole number"},
        {{"--steps", "12x"}, "--steps needs a whole number"},
        {{"--seed", "x"}, "--seed needs a whole number"},
        {{"--dump-at", "4,,5"}, "--dump-at needs steps"},
        {{"--frames", "0"}, "--frames needs a whole number of at least 1"},
        {{"--headless", "--frames", "3"}, "--frames measures the window"},
        {{"--headless=1"}, "--headless takes no value"},
        {{"--trace="}, "--trace needs a file"},
        {{"--board", "ftp://board.example"}, "must start with https://"},
        {{"--board", "http://board.example"}, "unless it is on this machine"},
        {{"--board", "http://127.board.example"}, "unless it is on this machine"},
        {{"--board", "https://bad host"}, "bad host name"},
        {{"--board", "https://board.example:99999"}, "bad port"},
        {{"--board", "https://board.example/a?q=secret"}, "only a plain path"},
        {{"--board", "https://board.example/../x"}, "only a plain path"},
    };
    for (const Case& c : cases) {
        const auto o = parse_options(c.args);
        ASSERT_FALSE(o) << c.args[0];
        EXPECT_NE(o.error().find(c.says), std::string::npos) << o.error();
        EXPECT_EQ(o.error().find('\n'), std::string::npos);
    }
}

// Whatever the outside world passes, the message stays one short printable line.
TEST(ErrorLineTest, OffendingWordsAreCutShortAndEscaped) {
    const std::string huge(1'000'000, 'w');
    // Eight bytes that each need care or sit beside one that does: two control codes, "[2J", a
    // byte above ASCII, a quote and a backslash.
    const std::string binary("\x01\x1b[2J\xff\"\\", 8);
    const auto printable_and_short = [](const std::string& line) {
        EXPECT_LT(line.size(), 160u) << line.substr(0, 200);
        // Holds whether char is signed or not: 0xff is either negative and fails the first half,
        // or 255 and fails the second.
        for (const char c : line)
            EXPECT_TRUE(c >= 0x20 && c < 0x7f) << line;
    };
    for (const std::string& word : {huge, binary}) {
        // The joined string is a temporary that lives to the end of this statement, which covers
        // the whole call that views it.
        const auto option = parse_options({std::string_view("--" + word)});
        ASSERT_FALSE(option);
        printable_and_short(option.error());
        for (const std::string_view option : {"--steps", "--ads", "--dump-at"}) {
            const auto value = parse_options({option, word});
            ASSERT_FALSE(value);
            printable_and_short(value.error());
        }
        // Paths that cannot be opened are named the same way.
        for (const std::string_view option : {"--input", "--trace"}) {
            const std::string path = "/nonexistent/" + word;
            std::ostringstream out, err;
            EXPECT_EQ(run_app({"--headless", "--steps", "1", option, path}, out, err), 2);
            const std::string line = err.str();
            // On an empty line the next check would pass by accident: find gives npos, and size()
            // - 1 wraps round to the same value.
            ASSERT_FALSE(line.empty()) << option;
            // The first newline is also the last character, so there is exactly one line. It is
            // cut off below because a newline is not printable.
            EXPECT_EQ(line.find('\n'), line.size() - 1) << option;
            printable_and_short(line.substr(0, line.size() - 1));
        }
        // Puts the word in each place a script line can go wrong: as the step, as the input's name
        // and as the entity kind. The predicate knows no kind, so the last form fails too.
        for (const std::string& line :
             {word + " back\n", "5 " + word + "\n", "5 tap " + word + "\n"}) {
            const auto script =
                parse_input_script(line, "in", [](std::string_view) { return false; });
            ASSERT_FALSE(script);
            printable_and_short(script.error());
        }
    }
    const auto escaped = parse_options({"--steps", binary});
    // A raw string, so its backslashes are characters expected in the message: the single byte
    // 0x01 shows as the four characters \x01.
    EXPECT_NE(escaped.error().find(R"("\x01\x1b[2J\xff\"\\")"), std::string::npos)
        << escaped.error();
    // The dots come after the closing quote, so a word that was cut differs from one that itself
    // ends in dots.
    EXPECT_NE(parse_options({"--steps", huge}).error().find("www\"..."), std::string::npos);
}

const auto kKinds = [](std::string_view k) { return k == "btn_play" || k == "comida3"; };

TEST(InputScriptTest, ParsesEveryEventOrderedByStep) {
    // Step 300 is written first but must come out third, after both events of step 12.
    const auto events = parse_input_script(
        "# a day\n300 tap comida3\n  12 tap 100.5 200 # note\n\n12 back\n400 resume\n", "in",
        kKinds);
    ASSERT_TRUE(events) << events.error();
    ASSERT_EQ(events->size(), 4u);
    const auto& e = *events;
    EXPECT_EQ(e[0].step, 12);
    EXPECT_EQ(e[0].type, InputEvent::Type::TapAt);
    EXPECT_DOUBLE_EQ(e[0].x, 100.5);
    EXPECT_EQ(e[0].line, 3);
    EXPECT_EQ(e[1].type, InputEvent::Type::Back);  // file order kept within a step
    EXPECT_EQ(e[2].kind, "comida3");
    EXPECT_EQ(e[3].type, InputEvent::Type::Resume);

    // Starts with a UTF-8 byte order mark and ends in a Windows line ending; neither may spoil the
    // step or the word. The literal is split because a hex escape takes in every hex digit that
    // follows, so the 5 would become part of \xbf.
    const auto marked = parse_input_script(
        "\xef\xbb\xbf"
        "5 back\r\n",
        "in", kKinds);
    ASSERT_TRUE(marked) << marked.error();
    EXPECT_EQ(marked->at(0).step, 5);
}

TEST(InputScriptTest, MalformedLinesNameTheirLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    // The number of words after tap picks the reading: one is a kind, even if it is "1", two are
    // coordinates, and three fit neither form.
    const Case cases[] = {
        {"10 tap 1 2\nten tap 1 2\n", "in:2: expected a step number"},
        {"-4 back\n", "in:1: expected a step number"},
        {"5\n", "in:1: expected tap, back or resume"},
        {"5 jump\n", "in:1: unknown input \"jump\""},
        {"5 tap 1\n", "in:1: no entity kind named \"1\""},
        {"5 tap 1 y\n", "in:1: tap needs two numbers"},
        {"5 tap 1 2 3\n", "in:1: expected \"tap X Y\" or \"tap KIND\""},
        {"\n\n5 tap nobody\n", "in:3: no entity kind named \"nobody\""},
        {"5 back now\n", "in:1: back takes nothing after it"},
        {"5 tap nan 2\n", "in:1: tap needs two numbers"},
    };
    for (const Case& c : cases) {
        const auto r = parse_input_script(c.text, "in", kKinds);
        ASSERT_FALSE(r) << c.text;
        EXPECT_NE(r.error().find(c.says), std::string::npos) << r.error();
    }
}

}  // namespace
}  // namespace quenbalo::test
