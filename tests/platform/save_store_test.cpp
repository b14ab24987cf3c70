#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "platform/save_store.hpp"
#include "support/game_run.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {
namespace {

// The members depend on each other in this order: the log needs the trace, and the store needs the
// folder, the trace and the log. put and contents go to the disk directly, past the store, so a
// test sees what is really there.
struct SaveFixture {
    TempDir dir;
    std::ostringstream trace_text;
    Trace trace;
    DebugLog log{trace};
    SaveStore store{dir.path(), trace, log};
    SaveFixture() { trace.attach(&trace_text); }
    std::filesystem::path file() const { return dir.path() / "quenbalo.ini"; }
    void put(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }
    std::string contents() const {
        std::ifstream in(file());
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// The reads return the caller's defaults without adding those keys, so the file holds vc alone
// even though musica was read with a default of 1.
TEST(SaveStoreTest, MissingFileReadsDefaultsAndFirstWriteCreatesIt) {
    SaveFixture f;
    {
        SaveSession s = f.store.open("quenbalo.ini");
        EXPECT_EQ(s.read("data", "vc", 0), 0);
        EXPECT_EQ(s.read("data", "musica", 1), 1);
        s.write("data", "vc", 1);
        EXPECT_FALSE(std::filesystem::exists(f.file()));  // stored when closed
        EXPECT_TRUE(s.close());
    }
    EXPECT_EQ(f.contents(), "[data]\nvc=1\n");
    EXPECT_NE(
        f.trace_text.str().find(R"("event":"save","step":0,"room_step":0,"key":"vc","value":1)"),
        std::string::npos);
}

// A value counts only if all of it is one int, after blanks and a pair of quotes are taken off. So
// 1.5 is not cut to 1, 5x is not read as 5, and 99999999999, too large for an int, gives the
// default 9.
TEST(SaveStoreTest, UnreadableValuesFallBackToTheKeysDefault) {
    struct Case {
        const char* stored;
        int expected;
    };
    for (const Case& c :
         {Case{"7", 7}, Case{"\"12\"", 12}, Case{" -3 ", -3}, Case{"+4", 4}, Case{"abc", 9},
          Case{"1.5", 9}, Case{"", 9}, Case{"99999999999", 9}, Case{"5x", 9}}) {
        SaveFixture f;
        f.put(std::string("[data]\nnivel=") + c.stored + "\n");
        EXPECT_EQ(f.store.open("quenbalo.ini").read("data", "nivel", 9), c.expected) << c.stored;
    }
}

// Only the changed value is replaced, at its old place: "3" becomes 4 and loses its quotes.
// Entries are written without blanks around the equals sign, and the new key nivel goes to the end
// of its section, here after the last comment.
TEST(SaveStoreTest, RewriteKeepsOtherKeysSectionsCommentsAndUnknownLines) {
    SaveFixture f;
    f.put("; comment\n[other]\nx = 5\nnot an entry\n[data]\nvc=\"3\"\nhscore=100\n# last\n");
    {
        SaveSession s = f.store.open("quenbalo.ini");
        s.write("data", "vc", s.read("data", "vc", 0) + 1);
        s.write("data", "nivel", 2);
    }  // closing on scope end stores too
    EXPECT_EQ(f.contents(),
              "; comment\n[other]\nx=5\nnot an entry\n[data]\nvc=4\nhscore=100\n# last\nnivel=2\n");
}

// What editors, old systems and a bad copy do to the first line must not hide the keys.
TEST(SaveStoreTest, ByteOrderMarksLineEndsAndStrayBytesStillRead) {
    const std::string body[] = {"[data]", "vc=5", "hscore=2400", "musica=0", "nivel=7"};
    // Builds the same five lines with a given line end, after a given prefix.
    const auto joined = [&](const std::string& end, const std::string& first) {
        std::string text = first;
        for (const auto& line : body)
            text += line + end;
        return text;
    };
    // The NUL case gives its length, 8, because a plain literal would end at the NUL. Its
    // substr(7) drops the normal "[data]" line and newline, which the damaged line replaces.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"byte-order mark", joined("\n", "\xef\xbb\xbf")},
        {"CR only", joined("\r", "")},
        {"CRLF", joined("\r\n", "")},
        {"NUL on the section line", std::string("[data]\0\n", 8) + joined("\n", "").substr(7)},
        {"control byte before the section", "\x01" + joined("\n", "")},
    };
    for (const auto& c : cases) {
        SaveFixture f;
        f.put(c.text);
        {
            SaveSession s = f.store.open("quenbalo.ini");
            EXPECT_EQ(s.read("data", "vc", 0), 5) << c.name;
            EXPECT_EQ(s.read("data", "hscore", 0), 2400) << c.name;
            EXPECT_EQ(s.read("data", "musica", 1), 0) << c.name;
            EXPECT_EQ(s.read("data", "nivel", 1), 7) << c.name;
            s.write("data", "vc", 6);
        }
        // A second session reads the file as rewritten, so the damage must not return or hide keys
        // after a save either.
        SaveSession again = f.store.open("quenbalo.ini");
        EXPECT_EQ(again.read("data", "vc", 0), 6) << c.name;
        EXPECT_EQ(again.read("data", "nivel", 1), 7) << c.name;
        // No log line means the file was taken as it was, not set aside with defaults in its
        // place.
        EXPECT_EQ(f.trace_text.str().find("\"log\""), std::string::npos) << c.name;
    }
}

TEST(SaveStoreTest, EmptyFilesReadAsDefaultsAndAreSimplyWritten) {
    for (const std::string& text :
         {std::string(), std::string("\n \r\n"), std::string("\xef\xbb\xbf")}) {
        SaveFixture f;
        f.put(text);
        SaveSession s = f.store.open("quenbalo.ini");
        EXPECT_EQ(s.read("data", "vc", 0), 0);
        s.write("data", "vc", 1);
        EXPECT_TRUE(s.close());
        // Compared from the first bracket on, so blank lines or a byte-order mark kept ahead of
        // the section do not matter.
        EXPECT_EQ(f.contents().substr(f.contents().find('[')), "[data]\nvc=1\n");
        EXPECT_TRUE(f.trace_text.str().find("\"log\"") == std::string::npos);
    }
}

// As root a permission means nothing: these cases cannot be set up, and say so.
// scripts/test runs them again as an unprivileged user (the SaveStoreUnprivileged
// suite).
constexpr const char* kPermissionsIgnored =
    "permissions do not bind this user (root), so the case cannot be set up; scripts/test "
    "runs it again as an unprivileged user";

// A file that is there but cannot be read or made out is the player's all the
// same: it is set aside, said once, and the game goes on from defaults.
void expect_set_aside(const std::string& name, const std::string& text,
                      std::optional<std::filesystem::perms> left = std::nullopt) {
    // With left given, the file also gets those permissions after it is written; without it, the
    // content alone has to make the store refuse the file.
    SaveFixture f;
    const auto damage = [&] {
        f.put(text);
        if (left) std::filesystem::permissions(f.file(), *left);
    };
    // The copy set aside can still have the permissions that made it unreadable, so the owner's
    // read right is given back before comparing.
    const auto readable = [](const std::filesystem::path& p) {
        std::filesystem::permissions(p, std::filesystem::perms::owner_read);
        return read_file(p);
    };
    damage();
    {
        SaveSession s = f.store.open("quenbalo.ini");
        EXPECT_EQ(s.read("data", "vc", 0), 0) << name;
        EXPECT_EQ(s.read("data", "nivel", 1), 1) << name;
        s.write("data", "vc", 1);
        EXPECT_TRUE(s.close()) << name;
    }
    EXPECT_EQ(f.contents(), "[data]\nvc=1\n") << name;
    const auto aside = f.dir.path() / "quenbalo.ini.unreadable";
    EXPECT_EQ(readable(aside), text) << name;
    const std::string t = f.trace_text.str();
    // Exactly two lines: one that tells of the copy, one for the saved key. A further line would
    // mean the same file was reported twice.
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 2) << t;  // the log line and the save
    EXPECT_NE(t.find("kept as quenbalo.ini.unreadable"), std::string::npos) << t;

    damage();  // damaged again: the first copy stays as it was
    // Nothing is written in this session, so opening and closing alone must be enough to set the
    // file aside.
    f.store.open("quenbalo.ini").close();
    EXPECT_EQ(readable(f.dir.path() / "quenbalo.ini.unreadable-2"), text) << name;
    EXPECT_EQ(readable(aside), text) << name;
}

TEST(SaveStoreTest, UnreadableOrForeignFilesAreSetAsideNotOverwritten) {
    // The first text is 7 bytes over the limit, the length of its section line. In the binary one
    // the literal is split after \x7f because the E that follows would be read as another hex
    // digit.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"larger than any save", "[data]\n" + std::string(SaveStore::kMostFileBytes, '#')},
        {"binary", std::string("\x7f"
                               "ELF\x01\x02\xff\n[da\n=\n",
                               13)},
        {"all NUL", std::string(5000, '\0')},
    };
    for (const auto& c : cases)
        expect_set_aside(c.name, c.text);
}

TEST(SaveStoreUnprivileged, AFileWithoutReadPermissionIsSetAsideNotOverwritten) {
    {
        SaveFixture probe;
        probe.put("x");
        std::filesystem::permissions(probe.file(), std::filesystem::perms::none);
        // The test file has no permissions at all, so if it can still be read, permissions do not
        // bind this user.
        if (::access(probe.file().c_str(), R_OK) == 0) GTEST_SKIP() << kPermissionsIgnored;
    }
    expect_set_aside("no read permission", "[data]\nvc=5\nnivel=7\n", std::filesystem::perms::none);
}

// The limit itself is still allowed. At exactly kMostFileBytes vc reads as 5; with one byte more
// the whole file is set aside and the default 0 comes back.
TEST(SaveStoreTest, AFileOfTheMostBytesIsReadAndOneByteMoreIsSetAside) {
    for (const std::size_t over : {0u, 1u}) {
        SaveFixture f;
        const std::string head = "[data]\nvc=5\n;";
        // The head ends in a semicolon, so the padding is one long comment. Subtracting the head
        // and the final newline makes the total exactly the limit plus over.
        f.put(head + std::string(SaveStore::kMostFileBytes + over - head.size() - 1, 'x') + "\n");
        ASSERT_EQ(std::filesystem::file_size(f.file()), SaveStore::kMostFileBytes + over);
        SaveSession s = f.store.open("quenbalo.ini");
        EXPECT_EQ(s.read("data", "vc", 0), over == 0 ? 5 : 0) << over;
        EXPECT_EQ(std::filesystem::exists(f.dir.path() / "quenbalo.ini.unreadable"), over == 1)
            << over;
    }
}

// A file the reader just takes, rewritten one digit longer, must still be taken
// by the next launch: what the game did not write makes room, its keys stay.
TEST(SaveStoreTest, ARewriteOfTheLargestReadableFileStaysReadable) {
    // Fills a text to exactly kMostFileBytes. Whole units are added while at least 8 bytes stay
    // free, which leaves room for a last comment line that takes up the remainder, with or without
    // its newline.
    const auto filled = [](std::string head, const std::string& unit, bool last_newline) {
        const std::size_t most = SaveStore::kMostFileBytes;
        while (head.size() + unit.size() + 8 <= most)
            head += unit;
        const std::size_t rest = most - head.size() - (last_newline ? 1 : 0);
        head += "#" + std::string(rest - 1, '-') + (last_newline ? "\n" : "");
        return head;
    };
    const std::string game = "[data]\nvc=9\nhscore=2400\n";
    // In the fourth case the padding loses as many bytes at the front as the game's keys add at
    // the end, so the size stays at the limit.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"comments after the keys", filled(game, "; a note of the player's\n", true)},
        {"no newline at the end", filled(game, "; a note\n", false)},
        {"entries the game does not know", filled(game + "[other]\n", "k=1\n", true)},
        {"keys after the padding", filled("", "# pad\n", true).substr(game.size()) + game},
        {"empty sections", filled(game, "[s]\n", true)},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.text.size(), SaveStore::kMostFileBytes) << c.name;
        SaveFixture f;
        f.put(c.text);
        {
            SaveSession s = f.store.open("quenbalo.ini");
            ASSERT_EQ(s.read("data", "vc", 0), 9) << c.name;
            // Going from 9 to 10 adds one byte to a file already at the limit, so the store has to
            // leave something out for the result to be readable again.
            s.write("data", "vc", 10);
            EXPECT_TRUE(s.close()) << c.name;
        }
        EXPECT_LE(f.contents().size(), SaveStore::kMostFileBytes) << c.name;
        SaveSession again = f.store.open("quenbalo.ini");
        EXPECT_EQ(again.read("data", "vc", 0), 10) << c.name;
        EXPECT_EQ(again.read("data", "hscore", 0), 2400) << c.name;
        EXPECT_FALSE(std::filesystem::exists(f.dir.path() / "quenbalo.ini.unreadable")) << c.name;
        // Leaving out lines is not silent: the log has to say so.
        EXPECT_NE(f.trace_text.str().find("lines the game does not use were left out"),
                  std::string::npos)
            << c.name;
    }
}

// Filler keys of someone else's, in section `name`: `bytes` of them, to the byte.
std::string foreign_section(const std::string& name, std::size_t bytes) {
    std::string text = "[" + name + "]\n";
    for (int i = 0; text.size() + 48 <= bytes; ++i)
        text += "k" + std::to_string(100000 + i) + "=" + std::string(40, 'x') + "\n";
    if (text.size() + 1 < bytes) text += "#" + std::string(bytes - text.size() - 2, '-');
    if (text.size() < bytes) text += "\n";
    return text;
}

// Room in a full file is made only with lines the game does not own, wherever
// they stand; when its own lines alone are too many, nothing is written.
TEST(SaveStoreTest, AFullFileMakesRoomOnlyWithLinesTheGameDoesNotOwn) {
    const std::size_t most = SaveStore::kMostFileBytes;
    const std::string data = "[data]\nvc=1\nnivel=7\nhscore=12345\n";
    const std::string extra = "[extra]\nruns_finished=3\nbest_run=40000\nsomeone_elses=1\n";
    const struct {
        const char* name;
        std::string text;
        int own_filler;  // keys of the game's own among the filler
        bool stored;
    } cases[] = {
        {"the game's keys after someone else's section",
         foreign_section("notes", most - data.size()) + data, 0, true},
        {"the game's two sections after it",
         foreign_section("notes", most - extra.size() - data.size()) + extra + data, 0, true},
        {"the game's own lines alone are over the cap",
         foreign_section("notes", most - data.size()) + data, 6000, false},
    };
    for (const auto& c : cases) {
        SaveFixture f;
        f.put(c.text);
        f.store.own("data", "hscore");
        f.store.own("extra", "runs_finished");
        f.store.own("extra", "best_run");
        for (int i = 0; i < c.own_filler; ++i)
            f.store.own("notes", "k" + std::to_string(100000 + i));
        {
            SaveSession s = f.store.open("quenbalo.ini");
            ASSERT_EQ(s.read("data", "nivel", 1), 7) << c.name;
            s.write("data", "vc", 2);
            for (int i = 0; i < 10; ++i)  // more than the padding's comment makes room for
                s.write("data", "new" + std::to_string(i), 1000000000);
            EXPECT_EQ(s.close(), c.stored) << c.name;
        }
        if (!c.stored) {
            EXPECT_EQ(f.contents(), c.text) << c.name;
            EXPECT_FALSE(f.store.saving()) << c.name;
            continue;
        }
        EXPECT_LE(f.contents().size(), most) << c.name;
        SaveSession again = f.store.open("quenbalo.ini");
        EXPECT_EQ(again.read("data", "vc", 0), 2) << c.name;
        EXPECT_EQ(again.read("data", "hscore", 0), 12345) << c.name;
        EXPECT_EQ(again.read("data", "new9", 0), 1000000000) << c.name;
        if (c.text.find("[extra]") != std::string::npos) {
            EXPECT_EQ(again.read("extra", "runs_finished", 0), 3) << c.name;
            EXPECT_EQ(again.read("extra", "best_run", 0), 40000) << c.name;
        }
        EXPECT_NE(f.trace_text.str().find("were left out of it, from [notes]"), std::string::npos)
            << c.name << f.trace_text.str();
    }
}

// What the handlers of one moment write goes to disk in one write at its end,
// with the saves told in their place among the moment's other events, and not
// told at all when the write fails.
TEST(SaveStoreTest, AMomentIsOneWriteAndItsSavesAreToldOnlyOnceStored) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the write fails" : "the write is done");
        SaveFixture f;
        f.put("[data]\nnivel=19\n");
        f.store.begin_moment();
        {
            SaveSession panel = f.store.open("quenbalo.ini");
            panel.write("data", "nivel", 20);
            EXPECT_TRUE(panel.close());
        }
        f.trace.emit("sound", {{"name", "aplausos"}});
        {
            SaveSession record = f.store.open("quenbalo.ini");
            EXPECT_EQ(record.read("data", "nivel", 1), 20) << "what the moment holds so far";
            record.write("extra", "days_completed", 1);
            EXPECT_TRUE(record.close());
        }
        EXPECT_EQ(f.contents(), "[data]\nnivel=19\n") << "nothing is written before its end";
        if (fails) {  // the folder goes; a file takes its place
            std::filesystem::remove_all(f.dir.path());
            std::ofstream(f.dir.path()) << "x";
        }
        f.store.end_moment();
        std::vector<std::string> told;
        std::istringstream lines(f.trace_text.str());
        for (std::string line; std::getline(lines, line);)
            told.push_back(nlohmann::json::parse(line)["event"]);
        if (fails) {
            EXPECT_EQ(told, (std::vector<std::string>{"sound", "log"}));
            EXPECT_FALSE(f.store.saving());
            std::filesystem::remove(f.dir.path());
            std::filesystem::create_directory(f.dir.path());
            continue;
        }
        EXPECT_EQ(told, (std::vector<std::string>{"save", "sound", "extra_save"}));
        EXPECT_EQ(f.contents(), "[data]\nnivel=20\n[extra]\ndays_completed=1\n");
    }
}

// The file cannot be read and the folder does not let it be renamed. Writing would destroy data
// the player may still want, so both sessions must fail to close and leave the bytes alone.
TEST(SaveStoreUnprivileged, AnUnreadableFileThatCannotBeMovedIsNeverWritten) {
    SaveFixture f;
    f.put("[data]\nvc=5\n");
    std::filesystem::permissions(f.file(), std::filesystem::perms::none);
    std::filesystem::permissions(
        f.dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Either right being present would spoil the setup: the file could be read, or it could be
    // moved aside.
    if (::access(f.file().c_str(), R_OK) == 0 || ::access(f.dir.path().c_str(), W_OK) == 0)
        GTEST_SKIP() << kPermissionsIgnored;
    for (int i = 0; i < 2; ++i) {
        SaveSession s = f.store.open("quenbalo.ini");
        s.write("data", "vc", 1);
        EXPECT_FALSE(s.close());
    }
    // The rights are given back so that the file can be compared.
    std::filesystem::permissions(f.dir.path(), std::filesystem::perms::owner_all);
    std::filesystem::permissions(f.file(), std::filesystem::perms::owner_read);
    EXPECT_EQ(f.contents(), "[data]\nvc=5\n");
    const std::string t = f.trace_text.str();
    // Two failed sessions give one line in all: the problem is logged once, and no save event
    // claims a write.
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 1) << t;
    EXPECT_NE(t.find("cannot be set aside"), std::string::npos) << t;
}

// Links planted where the temporary file goes are never written through.
TEST(SaveStoreTest, TheTemporaryFileIsNeverALinkThatWasThere) {
    SaveFixture f;
    TempDir elsewhere;
    const auto victim = elsewhere.path() / "victim";
    std::ofstream(victim) << "untouched";
    // Covers a fixed name and the first five names built from this process's number and a counter,
    // so a link is waiting at whichever of these the store tries.
    std::vector<std::string> names{".quenbalo.ini.tmp"};
    for (int n = 1; n <= 5; ++n)
        names.push_back(".quenbalo.ini." + std::to_string(::getpid()) + "." + std::to_string(n) +
                        ".tmp");
    for (const auto& name : names)
        std::filesystem::create_symlink(victim, f.dir.path() / name);
    SaveSession s = f.store.open("quenbalo.ini");
    s.write("data", "vc", 1);
    EXPECT_TRUE(s.close());
    // Had the store opened a planted name and followed the link, the new save would stand in this
    // outside file.
    EXPECT_EQ(read_file(victim), "untouched");
    EXPECT_EQ(f.contents(), "[data]\nvc=1\n");
    // symlink_status looks at the entry itself; a status that follows links would also accept a
    // link to a regular file.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(f.file())));
}

// A run killed while saving leaves its temporary file; the next run clears it.
TEST(SaveStoreTest, TemporaryFilesOfRunsThatAreGoneAreCleared) {
    SaveFixture f;
    std::ofstream(f.file()) << "[data]\nvc=3\n";
    const std::string mine = ".quenbalo.ini." + std::to_string(::getpid()) + ".1.tmp";
    const std::string gone = ".quenbalo.ini.999999999.4.tmp";  // beyond any process number
    // Each kept name misses one condition for clearing: a process that is still running, a proper
    // process number, this save file's name, a counter, or the pattern as a whole.
    const std::vector<std::string> kept{mine, ".quenbalo.ini.12x.1.tmp",
                                        ".other.ini.999999999.1.tmp", ".quenbalo.ini.999999999.tmp",
                                        "notes.tmp"};
    for (const auto& name : kept)
        std::ofstream(f.dir.path() / name) << "x";
    // The leftover is planted after the store was built, so it is the session, not the
    // constructor, that clears it. Its content is cut off mid-entry and must not affect the value
    // 3 read from the real file.
    std::ofstream(f.dir.path() / gone) << "[data]\nvc=";
    SaveSession s = f.store.open("quenbalo.ini");
    EXPECT_EQ(s.read("data", "vc", 0), 3);
    EXPECT_FALSE(std::filesystem::exists(f.dir.path() / gone));
    for (const auto& name : kept)
        EXPECT_TRUE(std::filesystem::exists(f.dir.path() / name)) << name;
}

// Reading needs no write right, so nivel is still 4 in both sessions, also after the first attempt
// to store 5 has failed. The second failure adds no log line.
TEST(SaveStoreUnprivileged, UnwritableFolderLogsOnceAndLosesNothing) {
    SaveFixture f;
    f.put("[data]\nnivel=4\n");
    std::filesystem::permissions(
        f.dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::access(f.dir.path().c_str(), W_OK) == 0) GTEST_SKIP() << kPermissionsIgnored;
    for (int i = 0; i < 2; ++i) {
        SaveSession s = f.store.open("quenbalo.ini");
        EXPECT_EQ(s.read("data", "nivel", 1), 4);
        s.write("data", "nivel", 5);
        EXPECT_FALSE(s.close());
    }
    EXPECT_EQ(f.contents(), "[data]\nnivel=4\n");
    const std::string t = f.trace_text.str();
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 1) << t;
    EXPECT_NE(t.find("save folder cannot be written"), std::string::npos);
}

// The folder's parent is a regular file, so creating the folder fails for every user, root
// included, and no permission check is needed. Reads give defaults, closes fail, and three
// sessions log one line.
TEST(SaveStoreTest, FolderThatCannotExistLogsOnce) {
    TempDir dir;
    std::ofstream(dir.path() / "blocker") << "a file where the folder should go";
    std::ostringstream text;
    Trace trace;
    trace.attach(&text);
    DebugLog log{trace};
    SaveStore store{dir.path() / "blocker" / "saves", trace, log};
    for (int i = 0; i < 3; ++i) {
        SaveSession s = store.open("quenbalo.ini");
        EXPECT_EQ(s.read("data", "vc", 0), 0);
        s.write("data", "vc", 1);
        EXPECT_FALSE(s.close());
    }
    const std::string t = text.str();
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 1) << t;
}

// A directory is not moved aside like an unreadable file: it stays in place and the session cannot
// be stored.
TEST(SaveStoreTest, DirectoryInPlaceOfTheFileReadsDefaultsAndIsLeftAlone) {
    SaveFixture f;
    std::filesystem::create_directory(f.file());
    SaveSession s = f.store.open("quenbalo.ini");
    EXPECT_EQ(s.read("data", "vc", 0), 0);
    s.write("data", "vc", 1);
    EXPECT_FALSE(s.close());
    EXPECT_TRUE(std::filesystem::is_directory(f.file()));
}

// A save name must be a plain file name. A refused one still gives a session that takes writes,
// but close returns false and nothing is left in the folder.
TEST(SaveStoreTest, FileNamesWithPathsAreRefused) {
    SaveFixture f;
    for (const char* name : {"../x.ini", "/tmp/x.ini", "a/b.ini", "..", ""}) {
        SaveSession s = f.store.open(name);
        s.write("data", "vc", 1);
        EXPECT_FALSE(s.close()) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(f.dir.path()));
}

// Whatever stands in the file's place is read only if it is the folder's own
// file; the rest is set aside or left alone, and never written through.
TEST(SaveStoreTest, LinksAndOtherThingsInTheFilesPlace) {
    // Read means the value 5 is found. SetAside means defaults are used and the entry is moved
    // away, with saving still working. LeftAlone means the entry stays and saving is off.
    enum class Then { Read, SetAside, LeftAlone };
    const struct {
        const char* name;
        std::function<void(const SaveFixture&, const std::filesystem::path& outside)> make;
        Then then;
    } cases[] = {
        {"a link to a file of the folder",
         [](const SaveFixture& f, const std::filesystem::path&) {
             std::ofstream(f.dir.path() / "real.ini") << "[data]\nvc=5\n";
             std::filesystem::create_symlink("real.ini", f.file());
         },
         Then::Read},
        {"a link to a file outside",
         [](const SaveFixture& f, const std::filesystem::path& outside) {
             std::filesystem::create_symlink(outside, f.file());
         },
         Then::SetAside},
        {"a link out through the folder's parent",
         [](const SaveFixture& f, const std::filesystem::path& outside) {
             std::filesystem::create_symlink(std::filesystem::relative(outside, f.dir.path()),
                                             f.file());
         },
         Then::SetAside},
        {"a pipe",
         [](const SaveFixture& f, const std::filesystem::path&) {
             // Opening a pipe for reading normally waits for a writer, and none ever comes here,
             // so a store that simply opened it would hang this test.
             ASSERT_EQ(::mkfifo(f.file().c_str(), 0600), 0);
         },
         Then::LeftAlone},
    };
    for (const auto& c : cases) {
        SaveFixture f;
        TempDir elsewhere;
        const auto outside = elsewhere.path() / "notes.ini";
        const std::string notes = "; someone else's notes\n[data]\nvc=5\n";
        std::ofstream(outside) << notes;
        c.make(f, outside);
        {
            SaveSession s = f.store.open("quenbalo.ini");
            EXPECT_EQ(s.read("data", "vc", 0), c.then == Then::Read ? 5 : 0) << c.name;
            s.write("data", "vc", 6);
            EXPECT_EQ(s.close(), c.then != Then::LeftAlone) << c.name;
        }
        // The outside file has to keep its bytes whether the store moved the link or never met
        // one.
        EXPECT_EQ(read_file(outside), notes) << c.name;
        EXPECT_EQ(f.store.saving(), c.then != Then::LeftAlone) << c.name;
        const auto type = std::filesystem::symlink_status(f.file()).type();
        if (c.then == Then::LeftAlone) {
            EXPECT_EQ(type, std::filesystem::file_type::fifo) << c.name;
            continue;
        }
        // Even the link that was read ends as a regular file: the save replaces the entry under
        // that name and does not write through it.
        EXPECT_EQ(type, std::filesystem::file_type::regular) << c.name;
        EXPECT_EQ(f.contents(), "[data]\nvc=6\n") << c.name;
        // What was set aside is the link itself, not a copy of the file it points to.
        EXPECT_EQ(std::filesystem::is_symlink(f.dir.path() / "quenbalo.ini.unreadable"),
                  c.then == Then::SetAside)
            << c.name;
    }
}

// A lock that cannot be taken cannot keep a second copy out: the copy says so
// and plays without saving, like a second copy.
void expect_no_lock_no_saving(SaveFixture& f, const std::string& name, const char* says) {
    f.put("[data]\nnivel=6\n");
    EXPECT_EQ(f.store.claim(), SaveStore::Claim::Unlockable) << name;
    {
        SaveSession s = f.store.open("quenbalo.ini");
        EXPECT_EQ(s.read("data", "nivel", 1), 6) << name;
        s.write("data", "nivel", 7);
        EXPECT_FALSE(s.close()) << name;
    }
    EXPECT_EQ(f.contents(), "[data]\nnivel=6\n") << name;
    EXPECT_FALSE(f.store.saving()) << name;
    EXPECT_NE(f.store.not_saving_why().find(says), std::string::npos)
        << name << ": " << f.store.not_saving_why();
    const std::string t = f.trace_text.str();
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 1) << name << ": " << t;
}

TEST(SaveStoreTest, ALockThatCannotBeTakenMeansNoSaving) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path& lock)> make;
        const char* says;
    } cases[] = {
        {"a link to a file of the folder",
         [](const std::filesystem::path& lock) {
             std::ofstream(lock.parent_path() / "elsewhere") << "";
             std::filesystem::create_symlink("elsewhere", lock);
         },
         "(it is a link)"},
        {"a link to nothing",
         [](const std::filesystem::path& lock) { std::filesystem::create_symlink("gone", lock); },
         "(it is a link)"},
        {"a folder",
         [](const std::filesystem::path& lock) { std::filesystem::create_directory(lock); },
         "(it is a folder)"},
        {"a pipe",
         [](const std::filesystem::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); },
         "(it is not a plain file)"},
    };
    for (const auto& c : cases) {
        SaveFixture f;
        c.make(f.dir.path() / ".quenbalo.lock");
        expect_no_lock_no_saving(f, c.name, c.says);
    }
}

TEST(SaveStoreUnprivileged, ALockFileThatCannotBeOpenedMeansNoSaving) {
    SaveFixture f;
    const auto lock = f.dir.path() / ".quenbalo.lock";
    std::ofstream(lock) << "";
    std::filesystem::permissions(lock, std::filesystem::perms::owner_read);
    if (::access(lock.c_str(), W_OK) == 0) GTEST_SKIP() << kPermissionsIgnored;
    expect_no_lock_no_saving(f, "a lock file it may not write",
                             "cannot be taken (Permission denied)");
}

// One running copy owns the folder; the lock goes with the copy, however it ends.
TEST(SaveStoreTest, OnlyOneRunningCopyWritesTheFolder) {
    // A second process is needed because the claim belongs to a running copy. The child claims the
    // folder and waits, still holding it, until the parent kills it.
    SaveFixture f;
    f.put("[data]\nnivel=6\n");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t owner = ::fork();
    ASSERT_GE(owner, 0);
    // The child must not return from here: it would go on as a second test run and, on leaving the
    // scope, clean up the temporary folder the parent still uses.
    if (owner == 0) {
        Trace trace;
        DebugLog log{trace};
        SaveStore store{f.dir.path(), trace, log};
        const char said = store.claim() == SaveStore::Claim::Owned ? 'y' : 'n';
        (void)!::write(ready[1], &said, 1);
        ::pause();
        ::_exit(0);
    }
    char said = 0;
    // Waits until the child has made its claim; without this the parent could claim the folder
    // first.
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    EXPECT_EQ(said, 'y');
    EXPECT_EQ(f.store.claim(), SaveStore::Claim::HeldElsewhere);
    {
        SaveSession s = f.store.open("quenbalo.ini");
        EXPECT_EQ(s.read("data", "nivel", 1), 6) << "the second copy still reads";
        s.write("data", "nivel", 2);
        // Losing the claim stops only the writing, so the value 6 was read but 2 is not stored.
        EXPECT_FALSE(s.close());
    }
    EXPECT_EQ(f.contents(), "[data]\nnivel=6\n");
    EXPECT_FALSE(f.store.saving());
    EXPECT_NE(f.store.not_saving_why().find("another copy of the game is running"),
              std::string::npos);

    ::kill(owner, SIGKILL);
    ::waitpid(owner, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    SaveFixture later_run;
    // Only the trace and log come from the new fixture; the folder is the first one. The owner was
    // killed and waited for before this, so its lock is gone and a new store can claim the folder
    // without any cleanup.
    SaveStore next{f.dir.path(), later_run.trace, later_run.log};
    EXPECT_EQ(next.claim(), SaveStore::Claim::Owned);
}

// A second copy of the game started on a folder another copy owns leaves a
// damaged file where it is; only the owner sets it aside.
TEST(SaveStoreTest, OnlyTheOwnerSetsADamagedFileAside) {
    SaveFixture owner;
    ASSERT_EQ(owner.store.claim(), SaveStore::Claim::Owned);
    const std::string damaged(5000, '\0');
    owner.put(damaged);
    const GameRun second = run_game(owner.dir.path(), {"--steps", "30"});
    ASSERT_EQ(second.exit_code, 0) << second.err;
    EXPECT_NE(second.err.find("another copy of the game is running"), std::string::npos)
        << second.err;
    EXPECT_TRUE(owner.contents() == damaged) << "the file is as it was";
    EXPECT_FALSE(std::filesystem::exists(owner.dir.path() / "quenbalo.ini.unreadable"));

    owner.store.open("quenbalo.ini").close();
    EXPECT_FALSE(std::filesystem::exists(owner.file()));
    EXPECT_TRUE(std::filesystem::exists(owner.dir.path() / "quenbalo.ini.unreadable"));
}

}  // namespace
}  // namespace quenbalo::test
