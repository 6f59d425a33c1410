/*
 * Checks the start values, lookup tables and small functions of GlobalVar. The name functions
 * replace mech names by neutral ones, but only while GlobalConfig::g_bForAudit is set, so each of
 * their tests sets that flag first. Both name tables are paired by row, and the helpers here look
 * rows up by source name to avoid fixed indexes. The guild war tests treat the mirror as a mapping
 * of the points 1 to 19 onto themselves.
 */
#include "global/GlobalVar.h"

#include "global/GlobalConfig.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace vexar {
namespace {

// The target table repeats these sixteen names in this order, five times over its eighty rows.
const std::array<std::string_view, 16> kNeutralNames = {
    "青龙", "玄武", "朱雀", "白虎", "麒麟", "凤凰", "雷神", "战狼",
    "恶蝠", "机甲", "泰坦", "圣灵", "猛犸", "龙骑士", "巨像", "神兵"};

std::size_t rowOf(std::string_view sourceName) {
    for (std::size_t row = 0; row < GlobalVar::g_arrNameSrc.size(); ++row) {
        if (GlobalVar::g_arrNameSrc[row] == sourceName) {
            return row;
        }
    }
    // The function returns a value, so a fatal assertion cannot be used here. The failure is
    // recorded and row 0 is returned so that the test can finish.
    ADD_FAILURE() << "no source row " << sourceName;
    return 0;
}

std::string targetOf(std::string_view sourceName) {
    return std::string(GlobalVar::g_arrNameDst[rowOf(sourceName)]);
}

TEST(GlobalVarTest, StartsWithTheValuesTheClientExpects) {
    EXPECT_EQ(GlobalVar::g_idLS, 0u);
    EXPECT_EQ(GlobalVar::g_idCS, 1u);
    EXPECT_EQ(GlobalVar::g_width, 960u);
    EXPECT_EQ(GlobalVar::g_height, 640u);
    EXPECT_EQ(GlobalVar::g_halfWidth, 480u);
    EXPECT_EQ(GlobalVar::g_halfHeight, 320u);
    // NaN marks a server time that is not known yet. It is unequal even to itself, so a comparison
    // with == could not detect it.
    EXPECT_TRUE(std::isnan(GlobalVar::g_ServerTime));
    EXPECT_EQ(GlobalVar::g_sigLoop.numListeners(), 0u);
    EXPECT_EQ(GlobalVar::g_Dispather, nullptr);
    EXPECT_FALSE(GlobalVar::g_bMobile);
    EXPECT_TRUE(GlobalVar::g_Views.empty());
    EXPECT_EQ(GlobalVar::g_speedFactor, 1);
    EXPECT_EQ(GlobalVar::g_totalStep, 76);
    EXPECT_EQ(GlobalVar::g_limit_vexar, 200);
    EXPECT_EQ(GlobalVar::g_limit_pilot, 200);
    EXPECT_EQ(GlobalVar::g_limit_equip, 200);
    EXPECT_EQ(GlobalVar::g_guildWar_relive_time, 20);
    EXPECT_EQ(GlobalVar::g_guildWar_action_time, 15);
    EXPECT_FALSE(GlobalVar::g_bSummer);
}

TEST(GlobalVarTest, QualityColoursAgreeAsNumbersAndTexts) {
    const std::array<std::uint32_t, 5> expected = {0xFFFFFF, 0x99FF00, 0x0099FF, 0x9933FF, 0xFF9900};
    EXPECT_EQ(GlobalVar::g_arrColor, expected);
    for (std::size_t quality = 0; quality < 5; ++quality) {
        const std::string text(GlobalVar::g_arrColorStr[quality]);
        // Checked first because the next line drops one character unseen and reads the rest as
        // hexadecimal.
        ASSERT_EQ(text.front(), '#');
        EXPECT_EQ(std::stoul(text.substr(1), nullptr, 16), GlobalVar::g_arrColor[quality]) << text;
    }
}

TEST(GlobalVarTest, NumeralTablesHoldOneToTen) {
    // The Roman numerals are the single characters U+2160 to U+2169, three bytes each in UTF-8,
    // not Latin letters.
    for (std::size_t level = 0; level < 10; ++level) {
        const std::string_view numeral = GlobalVar::g_romanNum[level];
        // Fatal, because the decoding below reads three bytes.
        ASSERT_EQ(numeral.size(), 3u) << level;
        // Puts the code point together from the payload bits of a three-byte UTF-8 sequence. For
        // the first numeral, E2 85 A0: 0x2000 + 0x140 + 0x20 = 0x2160.
        const unsigned codePoint = ((static_cast<unsigned char>(numeral[0]) & 0x0Fu) << 12) |
                                   ((static_cast<unsigned char>(numeral[1]) & 0x3Fu) << 6) |
                                   (static_cast<unsigned char>(numeral[2]) & 0x3Fu);
        EXPECT_EQ(codePoint, 0x2160u + level);
    }
    const std::array<std::string, 10> chinese = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    EXPECT_EQ(GlobalVar::g_chineseNum, chinese);
}

TEST(GlobalVarTest, NameTablesPairEightyMechNamesWithSixteenNeutralOnes) {
    // A set drops duplicates, so 80 distinct names mean that no source name occurs in two rows and
    // a lookup by name has one answer.
    const std::set<std::string_view> distinct(GlobalVar::g_arrNameSrc.begin(), GlobalVar::g_arrNameSrc.end());
    EXPECT_EQ(distinct.size(), 80u);
    std::size_t singleDigits = 0;
    for (std::size_t row = 0; row < 80; ++row) {
        const std::string_view source = GlobalVar::g_arrNameSrc[row];
        EXPECT_FALSE(source.empty()) << row;
        // Counts names that are one digit and nothing else. Such a name matters because the
        // contained form would find it inside many player names.
        singleDigits += source.size() == 1 && source[0] >= '0' && source[0] <= '9' ? 1 : 0;
        EXPECT_EQ(GlobalVar::g_arrNameDst[row], kNeutralNames[row % 16]) << row;
    }
    EXPECT_EQ(singleDigits, 1u);
}

TEST(GlobalVarTest, WholeNameFormReplacesOnlyAnExactSourceName) {
    GlobalConfig::g_bForAudit = true;
    EXPECT_EQ(GlobalVar::auditWholeName("暴风"), "青龙");
    EXPECT_EQ(GlobalVar::auditWholeName(GlobalVar::g_arrNameSrc[79]), GlobalVar::g_arrNameDst[79]);
    // Row 16 starts the second round of neutral names (16 % 16 = 0), so it gives the same name as
    // row 0.
    EXPECT_EQ(GlobalVar::auditWholeName(GlobalVar::g_arrNameSrc[16]), "青龙");
    EXPECT_EQ(GlobalVar::auditWholeName("暴风号"), "暴风号");
    EXPECT_EQ(GlobalVar::auditWholeName(""), "");
}

TEST(GlobalVarTest, ContainedFormReplacesTheEarliestRowOnce) {
    GlobalConfig::g_bForAudit = true;
    const std::string digit(GlobalVar::g_arrNameSrc[rowOf("7")]);
    struct Case {
        std::string name;
        std::string expected;
    };
    // At most one replacement is made per call. In "暴风7" the row of "暴风" comes before the row of
    // "7", so the name is replaced and the digit stays. "Rex7" matches no earlier row, so there
    // the digit goes.
    const Case cases[] = {
        {"暴风", targetOf("暴风")},
        {"队长暴风", "队长" + targetOf("暴风")},
        // Table order decides, not the position in the name.
        {"雷霆暴风", "雷霆" + targetOf("暴风")},
        // Only the first occurrence of the row goes.
        {"暴风暴风", targetOf("暴风") + "暴风"},
        // The lone digit matches inside any name that no earlier row matches.
        {"Rex7", "Rex" + targetOf("7")},
        {"暴风7", targetOf("暴风") + "7"},
        {"Nobody", "Nobody"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlobalVar::auditContainedName(c.name), c.expected) << c.name;
    }
}

TEST(GlobalVarTest, NamesStayAsTheyAreOutsideStoreReview) {
    // Uses names that the other tests see replaced, so an unchanged result can only come from the
    // flag.
    GlobalConfig::g_bForAudit = false;
    EXPECT_EQ(GlobalVar::auditWholeName("暴风"), "暴风");
    EXPECT_EQ(GlobalVar::auditContainedName("队长暴风7"), "队长暴风7");
}

TEST(GlobalVarTest, GuildWarMirrorIsItsOwnInverse) {
    // Nineteen different images for nineteen points show that no two points share a mirror image.
    std::set<std::int32_t> images;
    for (std::int32_t tile = 1; tile <= 19; ++tile) {
        const std::int32_t mirrored = GlobalVar::guildWarMirror(tile);
        images.insert(mirrored);
        EXPECT_EQ(GlobalVar::guildWarMirror(mirrored), tile) << tile;
    }
    EXPECT_EQ(images.size(), 19u);
    for (std::int32_t tile = 8; tile <= 12; ++tile) {
        EXPECT_EQ(GlobalVar::guildWarMirror(tile), tile);
    }
    EXPECT_EQ(GlobalVar::guildWarMirror(1), 19);
    EXPECT_EQ(GlobalVar::guildWarMirror(19), 1);
    // The mirror is not simply 20 - tile: that fits 1 and 19 but would send 2 to 18 instead of 16.
    EXPECT_EQ(GlobalVar::guildWarMirror(2), 16);
}

TEST(GlobalVarTest, GuildWarMirrorRefusesPointsOffTheMap) {
    // 0 and 20 lie just outside the valid range. The result 0 is not a point of the map, so
    // callers can tell a refusal from a mirrored point, and the warning names the refused number.
    for (const std::int32_t tile : {0, 20, -1, 1000}) {
        testsupport::LogCapture log;
        EXPECT_EQ(GlobalVar::guildWarMirror(tile), 0) << tile;
        EXPECT_TRUE(log.contains(platform::LogLevel::Warning, std::to_string(tile)));
    }
}

} // namespace
} // namespace vexar
