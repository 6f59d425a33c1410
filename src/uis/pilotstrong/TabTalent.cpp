/*
 * Builds four talent positions once and refills them for each pilot it is given. The stored pilot
 * and the button group's selected index are the state that matters: the talent acted on is looked
 * up from the two at each tap and never kept. A change of selection reaches onSelect through the
 * group's signal, which shows or hides the price and the operation buttons. Taps end in
 * clickHandler, which turns the tapped control's name into a typed click carrying the pilot's
 * dbid.
 */
#include "uis/pilotstrong/TabTalent.h"

#include "common/ClickVO.h"
#include "configs/CostConfig.h"
#include "enums/EnumCostType.h"
#include "global/GlobalString.h"
#include "models/vo/CostVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/TalentVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/ToggleButton.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/pilotstrong/PilotStrengthenWnd.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace vexar {
namespace {

// The step from one position to the next is size plus gap: the second column starts at 400 + 266 +
// 8 = 674, the second row at 90 + 164 + 8 = 262.
constexpr double kSlotWidth = 266;
constexpr double kSlotHeight = 164;
constexpr double kGridX = 400;
constexpr double kGridY = 90;
constexpr double kGridGap = 8;
constexpr std::int32_t kButtonY = 530;
constexpr std::int32_t kCopyX = 400;
constexpr std::int32_t kUpgradeX = 580;
constexpr std::int32_t kChangeX = 760;

} // namespace

void TabTalent::Talent::setVisible(bool visible) const {
    for (const auto& part : {std::static_pointer_cast<platform::DisplayObject>(btn),
                             std::static_pointer_cast<platform::DisplayObject>(spIcon),
                             std::static_pointer_cast<platform::DisplayObject>(txtName),
                             std::static_pointer_cast<platform::DisplayObject>(txtLevel),
                             std::static_pointer_cast<platform::DisplayObject>(txtInfo)}) {
        // A text the layout lacks stays null and is skipped here. The casts give the list one
        // element type, which a braced list in a range-for needs.
        if (part) {
            part->setVisible(visible);
        }
    }
}

// Empties the icon and texts but leaves the button alone, so a free position can still be tapped.
// The icon is used without a check because buildSlots makes one for each slot.
void TabTalent::Talent::clear() const {
    spIcon->clear();
    spIcon->setVisible(false);
    for (const auto& text : {txtName, txtLevel, txtInfo}) {
        if (text) {
            text->setText("");
        }
    }
}

TabTalent::TabTalent() {
    _swf = createSwf(PilotStrengthenWnd::PILOT_LAYOUT);
    const auto layout = _swf->createSprite("spr_talent");
    buildSlots(layout);
    // The layout is added after the slot buttons and lies over them, so it must not take touches
    // or the taps would not reach the buttons.
    layout->setTouchable(false);
    addQuiackChild(layout);
    const SwfHelper& helper = SwfHelper::getInstance();
    m_gold = platform::child<platform::Sprite>(layout, "gold", "TabTalent");
    MySwf& common = s_commSwf();
    m_copy = helper.createBlueBtn(common, GlobalString::BTNNAME_COPY, "copy", kCopyX, kButtonY,
                                  clickListener(), this);
    m_upgrade = helper.createBlueBtn(common, GlobalString::BTNNAME_UPGRADE, "upgrade", kUpgradeX, kButtonY,
                                     clickListener(), this);
    m_change = helper.createBlueBtn(common, GlobalString::BTNNAME_CHANGE, "change", kChangeX, kButtonY,
                                    clickListener(), this);
    showOperations(false);
    // The signal's argument is ignored; onSelect reads the index from the group itself.
    m_group.clickSig.add([this](bool) { onSelect(); });
}

void TabTalent::buildSlots(const std::shared_ptr<platform::Sprite>& layout) {
    const SwfHelper& helper = SwfHelper::getInstance();
    for (std::size_t k = 0; k < SLOT_COUNT; ++k) {
        // Names count from 1 while the array counts from 0: m_slots[0] goes with "slot1",
        // "talent1" and "txtname1".
        const std::string number = std::to_string(k + 1);
        const auto skin = [this](const char* symbol) {
            auto image = _swf->createS9Image(symbol);
            image->setWidth(kSlotWidth);
            image->setHeight(kSlotHeight);
            return image;
        };
        Talent& slot = m_slots[k];
        slot.btn = std::make_shared<platform::ToggleButton>(skin("s9_pilot_talent_normal"),
                                                            skin("s9_pilot_talent_sel"), false);
        slot.btn->setName("slot" + number);
        // The remainder gives the column and the integer quotient the row: k = 3 lands in column
        // 1, row 1, at (674, 262).
        slot.btn->setPosition(kGridX + static_cast<double>(k % 2) * (kSlotWidth + kGridGap),
                              kGridY + static_cast<double>(k / 2) * (kSlotHeight + kGridGap));
        addQuiackChild(slot.btn);
        // The order of appending makes the group's index equal to the slot's index, and
        // selectedTalent uses that same index in vecTalent. Appending in another order would act
        // on the wrong talent.
        m_group.append(slot.btn);
        slot.btn->triggered.add(clickListener());
        slot.spIcon = std::make_shared<IconProxy>();
        if (const auto holder =
                platform::child<platform::DisplayObjectContainer>(layout, "talent" + number, "TabTalent")) {
            holder->addQuiackChild(slot.spIcon);
        }
        slot.txtName = helper.getTextFieldByName(layout, "txtname" + number);
        slot.txtLevel = helper.getTextFieldByName(layout, "txtlevel" + number);
        slot.txtInfo = helper.getTextFieldByName(layout, "txtinfo" + number);
        // Stays hidden until setData knows how many positions the pilot has.
        slot.setVisible(false);
    }
}

void TabTalent::setCost(const CostConfig& costs) {
    if (!m_gold) {
        return;
    }
    // The old label goes first, so a repeated call replaces the price instead of stacking a second
    // one. Without a cost row the place stays empty.
    m_gold->removeChildren();
    const auto row = costs.getCostByID("TALENT_COPY");
    if (row) {
        SwfHelper::getInstance().createMoney(s_commSwf(), row->count, row->type == EnumCostType::GOLD, 0, 0,
                                             m_gold.get());
    }
}

// Stores the pilot even when it is null; the slots are then left as they were, but clickHandler
// and onSelect do nothing.
void TabTalent::setData(const std::shared_ptr<PilotVO>& pilot) {
    m_pilot = pilot;
    if (!pilot) {
        return;
    }
    // Clamped before the cast, since a negative count would turn into a huge unsigned one: -1
    // gives 0 positions, 6 gives 4.
    const auto positions =
        static_cast<std::size_t>(std::clamp(pilot->maxTalent, 0, static_cast<std::int32_t>(SLOT_COUNT)));
    for (std::size_t i = 0; i < SLOT_COUNT; ++i) {
        const Talent& slot = m_slots[i];
        if (i >= positions) {
            slot.setVisible(false);
            continue;
        }
        slot.setVisible(true);
        // Cleared before the talent is looked up, so that a free position does not keep the
        // previous pilot's icon and texts.
        slot.clear();
        // A list shorter than maxTalent and a null entry both mean a free position.
        const auto talent = i < pilot->vecTalent.size() ? pilot->vecTalent[i] : nullptr;
        if (!talent) {
            continue;
        }
        slot.txtName->setText(talent->nameNolv);
        slot.txtLevel->setText(GlobalString::Lv + std::to_string(talent->level));
        slot.txtInfo->setText(talent->info);
        slot.spIcon->setVisible(true);
        slot.spIcon->setUrl(talent->url, "TalentIcon" + std::to_string(talent->id));
    }
    // Hands the group its own index back, so the same position stays selected for the new pilot.
    // The operation buttons are refreshed through the group's signal, not from here.
    m_group.setCurrSelect(m_group.currSelect());
}

std::shared_ptr<TalentVO> TabTalent::selectedTalent() const {
    const std::int32_t index = m_group.currSelect();
    // The index may outlive the pilot it was chosen for: with position 3 selected, a next pilot
    // whose maxTalent is 2 has that slot hidden and yields no talent. The negative test comes
    // before the cast to an unsigned type.
    if (!m_pilot || index < 0 || static_cast<std::size_t>(index) >= m_pilot->vecTalent.size() ||
        index >= m_pilot->maxTalent) {
        return nullptr;
    }
    return m_pilot->vecTalent[static_cast<std::size_t>(index)];
}

void TabTalent::onSelect() {
    if (m_pilot) {
        showOperations(selectedTalent() != nullptr);
    }
}

void TabTalent::showOperations(bool shown) {
    for (const auto& part : {std::static_pointer_cast<platform::DisplayObject>(m_copy),
                             std::static_pointer_cast<platform::DisplayObject>(m_upgrade),
                             std::static_pointer_cast<platform::DisplayObject>(m_change),
                             std::static_pointer_cast<platform::DisplayObject>(m_gold)}) {
        if (part) {
            part->setVisible(shown);
        }
    }
}

void TabTalent::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (!m_pilot) {
        return;
    }
    const std::string_view name = click->targetName;
    const auto talent = selectedTalent();
    // The slot's number is not read from its name; the group's selection decides, so it must
    // already have moved to the tapped slot. A tap on a filled position raises nothing further.
    if (name.starts_with("slot")) {
        if (!talent) {
            dispatchClick(click, CLICK_LEARN, m_pilot->dbid);
        }
    } else if (!talent) {
        // The branches below use the talent's id or hand the talent on, so they need one.
        return;
    } else if (name == "copy") {
        dispatchClick(click, CLICK_COPY, TalentOperParam{m_pilot->dbid, talent->id});
    } else if (name == "upgrade") {
        dispatchClick(click, CLICK_UPGRADE, UpgradeClick{m_pilot->dbid, talent});
    } else if (name == "change") {
        dispatchClick(click, CLICK_CHANGE, TalentOperParam{m_pilot->dbid, talent->id});
    }
}

void TabTalent::dispose() {
    m_group.destroy();
    BaseWnd::dispose();
}

} // namespace vexar
