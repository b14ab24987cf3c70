#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/save_store.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::test {
namespace {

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

TEST(SaveStoreTest, RewriteKeepsOtherKeysAndSections) {
    SaveFixture f;
    f.put("; comment\n[other]\nx = 5\n[data]\nvc=\"3\"\nhscore=100\n");
    {
        SaveSession s = f.store.open("quenbalo.ini");
        s.write("data", "vc", s.read("data", "vc", 0) + 1);
    }  // closing on scope end stores too
    EXPECT_EQ(f.contents(), "[other]\nx=5\n[data]\nvc=4\nhscore=100\n");
}

TEST(SaveStoreTest, GarbageOrEmptyFilesReadAsDefaults) {
    for (const std::string& text :
         {std::string(), std::string("\x01\x02\xff\n[da\n=\n", 9), std::string(5000, '\0')}) {
        SaveFixture f;
        f.put(text);
        SaveSession s = f.store.open("quenbalo.ini");
        EXPECT_EQ(s.read("data", "vc", 0), 0);
        s.write("data", "vc", 1);
        EXPECT_TRUE(s.close());
        EXPECT_EQ(f.contents(), "[data]\nvc=1\n");
    }
}

TEST(SaveStoreTest, UnwritableFolderLogsOnceAndLosesNothing) {
    SaveFixture f;
    f.put("[data]\nnivel=4\n");
    std::filesystem::permissions(
        f.dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::access(f.dir.path().c_str(), W_OK) == 0)
        GTEST_SKIP() << "running as a user who writes anywhere";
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

TEST(SaveStoreTest, DirectoryInPlaceOfTheFileReadsDefaultsAndIsLeftAlone) {
    SaveFixture f;
    std::filesystem::create_directory(f.file());
    SaveSession s = f.store.open("quenbalo.ini");
    EXPECT_EQ(s.read("data", "vc", 0), 0);
    s.write("data", "vc", 1);
    EXPECT_FALSE(s.close());
    EXPECT_TRUE(std::filesystem::is_directory(f.file()));
}

TEST(SaveStoreTest, FileNamesWithPathsAreRefused) {
    SaveFixture f;
    for (const char* name : {"../x.ini", "/tmp/x.ini", "a/b.ini", "..", ""}) {
        SaveSession s = f.store.open(name);
        s.write("data", "vc", 1);
        EXPECT_FALSE(s.close()) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(f.dir.path()));
}

}  // namespace
}  // namespace quenbalo::test
