/*
 * Fills the victory dialog and stages the entrance of the campaign gains. For campaign and daily
 * battles, fillTranscript writes the values but leaves lines and awards transparent, then waits
 * for the clip's mark; onClipEvent passes the mark to reveal, which plays the rank and brings in
 * the gains one after another. Arena, mine and boss values are written and shown at once. The
 * award slots are shared by fillAwards, reveal and clickHandler, which all match slot i to entry i
 * of the result's award list.
 */
#include "uis/fight/FightWinWnd.h"

#include "common/ClickVO.h"
#include "enums/EnumFightType.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/events/Event.h"
#include "platform/log/Log.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

constexpr double kRevealShift = 200;
constexpr double kRevealSeconds = 0.5;
// Delay between one gain and the next: the lines start at 0, 0.2 and 0.4 seconds and the awards at
// 0.6, so with half a second each the whole reveal lasts 1.1 seconds.
constexpr double kRevealStep = 0.2;
constexpr std::int32_t kAwardButtonSize = 116;

std::string plus(std::int32_t value) {
    return "+" + std::to_string(value);
}

} // namespace

FightWinWnd::FightWinWnd() : FightResultDialog("mc_win", "FightWinWnd") {
    // A value line is added only when its panel was found; otherwise it stays empty, and the code
    // that fills or slides it skips it.
    if (m_transcript) {
        m_yueli = addLine(m_transcript, "spr_yueli", "yueli", 20);
        m_silver = addLine(m_transcript, "spr_silver", "silver", 56);
        m_exp = addLine(m_transcript, "spr_exp", "exp", 92);
        m_rank = parts().find<platform::MovieClip>("panels.transcript.rank");
        m_items = parts().find<platform::MovieClip>("panels.transcript.item");
    }
    if (m_rank) {
        // Ends the playback that reveal starts on one of the rank labels.
        m_rank->addEventListener("rank_end", [this](const platform::Event&) { m_rank->stop(); });
    }
    if (m_arena) {
        m_arenaExp = addLine(m_arena, "spr_exp", "exp", 40);
        m_arenaSilver = addLine(m_arena, "spr_silver", "silver", 80);
        m_arenaHonor = addLine(m_arena, "spr_honor", "honor", 120);
    }
    if (m_boss) {
        m_bossSilver = addLine(m_boss, "spr_silver", "silver", 60);
        m_bossPrestige = addLine(m_boss, "spr_prestige", "prestige", 100);
    }
}

void FightWinWnd::setData(std::shared_ptr<FightResultVO> result) {
    m_result = std::move(result);
    // Must run before the switch, since it hides the parts that the chosen case then shows.
    restart();
    if (!m_result) {
        platform::logWarning("FightWinWnd: filled without a fight result");
        return;
    }
    const FightResultVO& shown = *m_result;
    switch (shown.type) {
    case EnumFightType::TRANSCRIPT:
        show(m_btnLeft, true);
        show(m_btnRight, true);
        fillTranscript(shown);
        break;
    case EnumFightType::DAILYBATTLE:
        show(m_btnMiddle, true);
        fillTranscript(shown);
        break;
    case EnumFightType::ARENA:
    case EnumFightType::MINE:
        show(m_btnMiddle, true);
        show(m_arena, true);
        write(m_arenaExp, plus(shown.exp));
        write(m_arenaSilver, plus(shown.silver));
        write(m_arenaHonor, plus(shown.honour));
        break;
    case EnumFightType::BOSS:
        show(m_btnMiddle, true);
        show(m_boss, true);
        write(m_bossSilver, std::to_string(shown.silver));
        write(m_bossPrestige, std::to_string(shown.prestige));
        break;
    default:
        show(m_btnMiddle, true);
        break;
    }
}

// Prepares the state from which reveal starts: texts written, lines at rest but transparent, rank
// on its first frame.
void FightWinWnd::fillTranscript(const FightResultVO& result) {
    show(m_transcript, true);
    for (const ValueLine* value : {&m_yueli, &m_silver, &m_exp}) {
        if (value->line) {
            // A result that arrives during the reveal stops its slide half way.
            juggler().killTweens(*value->line);
            // A slide that was cut short leaves the line off its place, so it is put back to its
            // resting x rather than left where it stopped.
            value->line->setX(value->homeX);
            value->line->setAlpha(0);
        }
    }
    if (m_yueli.number) {
        m_yueli.number->setText(plus(result.yueli));
    }
    if (m_silver.number) {
        m_silver.number->setText(plus(result.silver));
    }
    if (m_exp.number) {
        m_exp.number->setText(plus(result.exp));
    }
    // A result that arrives while the mark is still awaited reuses the listener; a second one
    // would run the reveal twice.
    if (!m_revealListener.connected()) {
        m_revealListener = m_clip->addEventListener(MC_EVENT, [this](const platform::Event& event) { onClipEvent(event); });
    }
    if (m_rank) {
        m_rank->gotoAndStop(0);
    }
    fillAwards(result);
}

// Finds a slot and gives it its icon and click button on first use; later calls return the same
// ones. A slot that was not found is looked up again on the next call. The index must be below
// AWARD_SLOTS.
FightWinWnd::AwardSlot& FightWinWnd::slotAt(std::size_t index) {
    AwardSlot& slot = m_slots[index];
    if (!slot.slot && m_items) {
        slot.slot =
            platform::child<platform::Sprite>(m_items, "item" + std::to_string(index + 1), "FightWinWnd");
    }
    if (slot.slot && !slot.icon) {
        slot.icon = std::make_shared<IconProxy>();
        slot.icon->setTouchable(false);
        if (const auto holder = platform::child<platform::Sprite>(slot.slot, "icon", "FightWinWnd")) {
            holder->addQuiackChild(slot.icon);
        }
        // The digit at the end counts from 1 and is what clickHandler turns back into the slot
        // index, so slot 0 gets "itembtn1".
        SwfHelper::getInstance().createUnvisibleBtn(s_commSwf(), kAwardButtonSize, kAwardButtonSize, 0, 0,
                                                    "itembtn" + std::to_string(index + 1), clickListener(),
                                                    slot.slot.get());
    }
    return slot;
}

// Shows at most AWARD_SLOTS awards, and hides the whole item clip when the list is null or empty.
void FightWinWnd::fillAwards(const FightResultVO& result) {
    if (!m_items) {
        return;
    }
    const std::size_t count = result.vecAward ? result.vecAward->size() : 0;
    m_items->setVisible(count > 0);
    if (count == 0) {
        return;
    }
    // The frame follows the number of awards, counted from 0: three awards pick frame 2, and six
    // are cut to four and pick frame 3. An empty list has already returned, so the frame is never
    // negative.
    m_items->gotoAndStop(static_cast<int>(std::min(count, AWARD_SLOTS)) - 1);
    for (std::size_t i = 0; i < AWARD_SLOTS; ++i) {
        AwardSlot& slot = slotAt(i);
        if (!slot.slot) {
            continue;
        }
        // Slots past the last award are hidden, as an earlier result may have filled them.
        slot.slot->setVisible(i < count);
        if (i >= count) {
            continue;
        }
        const FightAwardEntry& entry = (*result.vecAward)[i];
        // Visible but transparent until reveal fades it in.
        slot.slot->setAlpha(0);
        if (const auto name = SwfHelper::getInstance().getTextFieldByName(slot.slot, "txtname", true)) {
            // A count of 3 adds "x3" to the name; a single item shows the name alone.
            name->setText(entry.count > 1 ? entry.name + "x" + std::to_string(entry.count) : entry.name);
        }
        slot.icon->setUrl(entry.url, entry.ldname, IconProxy::TOP_LEFT, entry.bCrisp.value_or(false));
    }
}

void FightWinWnd::onClipEvent(const platform::Event& event) {
    m_revealListener.disconnect();
    // Given a pointer, any_cast yields null instead of throwing when the event carries something
    // other than a string.
    const auto* mark = std::any_cast<std::string>(&event.data);
    if (mark && *mark == SHOW_RESULT) {
        reveal();
    }
}

void FightWinWnd::reveal() {
    if (m_rank && m_result) {
        // The label is built from the clamped rank, so a rank of 5 plays "rank3" and a negative
        // one "rank0".
        m_rank->gotoAndPlay("rank" + std::to_string(std::clamp(m_result->rank, 0, 3)));
    }
    // Starts a line beside its resting place and moves it home while it fades in. With a home of
    // 60, the first line starts at 60 - 200 = -140 and the second at 260, so neighbours come from
    // opposite sides.
    const auto slide = [](const ValueLine& value, double from, double delay) {
        if (!value.line) {
            return;
        }
        const double x = value.homeX;
        value.line->setX(x + from);
        value.line->setAlpha(0);
        juggler().tween(value.line, kRevealSeconds, platform::Transition::EaseOutCirc)->moveTo(x, value.line->y())
            .fadeTo(1)
            .setDelay(delay);
    };
    slide(m_yueli, -kRevealShift, 0);
    slide(m_silver, kRevealShift, kRevealStep);
    slide(m_exp, -kRevealShift, 2 * kRevealStep);
    const std::size_t count = m_result && m_result->vecAward ? m_result->vecAward->size() : 0;
    // Uses the slots as fillAwards left them; one that was never found is null and is skipped.
    for (std::size_t i = 0; i < std::min(count, AWARD_SLOTS); ++i) {
        if (const auto& slot = m_slots[i].slot) {
            juggler().tween(slot, kRevealSeconds, platform::Transition::EaseOutCirc)->fadeTo(1).setDelay(3 * kRevealStep);
        }
    }
}

void FightWinWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string& target = click->targetName;
    if (target == "btnleft") {
        dispatchClick(click, CLICK_LEFT);
    } else if (target == "btnright" || target == "btnmiddle") {
        dispatchClick(click, CLICK_RIGHT);
    } else if (target.starts_with("itembtn") && target.size() == 8 && m_result && m_result->vecAward) {
        // "itembtn3" gives '3' - '1' = 2. A last character below '1' wraps to a huge unsigned
        // value, which the range check below rejects.
        const auto index = static_cast<std::size_t>(target.back() - '1');
        // The award count is checked as well as the slot count, because the list may hold fewer
        // entries than there are slots.
        if (index < AWARD_SLOTS && index < m_result->vecAward->size()) {
            dispatchClick(click, CLICK_AWARD, (*m_result->vecAward)[index]);
        }
    }
}

} // namespace vexar
