/*
 * Sets the shown mech's present stats beside those after its next advance and lists what that
 * advance costs. setData stores the record and update redraws everything from it; setPackData only
 * swaps the bag list, so the held amounts change at the next update. A tap on a material is
 * matched again against the advance data, not against what was drawn, so fillMaterials and
 * clickHandler must agree on what each slot stands for.
 */
#include "uis/rurud/TabAdvanced.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/AdvanceVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/rurud/RurudTabData.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr const char* kLayout = "gnakulayout";
constexpr std::int32_t kAdvanceX = 760;
constexpr std::int32_t kPotentialX = 560;
constexpr std::int32_t kButtonY = 560;

std::string whole(double value) {
    return std::to_string(platform::num::toInt32(value));
}

// Accepts exactly one digit from 1 to MATERIAL_COUNT: "btnMaterial3" gives 3, "btnMaterial5" and
// "btnMaterial12" give 0. Testing one character works only while the count is below 10.
std::int32_t placeOf(std::string_view name) {
    constexpr std::string_view prefix = "btnMaterial";
    if (!name.starts_with(prefix) || name.size() != prefix.size() + 1) {
        return 0;
    }
    const char digit = name.back();
    return digit >= '1' && digit <= '0' + static_cast<int>(TabAdvanced::MATERIAL_COUNT) ? digit - '0' : 0;
}

} // namespace

TabAdvanced::TabAdvanced() {
    _swf = createSwf(kLayout);
    m_frame = _swf->createSprite(getResName("spr_advanced"));
    m_frame->setTouchable(false);
    addQuiackChild(m_frame);
    const SwfHelper& swf = SwfHelper::getInstance();
    // Both columns use the same field names, the second with a suffix: "txtHp" shows the present
    // value, "txtHpNew" the one after the advance.
    m_now = resolveColumn("");
    m_next = resolveColumn("New");
    m_txtSilver = swf.getTextFieldByName(m_frame, "txtSiler", false);
    m_txtInfo = swf.getTextFieldByName(m_frame, "txtInfo");
    for (std::size_t i = 0; i < MATERIAL_COUNT; ++i) {
        const std::string n = std::to_string(i + 1);
        MaterialItem& slot = m_materials[i];
        const auto holder = platform::child<platform::Sprite>(m_frame, "materialIcon_" + n, "TabAdvanced");
        if (!holder) {
        } else {
            slot.icon = std::make_shared<IconProxy>();
            holder->addQuiackChild(slot.icon);
            slot.hit = swf.createUnvisibleBtn(s_commSwf(), MATERIAL_HIT, MATERIAL_HIT,
                                              static_cast<std::int32_t>(holder->x()),
                                              static_cast<std::int32_t>(holder->y()), "btnMaterial" + n,
                                              clickListener(), this);
        }
        slot.count = swf.getTextFieldByName(m_frame, "txtMaterialCount" + n, false);
        slot.setVisible(false);
    }
    swf.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_ADVANCED, "btnadvanced", kAdvanceX, kButtonY,
                      clickListener(), this);
    swf.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_POTENTIAL, "btnpotential", kPotentialX, kButtonY,
                      clickListener(), this);
}

TabAdvanced::Column TabAdvanced::resolveColumn(const std::string& suffix) const {
    const SwfHelper& swf = SwfHelper::getInstance();
    const auto field = [&](const std::string& name) { return swf.getTextFieldByName(m_frame, name + suffix); };
    // The order must follow the members of Column. All are text fields, so the compiler would
    // accept two swapped ones and the stats would land in the wrong places.
    return Column{field("txtName"),     field("txtLevel"),   field("txtHp"),       field("txtCloseAttack"),
                  field("txtRemoteAttack"), field("txtCloseDef"), field("txtRemoteDef"), field("txtSpeed")};
}

// Const because it changes the shared children, not the pointers. Naming the base type lets three
// different pointer types stand in one list; icon and hit are null where the frame has no holder.
void TabAdvanced::MaterialItem::setVisible(bool visible) const {
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{icon, count, hit}) {
        if (part) {
            part->setVisible(visible);
        }
    }
}

void TabAdvanced::setData(const RurudTabData& data) {
    if (!data.player || !data.vexar) {
        return;
    }
    m_player = data.player;
    m_vexar = data.vexar;
    update();
}

void TabAdvanced::setPackData(ItemList items) {
    m_items = std::move(items);
}

void TabAdvanced::update() {
    if (!m_player || !m_vexar) {
        return;
    }
    const VexarVO& mech = *m_vexar;
    // Null when there is no further advance: the second column then repeats the present level and
    // stats, and the cost reads 0. At +3 the columns read +3 and +4 with a next advance, and +3
    // twice without one.
    const AdvanceVO* next = mech.plusNextLvData.get();
    fillColumn(m_now, mech.plusLvData.get(), mech.plusLv);
    fillColumn(m_next, next != nullptr ? next : mech.plusLvData.get(), next != nullptr ? mech.plusLv + 1 : mech.plusLv);
    setText(m_txtSilver, next != nullptr ? std::to_string(next->costSilver) : "0");
    // All are hidden first because fillMaterials only shows slots and stops at the first one not
    // needed.
    for (const auto& slot : m_materials) {
        slot.setVisible(false);
    }
    if (next != nullptr) {
        fillMaterials(*next);
        setText(m_txtInfo, GlobalString::generateString(GlobalString::ADVANCE_INFO1, next->needLv, next->lv));
    } else {
        setText(m_txtInfo, GlobalString::ADVANCE_INFO2);
    }
}

// Asks the mech for its stats under the given advance, so one record serves both columns. Needs
// m_player and m_vexar set, which update tests.
void TabAdvanced::fillColumn(const Column& column, const AdvanceVO* advance, std::int32_t plusLv) const {
    const VexarVO& mech = *m_vexar;
    const PlayerVO* player = m_player.get();
    const std::string attack = whole(mech.getAttack(player, advance));
    setText(column.name, mech.name);
    setText(column.level, "+" + std::to_string(plusLv));
    setText(column.hp, whole(mech.getHp(player, advance)));
    // The attack goes to the field of its type, 1 close and 2 remote; a field that does not apply
    // reads "--".
    setText(column.closeAttack, mech.attackType == 1 ? attack : "--");
    setText(column.remoteAttack, mech.attackType == 2 ? attack : "--");
    setText(column.closeDef, whole(mech.getCloseDef(player, advance)));
    setText(column.remoteDef, whole(mech.geTremoteDef(player, advance)));
    setText(column.speed, whole(mech.getPower(player, advance)));
}

// Items come first, then one slot for the twin. With two items and costVexar 1, slots 0 and 1 show
// the items, slot 2 the mech's own icon, and slot 3 stays hidden.
void TabAdvanced::fillMaterials(const AdvanceVO& next) {
    const VexarVO& mech = *m_vexar;
    for (std::size_t i = 0; i < MATERIAL_COUNT; ++i) {
        const MaterialItem& slot = m_materials[i];
        if (i < next.vecMaterial.size() && next.vecMaterial[i]) {
            const ItemVO& material = *next.vecMaterial[i];
            slot.setVisible(true);
            if (slot.icon) {
                if (material.url.empty()) {
                    // Slots are reused from mech to mech, so without this the former item's
                    // picture would stay.
                    slot.icon->clear();
                } else {
                    slot.icon->setUrl(material.url, "Item" + std::to_string(material.id));
                }
            }
            const std::int32_t held = heldCount(m_items, material.id);
            if (slot.count) {
                slot.count->setText(std::to_string(held) + "/" + std::to_string(material.count));
                slot.count->setColour(held >= material.count ? ENOUGH_COLOUR : SHORT_COLOUR);
            }
        } else if (next.costVexar == 1) {
            slot.setVisible(true);
            if (slot.icon) {
                slot.icon->setVexarSmallIcon(mech);
            }
            const std::int32_t twins = twinCount(*m_player, mech);
            if (slot.count) {
                slot.count->setText(std::to_string(twins) + "/" + std::to_string(next.costVexar));
                slot.count->setColour(twins >= next.costVexar ? ENOUGH_COLOUR : SHORT_COLOUR);
            }
            // Without this return each later slot would show the twin again.
            return;
        } else {
            return;
        }
    }
}

std::int32_t TabAdvanced::heldCount(const ItemList& items, std::int32_t itemId) {
    std::int32_t held = 0;
    for (const auto& stack : items) {
        if (stack && stack->id == itemId) {
            // An item may lie in several stacks: 20 and 5 of it give 25.
            held += stack->count;
        }
    }
    return held;
}

bool TabAdvanced::canBeTwin(const PlayerVO& player, const VexarVO& mech, const VexarVO& other) {
    // The mech is left out by its address, so the caller must pass the record from the list and
    // not a copy. Mechs of one configuration share id, so the troops are asked by dbID, which
    // tells them apart.
    return &other != &mech && other.id == mech.id && !other.bLock && !player.checkVexarInMainTroop(other.dbID) &&
           !player.checkVexarInHelpTroop(other.dbID);
}

std::int32_t TabAdvanced::twinCount(const PlayerVO& player, const VexarVO& mech) {
    const auto twins = std::count_if(player.vexarVec.begin(), player.vexarVec.end(), [&](const auto& other) {
        // Equal levels count: for a mech at +3, a twin at +3 is counted and one at +4 is not.
        return other && canBeTwin(player, mech, *other) && other->plusLv <= mech.plusLv;
    });
    return static_cast<std::int32_t>(twins);
}

void TabAdvanced::showAdvanceEffect() {
    if (!m_effect) {
        m_effect = SwfHelper::getInstance().createMovieclip(*_swf, "mc_advance_eff", 0, 0, this);
        m_effect->setLoop(false);
        m_effect->setCompleteFunction([this] { m_effect->setVisible(false); });
    }
    // The clip hides itself when it completes, so a reused one must be shown again before it
    // plays.
    m_effect->setVisible(true);
    m_effect->gotoAndPlay(1);
}

void TabAdvanced::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (!m_vexar) {
        return;
    }
    if (click->targetName == "btnadvanced") {
        dispatchClick(click, CLICK_ADVANCED, m_vexar);
    } else if (click->targetName == "btnpotential") {
        dispatchClick(click, CLICK_POTENTIAL, m_vexar);
    } else if (const std::int32_t place = placeOf(click->targetName); place > 0) {
        const auto* next = m_vexar->plusNextLvData.get();
        const auto index = static_cast<std::size_t>(place - 1);
        // The same test as in fillMaterials, so a tap sends what the slot shows: with two items,
        // "btnMaterial2" sends the second item and "btnMaterial3" the mech.
        if (next != nullptr && index < next->vecMaterial.size() && next->vecMaterial[index]) {
            dispatchClick(click, CLICK_MATERIAL, Material{next->vecMaterial[index]});
        } else {
            dispatchClick(click, CLICK_MATERIAL, Material{m_vexar});
        }
    }
}

void TabAdvanced::dispose() {
    m_effect.reset();
    BaseWnd::dispose();
}

} // namespace vexar
