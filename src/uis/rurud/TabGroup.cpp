/*
 * Binds six fixed rows of a layout sprite to the entries of a mech's vecGroup and works out for
 * each whether its condition is met. The constructor looks up the row parts once and hides them;
 * each setData then refills all rows, taking the lit state from isLit and the caption from
 * rowText, which gets its amount from valueText. These three helpers are static and read only
 * their arguments, so they need no window. The row getters report what setData left behind.
 */
#include "uis/rurud/TabGroup.h"

#include "global/GlobalString.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ExAttrVO.h"
#include "models/vo/FateVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/rurud/RurudTabData.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr const char* kLayout = "gnakulayout";
// The percentOrNumber value whose param is printed as it stands; another value, or a fate without
// exAttr, gets the percentage form.
constexpr std::int32_t kPlainNumber = 2;

// Finds the pair through the mech's dbID and compares pilots by id. A fate without a pilot or a
// mech without a pair or pilot gives false.
bool pilotMatches(const FateVO& fate, const PlayerVO& player, const VexarVO& mech) {
    const auto pair = player.getVexarWithPilotByVexarDBID(mech.dbID);
    return fate.pilot && pair && pair->pilot && pair->pilot->id == fate.pilot->id;
}

bool equipMatches(const FateVO& fate, const VexarVO& mech) {
    return fate.equip && std::any_of(mech.vecEquip.begin(), mech.vecEquip.end(),
                                     [&](const auto& piece) { return piece && piece->id == fate.equip->id; });
}

// Counts filled places, not distinct mechs: with 1, 2 and 3 listed and mech 1 shown, a grid
// holding 1, 2, 2 gives 2.
template <typename Grid> std::size_t partnersIn(const Grid& grid, const FateVO& fate, const VexarVO& mech) {
    std::size_t count = 0;
    for (const auto& slot : grid) {
        if (!slot || !slot->vexar) {
            continue;
        }
        for (const auto& listed : fate.vecVexar) {
            if (listed && slot->vexar->id == listed->id && listed->id != mech.id) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace

TabGroup::TabGroup() {
    _swf = createSwf(kLayout);
    m_frame = _swf->createSprite("spr_group");
    m_frame->setTouchable(false);
    addQuiackChild(m_frame);
    const SwfHelper& swf = SwfHelper::getInstance();
    for (std::size_t i = 0; i < ROW_COUNT; ++i) {
        // Part names count from 1, rows from 0: "bg1" and "txt1" belong to m_rows[0].
        const std::string n = std::to_string(i + 1);
        ItemUI& row = m_rows[i];
        row.bg = platform::child<platform::MovieClip>(m_frame, "bg" + n, "TabGroup");
        row.txt = swf.getTextFieldByName(m_frame, "txt" + n, false);
        setRowVisible(row, false);
    }
}

void TabGroup::setData(const RurudTabData& data) {
    if (!data.player || !data.vexar) {
        return;
    }
    const auto& fates = *data.vexar->vecGroup;
    // Runs over the rows, not the fates, so rows left from a mech with more fates are hidden
    // again. A null entry hides its own row and later ones do not move up; fates past the sixth
    // are not shown.
    for (std::size_t i = 0; i < ROW_COUNT; ++i) {
        ItemUI& row = m_rows[i];
        row.fate = i < fates.size() ? fates[i] : nullptr;
        setRowVisible(row, row.fate != nullptr);
        if (!row.fate) {
            continue;
        }
        row.lit = isLit(*row.fate, *data.player, *data.vexar);
        if (row.bg) {
            row.bg->gotoAndStop(row.lit ? 1 : 0);
        }
        if (row.txt) {
            row.txt->setText(rowText(*row.fate));
        }
    }
}

// Hiding also clears lit, so rowLit cannot report a row that is off. The flags are kept even where
// the layout lacks a part.
void TabGroup::setRowVisible(ItemUI& row, bool visible) {
    row.visible = visible;
    if (!visible) {
        row.lit = false;
    }
    if (row.bg) {
        row.bg->setVisible(visible);
    }
    if (row.txt) {
        row.txt->setVisible(visible);
    }
}

bool TabGroup::isLit(const FateVO& fate, const PlayerVO& player, const VexarVO& mech) {
    if (fate.type == FateVO::TYPE_PILOT_OR_EQUIP) {
        return pilotMatches(fate, player, mech) || equipMatches(fate, mech);
    }
    if (fate.type != FateVO::TYPE_VEXARS) {
        return false;
    }
    // Asks for this very mech by dbID, whereas the partners below are matched by id.
    if (!player.checkVexarInMainTroop(mech.dbID) && !player.checkVexarInHelpTroop(mech.dbID)) {
        return false;
    }
    const std::size_t count = partnersIn(player.troopVec1, fate, mech) + partnersIn(player.troopVec3, fate, mech);
    // The added 1 stands for the mech itself, which partnersIn skips: three listed need two
    // partner places, 2 + 1 >= 3.
    return count + 1 >= fate.vecVexar.size();
}

std::string TabGroup::valueText(const FateVO& fate) {
    if (fate.exAttr && fate.exAttr->percentOrNumber == kPlainNumber) {
        return std::to_string(fate.param);
    }
    // Dividing by 100.0 keeps the fraction: 250 becomes 2.5, where integer division would give 2.
    return TextValue(fate.param / 100.0).text() + "%";
}

std::string TabGroup::rowText(const FateVO& fate) {
    const std::string attribute = fate.exAttr ? fate.exAttr->name : std::string();
    if (fate.type == FateVO::TYPE_VEXARS) {
        std::string names;
        for (const auto& listed : fate.vecVexar) {
            if (listed) {
                names += (names.empty() ? "" : ", ") + listed->name;
            }
        }
        return GlobalString::generateString(GlobalString::FATE_VEXAR, names, attribute, valueText(fate));
    }
    // Equipment comes before the pilot: a fate with both names only the piece, though isLit
    // accepts either.
    if (fate.equip) {
        return GlobalString::generateString(GlobalString::FATE_EQUIP, fate.equip->name,
                                            attribute + "+" + valueText(fate));
    }
    const std::string pilot = fate.pilot ? fate.pilot->name : std::string();
    return GlobalString::generateString(GlobalString::FATE_PILOT, pilot, attribute, valueText(fate));
}

bool TabGroup::rowShown(std::size_t row) const {
    return row < ROW_COUNT && m_rows[row].visible;
}

bool TabGroup::rowLit(std::size_t row) const {
    return row < ROW_COUNT && m_rows[row].lit;
}

// A hidden row still returns the text of its last fate, since hiding does not clear it.
std::string TabGroup::rowCaption(std::size_t row) const {
    return row < ROW_COUNT && m_rows[row].txt ? m_rows[row].txt->text() : std::string();
}

} // namespace vexar
