/*
 * Binds one side's sprites and clips by name once, then lets the slot calls drive them. setPioneer
 * sums the troop's hit points into the slot's total and current, setBlood lowers current and
 * redraws the bar, and attack and hurt play two stretches of the same pioneer clip. dead and win
 * put the slot's result on show and clearResults takes it off. The state given by setState is read
 * in win, so it has to be set before then for the road bonus to show. The methods that change a
 * slot ignore an index past the last one.
 */
#include "uis/guildwar/PioneersItem.h"

#include "global/GlobalString.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"

#include <algorithm>
#include <cmath>

namespace vexar {
namespace {

// Bonus parameters count hundredths of a percent, so 1250 / 100 gives 12.5. The double keeps the
// fraction that an integer division would drop.
constexpr double HUNDREDTHS = 100;

// Looping goes off first, so a later playFrom runs to the end once instead of starting over.
void stopClip(const std::shared_ptr<platform::MovieClip>& clip) {
    if (clip && clip->totalFrames() > 0) {
        clip->setLoop(false);
        clip->gotoAndStop(0);
    }
}

void playFrom(const std::shared_ptr<platform::MovieClip>& clip, std::int32_t frame) {
    // A clip too short to hold the frame is left as it stands, such as a one-frame effect asked to
    // play from frame 1.
    if (clip && frame < clip->totalFrames()) {
        clip->gotoAndPlay(frame);
    }
}

void showClipFrame(const std::shared_ptr<platform::MovieClip>& clip, std::int32_t frame) {
    if (clip && clip->totalFrames() > 0) {
        // Frame 10 asked of an 8-frame clip shows frame 7. The check for frames above keeps the
        // upper bound from falling to -1, below the lower one, which std::clamp does not allow.
        clip->gotoAndStop(std::clamp(frame, 0, clip->totalFrames() - 1));
    }
}

void setShown(const std::shared_ptr<platform::DisplayObject>& object, bool shown) {
    if (object) {
        object->setVisible(shown);
    }
}

// The hit points of the pioneer's troop, the mechs' own figures without a player.
std::int32_t troopHp(const GuildMemberVO& pioneer) {
    // Summed as a double and narrowed once at the end. Empty troop slots add nothing, and a troop
    // without mechs gives 0.
    double total = 0;
    for (const auto& slot : pioneer.vecTroop) {
        if (slot && slot->vexar) {
            total += slot->vexar->getHp();
        }
    }
    return platform::num::toInt32(total);
}

} // namespace

PioneersItem::PioneersItem(const std::shared_ptr<platform::Sprite>& body, std::int32_t side) : m_side(side) {
    const LayoutParts parts(body, "GuildWarPioneerWnd");
    const std::string s = std::to_string(side);
    m_txtGuildName = parts.find<platform::TextField>("txtGuildName" + s);
    m_txtCount = parts.find<platform::TextField>("txtCount" + s);
    for (std::size_t slot = 0; slot < SLOTS; ++slot) {
        bindSlot(body, slot);
    }
}

void PioneersItem::bindSlot(const std::shared_ptr<platform::Sprite>& body, std::size_t slot) {
    const LayoutParts parts(body, "GuildWarPioneerWnd");
    // Slots count from 0 but the layout's names from 1: side 2, slot 0 looks for "sprPlayer2_1".
    const std::string suffix = std::to_string(m_side) + "_" + std::to_string(slot + 1);
    Slot& place = m_slots[slot];
    place.player = parts.find<platform::Sprite>("sprPlayer" + suffix);
    place.result = parts.find<platform::Sprite>("sprRezult" + suffix);
    place.txtPlayer = parts.find<platform::TextField>("txtPlayer" + suffix);
    // The clips carry the same names in each slot, so they are looked up inside this slot's own
    // sprite and not in the whole body.
    const LayoutParts player(place.player, "GuildWarPioneerWnd");
    place.mcPioneer = player.find<platform::MovieClip>("mcPioneer");
    place.mcHurtEff = player.find<platform::MovieClip>("mcHurtEff");
    place.mcAttackEff = player.find<platform::MovieClip>("mcAttackEff");
    const LayoutParts figure(place.mcPioneer, "GuildWarPioneerWnd");
    const auto holder = figure.find<platform::Sprite>("spioneer");
    place.imgLose = figure.find<platform::DisplayObject>("spioneer.img_lose");
    place.mcBlood = figure.find<platform::MovieClip>("spioneer.mcBlood");
    const LayoutParts result(place.result, "GuildWarPioneerWnd");
    place.mcRezult = result.find<platform::MovieClip>("mcRezult");
    place.txtBuff = result.find<platform::TextField>("txtBuff");
    setShown(place.result, false);
    stopClip(place.mcRezult);
    stopClip(place.mcPioneer);
    stopClip(place.mcHurtEff);
    stopClip(place.mcAttackEff);
    if (holder) {
        place.icon = std::make_shared<IconProxy>();
        // Index 0 puts the portrait behind the holder's other children, so the lose mark and the
        // bar are drawn over it.
        holder->addQuiackChildAt(place.icon, 0);
    }
    setShown(place.imgLose, false);
    showClipFrame(place.mcBlood, BAR_STEPS);
}

void PioneersItem::setGuild(const std::string& name, std::int32_t wins) {
    setText(m_txtGuildName, name);
    // The 3 is written out here and does not follow SLOTS.
    setText(m_txtCount, std::to_string(wins) + "/3");
}

void PioneersItem::setPioneer(std::size_t slot, const std::shared_ptr<GuildMemberVO>& pioneer) {
    if (slot >= SLOTS) {
        return;
    }
    Slot& place = m_slots[slot];
    setShown(place.player, pioneer != nullptr);
    if (!pioneer) {
        setText(place.txtPlayer, "");
        return;
    }
    if (place.icon) {
        place.icon->setUrl(pioneer->iconUrl, "PilotIcon" + std::to_string(pioneer->headID));
    }
    setText(place.txtPlayer, pioneer->strusername);
    place.total = troopHp(*pioneer);
    place.current = place.total;
    // Current equals total here, so the bar is full for a troop with hit points and stands at
    // frame 0 for a total of 0.
    showClipFrame(place.mcBlood, barFrame(place.current, place.total));
}

// Frame 0 is the rest pose, so the attack starts at frame 1. Nothing here ends it: settleAttacks
// has to catch the clip at ATTACK_END_FRAME, before the hurt frames that follow on the same clip.
void PioneersItem::attack(std::size_t slot) {
    if (slot < SLOTS) {
        playFrom(m_slots[slot].mcPioneer, ATTACK_FRAME);
        playFrom(m_slots[slot].mcAttackEff, 1);
    }
}

void PioneersItem::hurt(std::size_t slot) {
    if (slot < SLOTS) {
        playFrom(m_slots[slot].mcPioneer, HURT_FRAME);
        playFrom(m_slots[slot].mcHurtEff, 1);
    }
}

std::int32_t PioneersItem::barFrame(std::int32_t current, std::int32_t total) {
    if (total <= 0) {
        return 0;
    }
    // The cast comes before the division, since two integers would give 0 for any part of a bar.
    // 500 left of 1000 gives 0.5 and frame 5; hit points above the total count as full, and the
    // max below turns a negative share into frame 0.
    const double share = std::min(static_cast<double>(current) / total, 1.0);
    return std::max(0, platform::num::toInt32(share * BAR_STEPS));
}

void PioneersItem::setBlood(std::size_t slot, std::int32_t damage) {
    if (slot >= SLOTS) {
        return;
    }
    Slot& place = m_slots[slot];
    // Subtracted in 64 bits so that extreme values cannot overflow. 700 damage to 500 hit points
    // leaves 0, not -200.
    place.current = static_cast<std::int32_t>(
        std::max<std::int64_t>(0, static_cast<std::int64_t>(place.current) - static_cast<std::int64_t>(damage)));
    showClipFrame(place.mcBlood, barFrame(place.current, place.total));
}

void PioneersItem::dead(std::size_t slot) {
    if (slot >= SLOTS) {
        return;
    }
    Slot& place = m_slots[slot];
    // Puts the pioneer back to rest even if a hurt is still playing. On the result clip, frame 0
    // stands for the loss and frame 1, set in win, for the victory.
    showClipFrame(place.mcPioneer, 0);
    setShown(place.imgLose, true);
    setShown(place.result, true);
    showClipFrame(place.mcRezult, 0);
    setShown(place.txtBuff, false);
}

void PioneersItem::win(std::size_t slot) {
    if (slot >= SLOTS) {
        return;
    }
    Slot& place = m_slots[slot];
    setShown(place.result, true);
    setShown(place.imgLose, false);
    showClipFrame(place.mcRezult, 1);
    setShown(place.txtBuff, true);
    setText(place.txtBuff, roadBonus(slot));
}

std::string PioneersItem::roadBonus(std::size_t slot) const {
    // Holds pointers rather than copies, so each call reads the present text. The order up,
    // middle, down must match that of params below, as one slot index reads both.
    static const std::array<const std::string*, SLOTS> ROADS = {
        &GlobalString::PIONEER_BUFF_UP, &GlobalString::PIONEER_BUFF_MID, &GlobalString::PIONEER_BUFF_DOWN};
    // Stays 0 without a war state, so the text then shows a bonus of 0. The slot is not checked
    // here; win has done that.
    std::int32_t parameter = 0;
    if (m_state) {
        const std::array<std::int32_t, SLOTS> params = {m_state->upBuffParam, m_state->middleBuffParam,
                                                       m_state->downBuffParam};
        parameter = params[slot];
    }
    return *ROADS[slot] + "+" + platform::num::toString(parameter / HUNDREDTHS) + "%";
}

// Hit points and bars stay as they are; setPioneer is what refills them.
void PioneersItem::clearResults() {
    for (Slot& place : m_slots) {
        setShown(place.result, false);
        setShown(place.imgLose, false);
        showClipFrame(place.mcPioneer, 0);
    }
}

void PioneersItem::settleAttacks() {
    for (Slot& place : m_slots) {
        // Tests for exactly that frame, so this must run often enough to meet the clip on it. A
        // clip in its hurt frames is past it and plays on.
        if (place.mcPioneer && place.mcPioneer->currentFrame() == ATTACK_END_FRAME) {
            place.mcPioneer->gotoAndStop(0);
        }
    }
}

} // namespace vexar
