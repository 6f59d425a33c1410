/*
 * Builds ten row sprites once and hangs the needed ones in a scroll list whenever a mech is set.
 * setData empties the list, then walks the advance levels up to the mech's maximum, writes the
 * rowText of the potential at the same index into its row and stacks the row under those already
 * there. The window keeps its own hold on the rows, so they survive being taken out of the list,
 * and dispose has to release them itself.
 */
#include "uis/rurud/ViewAdvanceWnd.h"

#include "global/GlobalString.h"
#include "models/vo/AdvancePlanVO.h"
#include "models/vo/AdvanceidVO.h"
#include "models/vo/VexarVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/ui/ScrollContainer.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr double kListX = 290;
constexpr double kListY = 230;
constexpr double kListWidth = 380;
constexpr double kListHeight = 250;

} // namespace

ViewAdvanceWnd::ViewAdvanceWnd() {
    m_frame = s_commSwf().createSprite("spr_advance_dlg");
    addQuiackChild(m_frame);
    const SwfHelper& swf = SwfHelper::getInstance();
    m_quality = platform::child<platform::MovieClip>(m_frame, "quality", "ViewAdvanceWnd");
    m_txtName = swf.getTextFieldByName(m_frame, "txtname");
    swf.configBtnHandler(m_frame, "btnclose", clickListener());
    m_list = std::make_shared<platform::ScrollContainer>(juggler(), kListWidth, kListHeight);
    m_list->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    m_list->setPosition(kListX, kListY);
    addQuiackChild(m_list);
    for (auto& row : m_rows) {
        row = s_commSwf().createSprite("spr_potential_item");
        if (const auto text = swf.getTextFieldByName(row, "txt", false)) {
            text->setMarkup(true);
        }
    }
}

// The potential's txt serves as a template for its param: 250 goes in as "2.5%" for PERCENT and as
// 250 for NUMBER. For another kind the text is used unchanged.
std::string ViewAdvanceWnd::rowText(const AdvanceidVO& potential, std::int32_t level) {
    std::string effect = potential.txt;
    if (potential.percentOrNum == AdvanceidVO::PERCENT) {
        effect = GlobalString::generateString(potential.txt, TextValue(potential.param / 100.0).text() + "%");
    } else if (potential.percentOrNum == AdvanceidVO::NUMBER) {
        effect = GlobalString::generateString(potential.txt, potential.param);
    }
    return GlobalString::generateString(GlobalString::ADVANCE_INFO, potential.name, level, effect);
}

void ViewAdvanceWnd::setData(const std::shared_ptr<VexarVO>& mech) {
    // Comes before the null check, so a null mech leaves an empty list.
    m_list->content()->removeChildren();
    if (!mech) {
        return;
    }
    // Qualities count from 1 and frames from 0: quality 3 shows frame 2. One outside the clip's
    // frames leaves the frame alone.
    if (m_quality && mech->quality >= 1 && static_cast<int>(mech->quality) <= m_quality->totalFrames()) {
        m_quality->gotoAndStop(static_cast<int>(mech->quality) - 1);
    }
    if (m_txtName) {
        m_txtName->setText(mech->name);
    }
    // The lower bound keeps a negative maximum from turning into a huge unsigned count, the upper
    // one keeps m_rows[i] in range.
    const auto levels = static_cast<std::size_t>(std::clamp(mech->maxAdvLv, 0, static_cast<std::int32_t>(ROW_COUNT)));
    const auto* plan = mech->advancePlan.get();
    for (std::size_t i = 0; i < levels; ++i) {
        const auto* potential = plan && i < plan->vecAdvance.size() ? plan->vecAdvance[i].get() : nullptr;
        if (!potential) {
            continue;
        }
        const auto level = static_cast<std::int32_t>(i + 1);
        const auto& row = m_rows[i];
        if (const auto text = SwfHelper::getInstance().getTextFieldByName(row, "txt", false)) {
            text->setText(rowText(*potential, level));
            // With plusLv 2, levels 1 and 2 are opaque and level 3 is dimmed.
            text->setAlpha(level <= mech->plusLv ? 1.0 : LOCKED_ALPHA);
        }
        // Placed by the number of rows already hung, not by i, so a skipped level leaves no gap:
        // 0, 41, 82. This must run before the row is added, which raises the count.
        row->setY(static_cast<double>(m_list->content()->numChildren()) * ROW_GAP);
        m_list->content()->addQuiackChild(row);
    }
}

std::size_t ViewAdvanceWnd::rowsShown() const {
    return static_cast<std::size_t>(m_list->content()->numChildren());
}

// Rows outside the list have no parent to dispose of them. Hung ones are detached first, so the
// list no longer holds them when the base class cleans up.
void ViewAdvanceWnd::dispose() {
    for (auto& row : m_rows) {
        if (row) {
            row->removeFromParent();
            row->dispose();
            row.reset();
        }
    }
    BaseWnd::dispose();
}

} // namespace vexar
