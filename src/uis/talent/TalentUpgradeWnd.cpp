/*
 * Shows one talent upgrade and turns the player's touches into clicks for outside handlers; it
 * decides nothing about the upgrade itself. setData drops the former materials, stores the new
 * parameters, fills texts and icons, and ends by asking for the list, which setPackData then
 * attaches. A tapped row is only reported by its index, and addMaterial draws the chosen book when
 * called back from outside. Real buttons arrive through clickHandler with a click record of their
 * own, whereas everything else borrows one from the pool in raiseWithoutButton.
 */
#include "uis/talent/TalentUpgradeWnd.h"

#include "common/ClickVO.h"
#include "configs/TalentConfig.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/pilotstrong/PilotStrengthenWnd.h"
#include "uis/talent/TalentListItemRenderer.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr std::int32_t kHeaderX = 161;
constexpr std::int32_t kHeaderY = 11;
constexpr std::int32_t kMyYueliX = 80;
constexpr std::int32_t kMyYueliY = 92;
constexpr std::int32_t kPriceX = 240;
constexpr std::int32_t kPriceY = 430;
constexpr std::int32_t kOkX = 110;
constexpr std::int32_t kCancelX = 290;
constexpr std::int32_t kButtonY = 510;
constexpr double kListX = 560;
constexpr double kListY = 100;
constexpr double kListWidth = 360;
constexpr double kListHeight = 470;
constexpr double kRowGap = 10;

// Quality is clamped to 1 to 5 before it becomes an index, so the table is read only at 0 to 4:
// quality 3 reads entry 2, quality 0 reads entry 0 and quality 9 reads entry 4.
std::uint32_t qualityColour(const ItemBaseVO& item) {
    const auto index = static_cast<std::size_t>(std::clamp(item.quality, 1, 5) - 1);
    return GlobalVar::g_arrColor[index];
}

// The icon is returned even when the layout lacks the holder; it is then simply not on display.
// Callers can therefore use the pointer without a null test.
std::shared_ptr<IconProxy> iconIn(const std::shared_ptr<platform::Sprite>& layout,
                                  const std::string& holder) {
    auto icon = std::make_shared<IconProxy>();
    if (const auto place =
            platform::child<platform::DisplayObjectContainer>(layout, holder, "TalentUpgradeWnd")) {
        place->addQuiackChild(icon);
    }
    return icon;
}

} // namespace

TalentUpgradeWnd::TalentUpgradeWnd() {
    _swf = createSwf(PilotStrengthenWnd::PILOT_LAYOUT);
    const SwfHelper& helper = SwfHelper::getInstance();
    MySwf& common = s_commSwf();
    const auto header = helper.createSprite(common, "spr_tabbtn_disable", kHeaderX, kHeaderY, this);
    header->setTouchable(false);
    if (const auto caption = helper.getTextFieldByName(header, "txtname")) {
        caption->setText(GlobalString::BTNNAME_UPGRADE);
    }
    const auto layout = _swf->createSprite(getResName("spr_talent_upgrade"));
    // Touch is off for the whole layout sprite. The buttons and the list are put on the window
    // itself, not inside this sprite, and so still take touches.
    layout->setTouchable(false);
    addQuiackChild(layout);
    m_txtName = helper.getTextFieldByName(layout, "txtName");
    m_txtName1 = helper.getTextFieldByName(layout, "txtName1");
    m_txtName2 = helper.getTextFieldByName(layout, "txtName2");
    m_txtInfo1 = helper.getTextFieldByName(layout, "txtInfo1");
    m_txtInfo2 = helper.getTextFieldByName(layout, "txtInfo2");
    m_iconCurr = iconIn(layout, "sprIconCurrLv");
    m_iconNext = iconIn(layout, "sprIconNextLv");
    // The order matters: addMaterial maps place 1 to the first icon and place 2 to the second.
    m_materials = {iconIn(layout, "sprIconMaterial_1"), iconIn(layout, "sprIconMaterial_2")};
    m_myYueli = helper.createSprite(common, "spr_yueli", kMyYueliX, kMyYueliY, this);
    m_price = helper.createSprite(common, "spr_yueli", kPriceX, kPriceY, this);
    helper.createBlueBtn(common, GlobalString::BTNNAME_OK, "btnok", kOkX, kButtonY, clickListener(), this);
    helper.createPinkBtn(common, GlobalString::BTNNAME_CANNEL, "btncancel", kCancelX, kButtonY,
                         clickListener(), this);
    // The row factory holds a plain pointer to the layout library, so _swf has to stay alive for
    // as long as the list may create rows.
    platform::LayoutLibrary* rows = _swf.get();
    m_list = std::make_shared<platform::List>(juggler(), kListWidth, kListHeight, [rows] {
        return std::make_shared<talent::TalentListItemRenderer>(*rows);
    });
    m_list->setPosition(kListX, kListY);
    m_list->setGap(kRowGap);
    m_list->setStretchRows(true);
    m_list->change.add([this](platform::List&) { onRowSelected(); });
    addQuiackChild(m_list);
}

// A name for which the cut leaves nothing is shown whole, so the title is not blank for a named
// talent.
std::string TalentUpgradeWnd::baseName(const std::string& name) {
    const std::string cut = TalentConfig::shortName(name, GlobalConfig::g_language);
    return cut.empty() ? name : cut;
}

void TalentUpgradeWnd::setPlayervo(const std::shared_ptr<PlayerVO>& player) {
    if (const auto number = SwfHelper::getInstance().getTextFieldByName(m_myYueli, "txtnum");
        number && player) {
        number->setText(std::to_string(player->yueli));
    }
}

void TalentUpgradeWnd::setPackData(const std::shared_ptr<platform::ListCollection>& entries) {
    m_list->setDataProvider(entries);
}

// The materials are cleared first, so handlers of that CLICK_CANCEL still find the previous
// parameters in data(). GET_LIST comes last, when m_data and the display already hold the new
// talent, so a handler may answer at once with setPackData.
void TalentUpgradeWnd::setData(const TalentUpgradeParam& data) {
    clearMaterials();
    m_data = data;
    // A missing item blanks the text and leaves the colour alone; nextTalent may be null, for
    // example, and its name place is then empty.
    const auto show = [](const std::shared_ptr<platform::TextField>& field,
                         const std::shared_ptr<ItemBaseVO>& item) {
        if (field) {
            field->setText(item ? item->name : std::string());
            if (item) {
                field->setColour(qualityColour(*item));
            }
        }
    };
    if (m_txtName) {
        m_txtName->setText(data.talent ? baseName(data.talent->name) : std::string());
    }
    show(m_txtName1, data.talent);
    show(m_txtName2, data.nextTalent);
    for (const auto& info : {m_txtInfo1, m_txtInfo2}) {
        if (info) {
            info->setText("");
        }
    }
    const auto showIcon = [](IconProxy& icon, const std::shared_ptr<ItemBaseVO>& item) {
        if (item) {
            icon.setUrl(item->url, "Item" + std::to_string(item->id));
        } else {
            // Without an item the icon is emptied, or the picture of the talent shown before would
            // remain.
            icon.clear();
        }
    };
    showIcon(*m_iconCurr, data.talent);
    showIcon(*m_iconNext, data.nextTalent);
    if (const auto number = SwfHelper::getInstance().getTextFieldByName(m_price, "txtnum")) {
        number->setText(std::to_string(data.cost));
    }
    raiseWithoutButton(
        [this](const std::shared_ptr<ClickVO>& click) { dispatchClick(click, GET_LIST, m_data.talent); });
}

// Places count from 1: slot 2 fills m_materials[1]. Slot 0, a negative slot or slot 3 is ignored.
// Only the icon changes here; which entries are chosen is not recorded in the window.
void TalentUpgradeWnd::addMaterial(const ItemVO& item, std::int32_t slot) {
    if (slot < 1 || static_cast<std::size_t>(slot) > m_materials.size()) {
        return;
    }
    m_materials[static_cast<std::size_t>(slot - 1)]->setUrl(item.url, "Item" + std::to_string(item.id));
}

void TalentUpgradeWnd::clearMaterials() {
    for (const auto& material : m_materials) {
        material->clear();
    }
    raiseWithoutButton([this](const std::shared_ptr<ClickVO>& click) { dispatchClick(click, CLICK_CANCEL); });
}

// The dispatch runs while the record is borrowed, and the record goes back to the pool straight
// afterwards. A handler must therefore take what it needs during the call and not keep the click.
// keepAlive holds a reference to the window until the record is returned, in case a handler closes
// the window.
void TalentUpgradeWnd::raiseWithoutButton(
    const std::function<void(const std::shared_ptr<ClickVO>&)>& dispatch) {
    const auto keepAlive = protect();
    auto& pool = ObjectPool::getPool<ClickVO>();
    const std::shared_ptr<ClickVO> click = pool.borrowObject();
    click->setTarget(keepAlive);
    dispatch(click);
    pool.returnObject(click);
}

// A negative index means no row is selected. The test also ends the call early should the reset to
// -1 below raise change again.
void TalentUpgradeWnd::onRowSelected() {
    const std::int32_t index = m_list->selectedIndex();
    if (index < 0) {
        return;
    }
    raiseWithoutButton(
        [this, index](const std::shared_ptr<ClickVO>& click) { dispatchClick(click, CLICK_ITEM, index); });
    // The selection is dropped after each tap so that tapping the same row again counts as a new
    // change; this is what lets a second tap reach the handler and undo a choice. The visible
    // highlight comes from the entry's bSelect, not from the list's selection.
    m_list->setSelectedIndex(-1);
}

void TalentUpgradeWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    WithReturnWnd::clickHandler(click);
    if (click->targetName == "btnok") {
        dispatchClick(click, CLICK_OK);
    } else if (click->targetName == "btncancel") {
        // The icons are cleared directly instead of through clearMaterials, which would borrow a
        // second record and raise CLICK_CANCEL twice for one tap.
        for (const auto& material : m_materials) {
            material->clear();
        }
        dispatchClick(click, CLICK_CANCEL);
    }
}

void TalentUpgradeWnd::dispose() {
    // The entries are shared with whoever supplied them and may outlive the window, so the list
    // lets go of them before the base class disposes the rest.
    m_list->setDataProvider(nullptr);
    WithReturnWnd::dispose();
}

} // namespace vexar
