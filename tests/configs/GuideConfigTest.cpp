// The tutorial's step table: the hole of each step in the coordinates of the overlay's dimming
// holder, the wide stage's offset, and the steps with no hole.
#include "configs/GuideConfig.h"

#include "TableTest.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace configtest {
namespace {

using vexar::GuideConfig;

// The holder adds 88 to x at both widths: 572 becomes 660. A step that asks for the offset gets
// half the extra stage width as well, (1136 - 960) / 2 = 88, so 878 becomes 1054. At 960 the extra
// is 0, and a wide stage without the request adds nothing.
TEST(GuideStepTest, TheHoleStandsInTheHolderAndMovesOnlyOnTheWideStageWhenAsked) {
    struct Case {
        const char* mask;
        bool needoffset;
        double stageWidth;
        platform::Rect hole;
        bool offsetKept;
    };
    // The last three masks are empty, one number short, or hold an unreadable number. They give an
    // empty hole instead of a partly filled one, and with the empty mask the offset request is
    // dropped too.
    for (const Case& c : std::vector<Case>{
             {"572,476,80,80", false, 960, {660, 476, 80, 80}, false},
             {"572,476,80,80", true, 960, {660, 476, 80, 80}, true},
             {"572,476,80,80", false, 1136, {660, 476, 80, 80}, false},
             {"878,153,78,78", true, 1136, {1054, 153, 78, 78}, true},
             {"", true, 1136, {}, false},
             {"1,2,3", false, 960, {}, false},
             {"1,2,3,x", false, 960, {}, false},
         }) {
        const auto step = GuideConfig::readStep(c.mask, true, c.needoffset, c.stageWidth);
        EXPECT_EQ(step.rc, c.hole) << c.mask << " at " << c.stageWidth;
        EXPECT_EQ(step.needoffset, c.offsetKept) << c.mask;
        EXPECT_TRUE(step.needbtn) << c.mask;
    }
}

class GuideConfigTest : public TableTest {};

// The later row replaces the whole step: it has no needoffset, so the 1 of the earlier row does
// not survive. Its x is 50 + 88 = 138.
TEST_F(GuideConfigTest, EachStepIsFiledByItsIdAndALaterOneReplacesAnEarlier) {
    table(GuideConfig::LOADER, R"(<root>
  <step id="1" mask="" needbtn="1" needoffset="0"/>
  <step id="2" mask="10,20,30,40" needbtn="0" needoffset="1"/>
  <step id="2" mask="50,60,70,80" needbtn="2"/>
</root>)");
    const auto config = add<GuideConfig>();
    ASSERT_EQ(config->dict.size(), 2u);
    EXPECT_TRUE(config->dict.at(1).rc.isEmpty());
    EXPECT_TRUE(config->dict.at(1).needbtn);
    EXPECT_EQ(config->dict.at(2).rc, (platform::Rect{138, 60, 70, 80}));
    EXPECT_FALSE(config->dict.at(2).needbtn) << "only 1 asks for the tap button";
    EXPECT_FALSE(config->dict.at(2).needoffset);
}

// A missing id and an empty one are treated alike, and the rows around them are still read. Both
// drops go into one warning that quotes the rows, so the log does not grow with the number of bad
// rows.
TEST_F(GuideConfigTest, AStepWithoutAReadableIdIsDroppedAndToldOnce) {
    testsupport::LogCapture log;
    table(GuideConfig::LOADER, R"(<root>
  <step id="1" mask="10,20,30,40" needbtn="1"/>
  <step mask="50,60,70,80" needbtn="1"/>
  <step id="" mask="1,2,3,4"/>
  <step id="3" mask="" needbtn="0"/>
</root>)");
    const auto config = add<GuideConfig>();

    ASSERT_EQ(config->dict.size(), 2u);
    EXPECT_TRUE(config->dict.contains(1));
    EXPECT_TRUE(config->dict.contains(3));
    EXPECT_FALSE(config->dict.contains(0)) << "a step without its id is not filed under 0";
    ASSERT_EQ(log.count(platform::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning,
                             "GuideConfig: table \"guideconfig\" dropped 2 rows without a readable id "
                             "(<step mask=\"50,60,70,80\"> without id, <step id=\"\"> without id)"));
}

TEST_F(GuideConfigTest, AMissingTableLeavesNoSteps) {
    EXPECT_TRUE(add<GuideConfig>()->dict.empty());
}

} // namespace
} // namespace configtest
