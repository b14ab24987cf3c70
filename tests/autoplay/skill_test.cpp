#include <gtest/gtest.h>

#include "app/options.hpp"
#include "autoplay/skill.hpp"

namespace quenbalo::test {
namespace {

TEST(AutoplaySkillTest, NamedLevelsRiseInSkillAndTheExpertIsThePlayersOwnWay) {
    for (const NamedSkill& level : kSkillLevels) {
        const auto parsed = parse_autoplay_skill(level.name);
        ASSERT_TRUE(parsed) << parsed.error();
        EXPECT_EQ(*parsed, level.skill) << level.name;
    }
    EXPECT_EQ(*parse_autoplay_skill("expert"), AutoplaySkill{});
    for (std::size_t i = 1; i < kSkillLevels.size(); ++i) {
        const AutoplaySkill& worse = kSkillLevels[i - 1].skill;
        const AutoplaySkill& better = kSkillLevels[i].skill;
        EXPECT_GT(worse.delay, better.delay) << kSkillLevels[i].name;
        EXPECT_GT(worse.mistakes, better.mistakes) << kSkillLevels[i].name;
        EXPECT_LE(worse.ahead, better.ahead) << kSkillLevels[i].name;
    }
}

TEST(AutoplaySkillTest, ReadsSettingsByHandInAnyOrderTheRestAsTheExpert) {
    struct Case {
        const char* text;
        AutoplaySkill skill;
    };
    const Case cases[] = {
        {"delay=20,mistakes=0.25,ahead=0", {20, 0.25, false}},
        {"ahead=0,delay=0", {0, 0, false}},
        {"mistakes=1", {4, 1, true}},
        {"delay=3600,ahead=1", {3600, 0, true}},
    };
    for (const Case& c : cases) {
        const auto parsed = parse_autoplay_skill(c.text);
        ASSERT_TRUE(parsed) << c.text << ": " << parsed.error();
        EXPECT_EQ(*parsed, c.skill) << c.text;
    }
}

TEST(AutoplaySkillTest, BadSettingsGiveOneLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"master", "needs novice, casual, expert or delay=N"},
        {"", "needs novice, casual, expert"},
        {"Expert", "needs novice, casual, expert"},
        {"delay=5,", "needs novice, casual, expert"},
        {"speed=3", "needs novice, casual, expert"},
        {"delay", "needs novice, casual, expert"},
        {"delay=-1", "delay needs whole steps from 0 to 3600, not \"-1\""},
        {"delay=3601", "delay needs whole steps"},
        {"delay=2.5", "delay needs whole steps"},
        {"mistakes=1.5", "mistakes needs a chance from 0 to 1, not \"1.5\""},
        {"mistakes=nan", "mistakes needs a chance"},
        {"mistakes=", "mistakes needs a chance"},
        {"ahead=yes", "ahead needs 0 or 1"},
        {"delay=5,delay=6", "sets delay once"},
    };
    for (const Case& c : cases) {
        const auto parsed = parse_autoplay_skill(c.text);
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_NE(parsed.error().find(c.says), std::string::npos) << parsed.error();
        EXPECT_EQ(parsed.error().find('\n'), std::string::npos);
    }
}

TEST(AutoplaySkillTest, TheOptionSetsThePlayerItNeeds) {
    const auto set = parse_options({"--autoplay", "--autoplay-skill=delay=9,ahead=0"});
    ASSERT_TRUE(set) << set.error();
    EXPECT_EQ(set->autoplay_skill, (AutoplaySkill{9, 0, false}));
    EXPECT_FALSE(parse_options({"--autoplay"})->autoplay_skill);
    const auto alone = parse_options({"--autoplay-skill", "novice"});
    ASSERT_FALSE(alone);
    EXPECT_NE(alone.error().find("add --autoplay"), std::string::npos);
    const auto bad = parse_options({"--autoplay", "--autoplay-skill", "pro"});
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().find("--autoplay-skill needs"), std::string::npos);
}

}  // namespace
}  // namespace quenbalo::test
