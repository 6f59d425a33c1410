// The skill and advance previews: what they show of a mech's skill and advance plan, and where
// their buttons lead.
#include "RurudClient.h"

#include "global/GlobalString.h"
#include "models/vo/AdvanceidVO.h"
#include "models/vo/AdvancePlanVO.h"
#include "models/vo/SkillBaseVO.h"
#include "platform/display/Button.h"
#include "uis/rurud/TabMS.h"
#include "uis/rurud/ViewAdvanceWnd.h"
#include "uis/rurud/ViewSkillWnd.h"

namespace mechtest {
namespace {

using vexar::AdvanceidVO;
using vexar::EnumEventType;
using vexar::GlobalString;
using vexar::ViewAdvanceWnd;
using vexar::ViewSkillWnd;

// Checks the text of an advance row on its own, then both preview windows inside the running
// client. A preview is opened by sending its event with a mech and running a frame, after which
// the cached window is read. The records made here feed both the text test and the hand-made plan,
// so the expected rows come from known numbers. The events recorded by the base fixture show where
// a button leads.
std::shared_ptr<AdvanceidVO> potential(const std::string& name, std::int32_t param, std::int32_t percentOrNum) {
    auto record = std::make_shared<AdvanceidVO>();
    record->name = name;
    record->txt = "Attack +$1";
    record->param = param;
    record->percentOrNum = percentOrNum;
    return record;
}

TEST(AdvanceRowText, TheEffectIsAPercentageANumberOrTheTextAsItStands) {
    struct Case {
        std::int32_t param;
        std::int32_t percentOrNum;
        const char* effect;
    };
    // A percentage is stored in hundredths: 250 becomes 2.5, and 300 becomes 3 with no trailing
    // zero. A number goes in as it is. Kind 0 is neither, so "$1" stays in the text.
    for (const Case& c : {Case{250, AdvanceidVO::PERCENT, "Attack +2.5%"}, Case{300, AdvanceidVO::PERCENT, "Attack +3%"},
                          Case{40, AdvanceidVO::NUMBER, "Attack +40"}, Case{40, 0, "Attack +$1"}}) {
        EXPECT_EQ(ViewAdvanceWnd::rowText(*potential("Edge", c.param, c.percentOrNum), 3),
                  GlobalString::generateString(GlobalString::ADVANCE_INFO, "Edge", 3, c.effect))
            << c.param;
    }
}

class MechPreviewsTest : public RurudClient {
protected:
    std::shared_ptr<ViewSkillWnd> skillWnd() const { return vexar::cachedWindow<ViewSkillWnd>(); }
    std::shared_ptr<ViewAdvanceWnd> advanceWnd() const { return vexar::cachedWindow<ViewAdvanceWnd>(); }
    std::string skillText(const std::string& name) const {
        return textAt(skillWnd(), vexar::BaseWnd::getResName("spr_skill_dlg") + "." + name);
    }
    // The caption is read from the button's up skin, where its text field sits. A missing button
    // gives a note, so the comparison fails with a readable value.
    std::string caption() const {
        const auto button = testsupport::childAs<platform::Button>(skillWnd(), vexar::BaseWnd::getResName("spr_skill_dlg") + ".btn");
        return button ? textAt(button->upSkin(), "txtname") : "(no button)";
    }
    void preview(const platform::EventKey<std::shared_ptr<vexar::VexarVO>>& key, std::int32_t dbid) {
        client.container()->dispatcher().dispatch(key, mechByDbid(dbid));
        client.runFrame();
    }
};

TEST_F(MechPreviewsTest, TheSkillPreviewLeadsToTheAdvanceTabBeforeAndAfterTheFirstAdvance) {
    // Both mechs have the id 101 and differ in plusLv, so the changes seen further down come from
    // the first advance and not from another skill.
    own({{.dbid = 1, .id = 101}, {.dbid = 2, .id = 101, .plusLv = 1}});
    const auto skill = mechByDbid(1)->skill;
    // Stops the test here if the skill has no levels, since levelVec.front() below is undefined on
    // an empty vector.
    ASSERT_TRUE(skill && !skill->levelVec.empty()) << "the sample mech 101 has a skill";
    openDetail(1);
    tapNamed(findTab<vexar::TabMS>(), "btnskill");
    ASSERT_TRUE(skillWnd() && skillWnd()->stage()) << "the stats tab's skill opens the preview";
    EXPECT_EQ(skillText("txtname"), skill->name);
    EXPECT_EQ(skillText("txtlevel"), GlobalString::NOT_ACTIVE);
    EXPECT_EQ(skillText("txtinfo"), skill->levelVec.front().info);
    EXPECT_TRUE(shownAt(skillWnd(), vexar::BaseWnd::getResName("spr_skill_dlg") + ".txtCannot"));
    EXPECT_EQ(caption(), GlobalString::BTNNAME_ADVANCED);

    // The second mech reaches the preview by event, while the detail window still belongs to mech
    // 1.
    preview(EnumEventType::SHOW_SKILL, 2);
    EXPECT_EQ(skillText("txtlevel"), GlobalString::ACTIVED);
    EXPECT_FALSE(shownAt(skillWnd(), vexar::BaseWnd::getResName("spr_skill_dlg") + ".txtCannot"));
    EXPECT_EQ(caption(), GlobalString::BTNNAME_OK);

    // Cleared so that the record compared below holds only what the button sets off.
    raised.clear();
    tapNamed(skillWnd(), vexar::BaseWnd::getResName("spr_skill_dlg") + ".btn");
    EXPECT_FALSE(skillWnd()->visible());
    // The button goes through a group load before the detail window shows, so the test runs frames
    // until the tab changes instead of reading it at once.
    ASSERT_TRUE(client.runUntil([this] { return window()->getCurrTab() == 1; })) << "the advance tab";
    EXPECT_EQ(raised, (std::vector<std::string>{"LOADGROUP gnakugroup SHOW_RURUD", "NEXT_GUIDE"}))
        << "the advance tab moves the tutorial on as it shows";
    // The detail window was opened for mech 1, so finding mech 2 here shows that the preview hands
    // over its own mech.
    EXPECT_EQ(window()->currVexar(), mechByDbid(2));
}

TEST_F(MechPreviewsTest, TheAdvancePreviewDimsThePotentialsStillLocked) {
    own({{.dbid = 1, .id = 101, .plusLv = 2}, {.dbid = 2, .id = 104}});
    const auto mech = mechByDbid(1);
    // The plan below has six steps against this limit of five, so the row count has to follow the
    // mech's limit and not the plan's length.
    ASSERT_EQ(mech->maxAdvLv, 5);
    auto plan = std::make_shared<vexar::AdvancePlanVO>();
    for (int i = 1; i <= 6; ++i) {
        // The parameters run from 100 to 600, so step 3 reads "Attack +3%" and each row can be
        // told from its neighbours.
        plan->vecAdvance.push_back(potential("Step " + std::to_string(i), 100 * i, AdvanceidVO::PERCENT));
    }
    mech->advancePlan = plan;
    preview(EnumEventType::SHOW_VIEWADVANCE, 1);
    ASSERT_TRUE(advanceWnd() && advanceWnd()->stage());
    ASSERT_EQ(advanceWnd()->rowsShown(), 5u) << "one row per advance level up to the mech's last";
    for (std::size_t i = 0; i < 5; ++i) {
        const auto text = testsupport::childAs<platform::TextField>(advanceWnd()->row(i), "txt");
        ASSERT_TRUE(text);
        // Rows count from 0 but advance levels from 1, hence i + 1.
        EXPECT_EQ(text->text(), ViewAdvanceWnd::rowText(*plan->vecAdvance[i], static_cast<std::int32_t>(i + 1)));
        // With plusLv 2, rows 0 and 1 are reached and fully opaque; rows 2 to 4 are dimmed.
        EXPECT_DOUBLE_EQ(text->alpha(), i < 2 ? 1.0 : ViewAdvanceWnd::LOCKED_ALPHA) << i;
    }
    tapNamed(advanceWnd(), "spr_advance_dlg.btnclose");
    EXPECT_FALSE(advanceWnd()->visible());

    // The same cached window showed five rows a moment ago, so this also checks that old rows are
    // cleared.
    preview(EnumEventType::SHOW_VIEWADVANCE, 2);
    EXPECT_EQ(advanceWnd()->rowsShown(), 0u) << "a mech without advances";
}

} // namespace
} // namespace mechtest
