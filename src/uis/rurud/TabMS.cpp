/*
 * Fills a stats panel from a player and a mech and turns taps on its icons into typed clicks.
 * setData keeps a copy of the data and then fills stats, pilot, skill and slots in turn; update
 * repeats that from the copy. clickHandler relies on what these leave behind: it sends nothing of
 * its own until m_data is set, and for pilot and skill it sends m_target, which fillPilot chooses
 * afresh on each fill. The constructor binds the parts by name, and iconIn pairs each icon with a
 * separate tap area.
 */
#include "uis/rurud/TabMS.h"

#include "common/ClickVO.h"
#include "enums/EnumEquip.h"
#include "global/GlobalString.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/rurud/RurudTabData.h"

#include <cmath>
#include <cstdio>

namespace vexar {
namespace {

constexpr const char* kLayout = "gnakulayout";

// Captions of empty slots, in the same order as mech.vecEquip and player.equipVec, since one index
// serves all three. Holding pointers means the strings are read when a slot is filled, not copied
// at start-up, when they might not be constructed yet.
const std::array<const std::string*, TabMS::SLOT_COUNT> kEmptySlotTexts = {
    &GlobalString::EQUIP_WEAPON, &GlobalString::EQUIP_NEARMECHA, &GlobalString::EQUIP_FARMECHA,
    &GlobalString::EQUIP_POWER, &GlobalString::EQUIP_ENERGY};

// Accepts null, so a part the layout lacks is passed over.
template <typename Object> void setShown(const std::shared_ptr<Object>& object, bool shown) {
    if (object) {
        object->setVisible(shown);
    }
}

// Converts first, because std::to_string on a double would print 12 as "12.000000".
std::string whole(double value) {
    return std::to_string(platform::num::toInt32(value));
}

// Reads the single digit after the prefix: "btnequip3" gives 3, while "btnequip", "btnequip0" and
// "btnequip12" give 0, which means no match. The length test ensures that back() is the character
// right after the prefix.
std::int32_t placeOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || name.size() != prefix.size() + 1) {
        return 0;
    }
    const char digit = name.back();
    return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

} // namespace

TabMS::TabMS() {
    _swf = createSwf(kLayout);
    m_frame = _swf->createSprite(getResName("spr_ms"));
    // The frame takes no touches, so iconIn hands the window itself, not the frame, to the hit
    // buttons.
    m_frame->setTouchable(false);
    addQuiackChild(m_frame);
    const SwfHelper& swf = SwfHelper::getInstance();
    m_txtMeleeAtt = swf.getTextFieldByName(m_frame, "txtmeleeatt");
    m_txtRangeAtt = swf.getTextFieldByName(m_frame, "txtrangeatt");
    m_txtMeleeDef = swf.getTextFieldByName(m_frame, "txtmeleedef");
    m_txtRangeDef = swf.getTextFieldByName(m_frame, "txtrangedef");
    m_txtHp = swf.getTextFieldByName(m_frame, "txthp");
    m_txtSpeed = swf.getTextFieldByName(m_frame, "txtspeed");
    m_txtHit = swf.getTextFieldByName(m_frame, "txthit");
    m_txtDodge = swf.getTextFieldByName(m_frame, "txtdodge");
    m_txtCrit = swf.getTextFieldByName(m_frame, "txtcrit");
    m_txtAntiCrit = swf.getTextFieldByName(m_frame, "txtanticrit");
    m_txtPilot = swf.getTextFieldByName(m_frame, "txtpilot", false);
    m_txtSkillLv = swf.getTextFieldByName(m_frame, "txtskilllv", false);
    m_txtSkill = swf.getTextFieldByName(m_frame, "txtskill", false);
    m_pilotIcon = iconIn("piloticon", PILOT_HIT_WIDTH, PILOT_HIT_HEIGHT, "btnpilot");
    m_skillIcon = iconIn("skillicon", PILOT_HIT_WIDTH, PILOT_HIT_HEIGHT, "btnskill");
    for (std::size_t s = 0; s < SLOT_COUNT; ++s) {
        const std::string n = std::to_string(s + 1);
        Slot& slot = m_slots[s];
        slot.txtEquip = swf.getTextFieldByName(m_frame, "txtequip" + n, false);
        slot.txtLevel = swf.getTextFieldByName(m_frame, "txtequiplv" + n, false);
        slot.mark = swf.getChildByName(m_frame, "imgEffAdd" + n);
        slot.icon = iconIn("equip" + n, SLOT_HIT, SLOT_HIT, "btnequip" + n);
    }
}

// Returns null when the holder is missing, and then makes no hit button either. The icon sits
// inside the holder, but the button gets the holder's own position; the two line up because the
// frame is added to the window without being moved. The casts drop fractions, so 12.7 becomes 12.
std::shared_ptr<IconProxy> TabMS::iconIn(const std::string& holder, std::int32_t hitWidth, std::int32_t hitHeight,
                                         const std::string& hitName) {
    const auto place = platform::child<platform::Sprite>(m_frame, holder, "TabMS");
    if (!place) {
        return nullptr;
    }
    auto icon = std::make_shared<IconProxy>();
    place->addQuiackChild(icon);
    SwfHelper::getInstance().createUnvisibleBtn(s_commSwf(), hitWidth, hitHeight, static_cast<std::int32_t>(place->x()),
                                                static_cast<std::int32_t>(place->y()), hitName, clickListener(),
                                                this);
    return icon;
}

void TabMS::setData(const RurudTabData& data) {
    if (!data.player || !data.vexar) {
        return;
    }
    // Stored only after the null check, so an incomplete call leaves both the display and the data
    // for update and clicks as they were.
    m_data = data;
    const PlayerVO& player = *data.player;
    const VexarVO& mech = *data.vexar;
    fillStats(player, mech);
    fillPilot(player, data.vexar);
    fillSkill(mech);
    for (std::size_t s = 0; s < SLOT_COUNT; ++s) {
        fillSlot(player, mech, s);
    }
}

void TabMS::update() {
    if (m_data) {
        // Passes a temporary copy, because setData assigns its argument to m_data and would
        // otherwise be reading from the object it writes. Before the first setData nothing
        // happens.
        setData(RurudTabData(*m_data));
    }
}

std::string TabMS::ratingText(const VexarVO& mech, double rating) {
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.1f", mech.getRate(rating));
    return whole(rating) + "(+" + rate + "%)";
}

void TabMS::fillStats(const PlayerVO& player, const VexarVO& mech) {
    const double attack = mech.getAttack(&player);
    // There is one attack value: attackType 1 puts it in the melee field, another type in the
    // range field, and the other field shows "--".
    const bool melee = mech.attackType == 1;
    setText(m_txtMeleeAtt, melee ? whole(attack) : "--");
    setText(m_txtRangeAtt, melee ? "--" : whole(attack));
    setText(m_txtMeleeDef, whole(mech.getCloseDef(&player)));
    setText(m_txtRangeDef, whole(mech.geTremoteDef(&player)));
    setText(m_txtHp, whole(mech.getHp(&player)));
    setText(m_txtSpeed, whole(mech.getPower(&player)));
    setText(m_txtHit, ratingText(mech, mech.getHit(&player)));
    setText(m_txtDodge, ratingText(mech, mech.getDodge(&player)));
    setText(m_txtCrit, ratingText(mech, mech.getCrit(&player)));
    setText(m_txtAntiCrit, ratingText(mech, mech.getAntiCrit(&player)));
}

void TabMS::fillPilot(const PlayerVO& player, const std::shared_ptr<VexarVO>& mech) {
    // Starts from the mech on each fill, so the pair of an earlier mech cannot linger. The pair
    // takes over only if it has a pilot; a pair without one still leaves the mech as target.
    m_target = mech;
    setShown(m_pilotIcon, false);
    setShown(m_txtPilot, mech->kind != VexarBaseVO::KIND_EXP);
    const auto pair = player.getVexarWithPilotByVexarDBID(mech->dbID);
    if (pair && pair->pilot) {
        m_target = pair;
        if (m_pilotIcon) {
            m_pilotIcon->setUrl(pair->pilot->url, "PilotIcon" + std::to_string(pair->pilot->id));
            m_pilotIcon->setVisible(true);
        }
        setText(m_txtPilot, pair->pilot->name);
    } else {
        setText(m_txtPilot, GlobalString::EQUIP_PILOT);
    }
}

void TabMS::fillSkill(const VexarVO& mech) {
    const auto& skill = mech.skill;
    // Shown or hidden on each fill, because the same parts serve mechs with and without a skill.
    setShown(m_skillIcon, skill != nullptr);
    setShown(m_txtSkill, skill != nullptr);
    setShown(m_txtSkillLv, skill != nullptr);
    if (!skill) {
        return;
    }
    if (m_skillIcon) {
        m_skillIcon->setUrl(skill->url, "SkillIcon" + std::to_string(skill->id));
    }
    setText(m_txtSkill, skill->name);
    setText(m_txtSkillLv, mech.plusLv > 0 ? GlobalString::ACTIVED : GlobalString::NOT_ACTIVE);
}

// The slot number doubles as the index into equipVec, so it is checked before use.
bool TabMS::hasFreeEquip(const PlayerVO& player, const VexarVO& mech, std::size_t slot) {
    if (slot >= SLOT_COUNT) {
        return false;
    }
    for (const auto& piece : player.equipVec[slot]) {
        // expired() holds for a piece that was never given a wearer and for one whose wearer no
        // longer exists. Only the weapon slot also compares attack types.
        if (piece && piece->vexar.expired() &&
            (slot != static_cast<std::size_t>(EnumEquip::WEAPON) || piece->attackType == mech.attackType)) {
            return true;
        }
    }
    return false;
}

void TabMS::fillSlot(const PlayerVO& player, const VexarVO& mech, std::size_t s) {
    Slot& slot = m_slots[s];
    setShown(slot.txtEquip, mech.kind != VexarBaseVO::KIND_EXP);
    // Needs vecEquip to hold at least SLOT_COUNT entries. Both outcomes below set mark, level and
    // icon, since the slot may still show another mech's piece.
    const auto& piece = mech.vecEquip[s];
    if (piece) {
        setShown(slot.mark, false);
        setText(slot.txtEquip, piece->name);
        // Levels are stored from 0 and shown from 1: a stored 4 reads "5".
        setText(slot.txtLevel, std::to_string(piece->level + 1));
        setShown(slot.txtLevel, true);
        if (slot.icon) {
            // The shown level must be below three times the player's: at player level 10 a stored
            // 28 passes (29 < 30), a stored 29 does not.
            const bool upgradable = piece->level + 1 < player.level * 3;
            slot.icon->setUrl(piece->url, "EquipIcon_" + std::to_string(piece->type) + "_" + std::to_string(piece->id),
                              IconProxy::TOP_LEFT, false, upgradable);
            slot.icon->setVisible(true);
        }
        return;
    }
    const bool free = hasFreeEquip(player, mech, s);
    setShown(slot.mark, free);
    setText(slot.txtEquip, free ? GlobalString::HAVE_EQUIP : *kEmptySlotTexts[s]);
    setShown(slot.txtLevel, false);
    // Hides the icon only; its hit button is a separate object, so an empty slot still answers
    // taps.
    setShown(slot.icon, false);
}

void TabMS::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    // Before the first fill m_target holds only a null pointer, so no click may carry it.
    if (!m_data) {
        return;
    }
    if (click->targetName == "btnpilot") {
        dispatchClick(click, CLICK_PILOT, m_target);
    } else if (click->targetName == "btnskill") {
        dispatchClick(click, CLICK_SKILL, m_target);
    } else if (const std::int32_t place = placeOf(click->targetName, "btnequip");
               place >= 1 && place <= static_cast<std::int32_t>(SLOT_COUNT)) {
        dispatchClick(click, CLICK_EQUIP, ShowAllEquipParam{std::to_string(place - 1), false, {}, m_data->vexar});
    }
}

} // namespace vexar
