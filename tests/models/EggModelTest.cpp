// The free-egg rule of the egg model (A every ten minutes up to five a day, S daily, SS every
// three days), the SS count's remainder, and quitting, which forgets the previous account's eggs.
#include "models/EggModel.h"

#include "enums/EnumQuality.h"
#include "models/vo/VexarBaseVO.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace {

using vexar::EggModel;
using vexar::EnumQuality;

// A record keeps its time as a 32-bit integer; this value and the start one million seconds
// earlier both fit.
constexpr double NOW = 1'700'000'000;

TEST(EggModelTest, EachEggIsFreeOnceItsPeriodHasPassed) {
    struct Case {
        std::string what;
        std::int32_t quality;
        std::int32_t count;
        double elapsed;
        // No value means that waiting will not free the egg, while 0 means that it is free now.
        std::optional<std::int64_t> remaining;
        bool free;
    };
    // The wait left is the period less the elapsed time, cut to whole seconds: 600 - 599.5 = 0.5
    // becomes 0 and the egg is free, while 86400 - 100 leaves 86300. The count of 7 shows that the
    // limit also holds above five.
    const Case cases[] = {
        {"A at its daily limit, however long ago", EnumQuality::QUALITY_A, 5, 1e6, std::nullopt, false},
        {"A past its limit", EnumQuality::QUALITY_A, 7, 1e6, std::nullopt, false},
        {"A with one left, ten minutes on", EnumQuality::QUALITY_A, 4, 600, 0, true},
        {"A half a second short cuts to zero", EnumQuality::QUALITY_A, 4, 599.5, 0, true},
        {"A one second short", EnumQuality::QUALITY_A, 4, 599, 1, false},
        {"S a hundred seconds on", EnumQuality::QUALITY_S, 0, 100, 86300, false},
        {"S's count is not read", EnumQuality::QUALITY_S, 99, 86400, 0, true},
        {"SS a hundred seconds on", EnumQuality::QUALITY_SS, 0, 100, 259100, false},
        {"SS three days on", EnumQuality::QUALITY_SS, 10, 259200, 0, true},
    };
    for (const Case& c : cases) {
        EggModel model;
        // The record's time stays the same and the clock moves instead, because the half second of
        // one case would be lost in the integer field.
        model.dictEgg[c.quality] = {c.quality, static_cast<std::int32_t>(NOW - 1e6), c.count};
        const double now = NOW - 1e6 + c.elapsed;
        EXPECT_EQ(model.remaining(c.quality, now), c.remaining) << c.what;
        EXPECT_EQ(model.isFree(c.quality, now), c.free) << c.what;
    }
}

TEST(EggModelTest, AnEggWithoutARecordOrAClockIsNotFree) {
    EggModel model;
    EXPECT_FALSE(model.isFree(EnumQuality::QUALITY_A, NOW));
    EXPECT_EQ(model.remaining(EnumQuality::QUALITY_SS, NOW), std::nullopt);
    // With time 0 this egg would be free under any present-day clock, so only the NaN clock can
    // make the answer false.
    model.dictEgg[EnumQuality::QUALITY_S] = {EnumQuality::QUALITY_S, 0, 0};
    EXPECT_FALSE(model.isFree(EnumQuality::QUALITY_S, std::numeric_limits<double>::quiet_NaN()))
        << "no server time yet";
    EXPECT_FALSE(model.isFree(EnumQuality::QUALITY_B, NOW)) << "no egg of quality B";
}

TEST(EggModelTest, TheSSRemainderIsNeverNegative) {
    struct Case {
        std::int32_t count;
        std::int32_t remainder;
    };
    // In C++ the remainder takes the sign of the dividend: -1 % 10 is -1, which has to come out as
    // 9, and the smallest 32-bit value, -2147483648, gives -8, which has to come out as 2.
    for (const Case& c : {Case{0, 0}, Case{9, 9}, Case{10, 0}, Case{23, 3}, Case{-1, 9},
                          Case{std::numeric_limits<std::int32_t>::min(), 2}}) {
        EggModel model;
        model.dictEgg[EnumQuality::QUALITY_SS] = {EnumQuality::QUALITY_SS, 0, c.count};
        EXPECT_EQ(model.ssRemainder(), c.remainder) << c.count;
    }
    EXPECT_EQ(EggModel().ssRemainder(), 0) << "no SS record";
}

TEST(EggModelTest, QuittingForgetsTheEggsAndTheBoard) {
    EggModel model;
    // All three fields are filled first, so that finding them empty afterwards is the work of
    // quitGame.
    model.dictEgg[EnumQuality::QUALITY_A] = {EnumQuality::QUALITY_A, 1, 2};
    model.vexarTarget = std::make_shared<vexar::VexarBaseVO>();
    model.arrBingo = std::vector<EggModel::BingoUser>{{7, "Valkyrie", 100, 0}};
    model.quitGame();
    EXPECT_TRUE(model.dictEgg.empty());
    EXPECT_EQ(model.vexarTarget, nullptr);
    // The optional loses its value; it does not become an empty list.
    EXPECT_FALSE(model.arrBingo.has_value());
}

} // namespace
