/*
 * Builds the defeat dialog once and then fills it from the lost fight's result. setData picks the
 * rows from the floor's win type, mark draws a row's verdict, showSecondRow hides or shows the
 * optional row, and the opening plays last, over finished content. Text fields, clips and the
 * divider are tested for null before they are drawn, so one the layout lacks is skipped. A click
 * on the confirm button leaves as CLICK_CLOSE.
 */
#include "uis/floorbattle/FightFloorLoseWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/FloorBattleVO.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/floorbattle/FloorResultOpening.h"

namespace vexar {

FightFloorLoseWnd::FightFloorLoseWnd() {
    m_dialog = s_commSwf().createSprite(getResName("spr_floorbattle_lose_dlg"));
    addQuiackChild(m_dialog);
    const LayoutParts parts(m_dialog, "FightFloorLoseWnd");
    m_txtName2 = parts.find<platform::TextField>("txtName2");
    m_divider = parts.find<platform::DisplayObject>("heng");
    m_row1 = {parts.find<platform::MovieClip>("mcState1"), parts.find<platform::TextField>("txtFinally1")};
    m_row2 = {parts.find<platform::MovieClip>("mcState2"), parts.find<platform::TextField>("txtFinally2")};
    const SwfHelper& helper = SwfHelper::getInstance();
    if (const auto button = helper.configBtnHandler(m_dialog, "btnmiddle", clickListener())) {
        helper.setCaption(*button, GlobalString::BTNNAME_OK);
    }
}

void FightFloorLoseWnd::setData(const FightFloorLoseData& data) {
    // A null floor falls back to WIN_ALL, which also keeps the other branch, where
    // data.floor->param is read, from running without a floor.
    const std::int32_t winType = data.floor ? data.floor->winType : WIN_ALL;
    if (winType == WIN_ALL) {
        mark(m_row1, false);
        showSecondRow(false);
    } else {
        // Here the first row stands for having a unit left: survive 2 marks it met, 0 marks it
        // failed. The second row is failed in either case.
        mark(m_row1, data.survive >= 1);
        showSecondRow(true);
        mark(m_row2, false);
        if (m_txtName2) {
            const std::string& label = winType == WIN_IN_ROUNDS ? GlobalString::NOT_GREATE_ROUND : GlobalString::SURVIVE_MS;
            m_txtName2->setText(GlobalString::generateString(label, data.floor->param));
        }
    }
    FloorResultOpening::play(m_dialog);
}

void FightFloorLoseWnd::mark(const Row& row, bool met) {
    if (row.state) {
        row.state->gotoAndStop(met ? STATE_MET : STATE_FAILED);
    }
    if (row.verdict) {
        row.verdict->setText(met ? GlobalString::COMPLETE : GlobalString::FAIL);
        row.verdict->setColour(met ? COMPLETE_COLOUR : FAIL_COLOUR);
    }
}

void FightFloorLoseWnd::showSecondRow(bool shown) {
    // The parts are cast to their common base so that one loop can treat them alike.
    for (const std::shared_ptr<platform::DisplayObject>& part :
         {std::static_pointer_cast<platform::DisplayObject>(m_txtName2), m_divider,
          std::static_pointer_cast<platform::DisplayObject>(m_row2.state),
          std::static_pointer_cast<platform::DisplayObject>(m_row2.verdict)}) {
        if (part) {
            part->setVisible(shown);
        }
    }
}

void FightFloorLoseWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnmiddle") {
        dispatchClick(click, CLICK_CLOSE);
    }
}

} // namespace vexar
