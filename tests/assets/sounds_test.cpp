// The sound index and the Ogg files it points at, as the game loads them.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>

namespace {

struct SoundCase {
    std::string_view name;
    std::string_view group;
    bool loops;
};

constexpr std::array kSounds{
    SoundCase{"hey", "voice", false},
    SoundCase{"hello", "voice", false},
    SoundCase{"thankyou", "voice", false},
    SoundCase{"sorry", "voice", false},
    SoundCase{"bye_chica", "voice", false},
    SoundCase{"bye_chico", "voice", false},
    SoundCase{"abrir_tienda", "effect", false},
    SoundCase{"new_recipe", "effect", false},
    SoundCase{"goal_reached", "effect", false},
    SoundCase{"level_failed", "effect", false},
    SoundCase{"aplausos", "effect", false},
    SoundCase{"aplausos_largos_game_completed", "effect", true},
    SoundCase{"cling_money", "effect", false},
    SoundCase{"plop", "effect", false},
    SoundCase{"click", "effect", false},
    SoundCase{"riiiiing", "effect", false},
    SoundCase{"maquina", "effect", false},
    SoundCase{"bg", "music", true},
    SoundCase{"bg2", "music", true},
    SoundCase{"bg3", "music", true},
    SoundCase{"bg4", "music", true},
    SoundCase{"musica_menu", "music", true},
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const SoundCase& sound, std::ostream* os) {
    *os << sound.name;
}

// QUENBALO_ASSET_DIR is a macro that the build must define as a string, or the file does not
// compile.
const std::filesystem::path kAssets{QUENBALO_ASSET_DIR};

nlohmann::json load_index() {
    std::ifstream in(kAssets / "sounds.json");
    // A file that cannot be opened reads as empty input. With exceptions off, that and malformed
    // text both come back as a discarded value, so tests check is_discarded() before they look
    // inside.
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

class SoundIndex : public ::testing::TestWithParam<SoundCase> {
  protected:
    // Runs once before the suite's first case, so the 22 cases share one parse of the index.
    static void SetUpTestSuite() { index_ = load_index(); }
    static nlohmann::json index_;
};

nlohmann::json SoundIndex::index_;

TEST(SoundIndexFile, IsValidJsonWithSoundsObject) {
    const nlohmann::json index = load_index();
    ASSERT_FALSE(index.is_discarded()) << "sounds.json is missing or not JSON";
    ASSERT_TRUE(index.contains("sounds"));
    EXPECT_TRUE(index["sounds"].is_object());
}

TEST_P(SoundIndex, EntryPointsAtAPlayableOgg) {
    const SoundCase& sound = GetParam();
    ASSERT_FALSE(index_.is_discarded());
    // On an index without "sounds" this inserts a null, on which contains() is false, so the next
    // assertion fails cleanly.
    const nlohmann::json& sounds = index_["sounds"];
    ASSERT_TRUE(sounds.contains(sound.name)) << sound.name;
    // The lookup goes through a const reference, where a missing key is undefined behaviour; the
    // assertion above must stay ahead of it.
    const nlohmann::json& entry = sounds[std::string(sound.name)];

    EXPECT_EQ(entry.value("file", ""), "sounds/" + std::string(sound.name) + ".ogg");
    EXPECT_EQ(entry.value("group", ""), sound.group);
    // The default is the opposite of what is expected, so a missing key fails too: "bg" expects
    // true and would get false.
    EXPECT_EQ(entry.value("loops", !sound.loops), sound.loops);
    EXPECT_GT(entry.value("length_ms", 0), 0);

    // Without a "file" value this path is the asset directory itself, which is_regular_file()
    // rejects.
    const std::filesystem::path file = kAssets / entry.value("file", "");
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::ifstream in(file, std::ios::binary);
    // Zeroed first, so a file shorter than four bytes compares unequal instead of exposing
    // uninitialised memory.
    std::array<char, 4> magic{};
    in.read(magic.data(), magic.size());
    EXPECT_EQ(std::string_view(magic.data(), magic.size()), "OggS") << file;
}

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundIndex, ::testing::ValuesIn(kSounds),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits and underscores, so a sound name with a dash would not do.
                             return std::string(info.param.name);
                         });

}  // namespace
