/*
 * Draws one mine event as a row. The constructor finds the layout parts once; commitData then
 * rewrites them for the record the row holds, first putting every optional part into a default
 * state and then letting one of five outcomes change it. The button reads the record when pressed
 * and passes it to the callback given at construction. Parts the layout lacks are skipped
 * throughout.
 */
#include "uis/mine/MineBattleItemRenderer.h"

#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/MineBaseVO.h"
#include "models/vo/MsgEventVO.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextMarkup.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <cmath>

namespace vexar {
namespace {

// Both are in seconds, the unit of the event's age.
constexpr std::int64_t HOUR = 3600;
constexpr std::int64_t MINUTE = 60;

void show(const std::shared_ptr<platform::DisplayObject>& part, bool shown) {
    if (part) {
        part->setVisible(shown);
    }
}

void write(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
    if (field) {
        field->setText(text);
    }
}

} // namespace

MineBattleItemRenderer::MineBattleItemRenderer(std::function<void(const std::shared_ptr<MsgEventVO>&)> onBeatBack)
    : m_onBeatBack(std::move(onBeatBack)) {
    const auto item = BaseWnd::s_commSwf().createSprite(BaseWnd::getResName("spr_minebattleinfo_item"));
    addQuiackChild(item);
    const LayoutParts parts(item, "MineBattleItemRenderer");
    m_txtTime = parts.find<platform::TextField>("txttime");
    m_txtInfo = parts.find<platform::TextField>("txtinfo");
    m_txtOutput = parts.find<platform::TextField>("txtouput");
    // These three fields read their text as markup, which is why commitData escapes the player
    // name before putting it into a sentence.
    for (const auto& field : {m_txtTime, m_txtInfo, m_txtOutput}) {
        if (field) {
            field->setAutoScale(true);
            field->setMarkup(true);
        }
    }
    m_output = parts.find<platform::MovieClip>("output");
    // The dotted path reaches the field inside the "output" clip, so hiding that clip hides the
    // amount with it.
    m_txtNum = parts.find<platform::TextField>("output.txtnum");
    m_txtLabel = parts.find<platform::DisplayObject>("txtlabel");
    m_txtPower = parts.find<platform::TextField>("txtpower");
    if (m_txtPower) {
        m_txtPower->setAutoScale(true);
    }
    m_btn = parts.find<platform::Button>("btn");
    if (m_btn) {
        SwfHelper::getInstance().setCaption(*m_btn, GlobalString::BTNNAME_BEATBACK);
        m_btn->triggered.add([this](platform::Button&) {
            // Asked for at the press, not at construction, so the event passed on is the one the
            // row holds now. An empty row does nothing.
            const auto shown = record();
            if (shown && m_onBeatBack) {
                m_onBeatBack(shown);
            }
        });
    }
}

// Whole units, rounded down: 7199 seconds is 1 hour and 3599 seconds is 59 minutes. Anything under
// a minute, a negative age included, counts as 1 minute, so an event stamped ahead of the server
// time still reads sensibly.
std::string MineBattleItemRenderer::timePrefix(std::int64_t age) {
    if (age >= HOUR) {
        return GlobalString::generateString(GlobalString::BEFORE_SOMEHOUR, age / HOUR);
    }
    return GlobalString::generateString(GlobalString::BEFORE_MINUTE, std::max<std::int64_t>(1, age / MINUTE));
}

void MineBattleItemRenderer::commitData() {
    const auto e = record();
    // A row without a record is hidden and keeps its old contents; the next record makes it
    // visible again.
    setVisible(e != nullptr);
    if (!e) {
        return;
    }
    // The row may have shown another outcome before, so visibility is reset here. The branches
    // below state only what differs from this; without the reset a button from a lost mine would
    // stay on the next event.
    show(m_txtOutput, true);
    show(m_output, true);
    show(m_txtLabel, false);
    show(m_txtPower, false);
    show(m_btn, false);

    const std::string mineName = e->mine ? e->mine->mineName() : std::string();
    const std::int32_t product = e->mine ? e->mine->type3 : 0;
    // The mine's product number is also the index of the parameter that holds the amount: product
    // 2 reads param(2). A missing mine gives product 0, which has no amount.
    const std::string* amount = product >= 1 && product <= 3 ? e->param(static_cast<std::size_t>(product)) : nullptr;
    if (!amount) {
        platform::logWarning("MineBattleItemRenderer: the mine event " + std::to_string(e->id) +
                             " has no amount for its mine; shown as 0");
    }
    if (m_output) {
        m_output->gotoAndStop(e->mine ? e->mine->productFrame() : 0);
    }
    write(m_txtNum, amount ? *amount : "0");

    const double age = std::floor(GlobalVar::g_ServerTime - static_cast<double>(e->time));
    // Converting a NaN or infinite value to an integer is undefined in C++, so such an age is
    // replaced by 0, which reads as one minute.
    const std::string prefix = timePrefix(std::isfinite(age) ? static_cast<std::int64_t>(age) : 0);
    const std::string name = platform::escapeMarkup(e->name);
    // The order of the tests matters. The lost-mine award is a special case of the award type and
    // must come before the general one, and the won attack must come before the plain test of the
    // same event id.
    if (e->type == MsgEventVO::eventtype_mineaward && e->id == MsgEventVO::eventid_lostmineaward) {
        write(m_txtTime, prefix + GlobalString::MINE_ABANDON_AWARD);
        write(m_txtInfo, GlobalString::generateString(GlobalString::MINEINFO_02, mineName));
        write(m_txtOutput, GlobalString::MINE_ALLOUT);
    } else if (e->type == MsgEventVO::eventtype_mineaward) {
        // The holding limit's payout, and the payouts without texts of their own.
        write(m_txtTime, prefix + GlobalString::MINE_AUTO_AWARD);
        write(m_txtInfo, GlobalString::generateString(GlobalString::MINEINFO_01, mineName));
        write(m_txtOutput, GlobalString::MINE_ALLOUT);
    } else if (e->id == MsgEventVO::eventid_beattackmine && e->bWin) {
        show(m_btn, true);
        show(m_txtLabel, true);
        show(m_txtPower, true);
        const std::string* power = e->param(MsgEventVO::POWER_PARAM);
        write(m_txtPower, power ? *power : "0");
        write(m_txtTime, prefix + GlobalString::MINE_DEFEND_FAIL);
        write(m_txtInfo, GlobalString::generateString(GlobalString::MINEINFO_05, name, mineName));
        write(m_txtOutput, GlobalString::MINE_REMAIN_OUT);
    } else if (e->id == MsgEventVO::eventid_beattackmine) {
        // A mine that was held has no income to show, so the text and the product clip with its
        // amount are hidden.
        show(m_txtOutput, false);
        show(m_output, false);
        write(m_txtTime, prefix + GlobalString::MINE_DEFEND_SUCC);
        write(m_txtInfo, GlobalString::generateString(GlobalString::MINEINFO_04, name, mineName));
    } else {
        // A robbery the player made, and the fights without texts of their own.
        write(m_txtTime, prefix + GlobalString::MINE_ROB_SUCC);
        // A target id of 0 marks a mine that had no player as its holder, so a fixed word stands
        // in for the name.
        write(m_txtInfo, GlobalString::generateString(GlobalString::MINEINFO_03, e->targetdbid == 0 ? "NPC" : name,
                                                      mineName));
        write(m_txtOutput, GlobalString::MINE_ROB_OUT);
    }
}

} // namespace vexar
