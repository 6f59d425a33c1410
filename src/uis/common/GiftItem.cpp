/*
 * Fills a reusable card from one reward. setData writes the count whatever the kind, then tries
 * the currency table and after it the reward's record; when neither fits, showNothing clears what
 * the former reward left. setData hides the blank button over the picture and showRecord shows it
 * again, so a tap reports rewards that have a record and not currencies.
 */
#include "uis/common/GiftItem.h"

#include "enums/EnumGiftType.h"
#include "global/ContentLocation.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/log/Log.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <array>

namespace vexar {
namespace {

constexpr double kIconX = 7;
constexpr double kIconY = 7;
constexpr std::int32_t kTapSize = 116;

// One currency: the type to match, the key of its name, its picture and the name its loader is
// found by.
struct Currency {
    std::int32_t type;
    TextKey name;
    const char* path;
    const char* loaderName;
};

constexpr std::array<Currency, 8> kCurrencies = {{
    {EnumGiftType::GOLD, TextKey::GOLD, "res/other/gold.png", "gold"},
    {EnumGiftType::SILVER, TextKey::SILVER, "res/other/silver.png", "silver"},
    {EnumGiftType::ENERGY, TextKey::ENERGY, "res/other/energy.png", "energy"},
    {EnumGiftType::YUELI, TextKey::YUELI, "res/other/yueli.png", "yueli"},
    {EnumGiftType::HONOR, TextKey::HONOR, "res/other/honor.png", "honor"},
    {EnumGiftType::PRESTIGE, TextKey::PRESTIGE, "res/other/prestige.png", "prestige"},
    {EnumGiftType::EXP, TextKey::EXP, "res/other/exp.png", "exp"},
    {EnumGiftType::GUILDDEVOTE, TextKey::GUILD_DEVOTE, "res/other/devote.png", "devote"},
}};

// The colour of a quality from 1; the first colour, with a warning, for one outside the table.
std::uint32_t qualityColour(std::int32_t quality) {
    const auto& colours = GlobalVar::g_arrColor;
    if (quality < 1 || quality > static_cast<std::int32_t>(colours.size())) {
        platform::logWarning("GiftItem: no colour for quality " + std::to_string(quality));
        return colours[0];
    }
    // Quality 1 takes colours[0] and quality 3 takes colours[2].
    return colours[static_cast<std::size_t>(quality - 1)];
}

} // namespace

GiftItem::GiftItem()
    : _icon(std::make_shared<IconProxy>()), _btn(std::make_shared<BlankButton>(kTapSize, kTapSize)) {
    const auto card = s_commSwf().createSprite(getResName("spr_gift_item"));
    _txtName = SwfHelper::getInstance().getTextFieldByName(card, "txtName");
    _txtCount = SwfHelper::getInstance().getTextFieldByName(card, "txtCount");
    addQuiackChild(card);
    _icon->setPosition(kIconX, kIconY);
    addQuiackChild(_icon);
    _btn->setPosition(kIconX, kIconY);
    // The handler reads _data at the time of the tap, so a reused entry reports the reward it
    // shows now.
    _btn->triggered.add(
        [this](platform::Button&) { dispatchEventWith(GIFT_ITEM_CLICK.name(), true, _data); });
    // Added last, so it lies over the picture and takes its taps.
    addQuiackChild(_btn);
}

void GiftItem::setData(std::shared_ptr<GiftItemVO> data) {
    _data = std::move(data);
    if (_txtCount) {
        _txtCount->setText(_data ? std::to_string(_data->count) : std::string());
    }
    if (!_data) {
        showNothing();
        return;
    }
    _btn->setVisible(false);
    if (!showCurrency(_data->type) && !showRecord(*_data)) {
        showNothing();
    }
}

bool GiftItem::showCurrency(std::int32_t type) {
    for (const Currency& currency : kCurrencies) {
        if (currency.type == type) {
            // A currency has no quality of its own and takes the first colour.
            show(GlobalString::text(currency.name), 1, contentLocation(currency.path), currency.loaderName);
            return true;
        }
    }
    return false;
}

// Shows the record of a mech, pilot, equipment, item or fragment; returns false, with nothing
// changed, when the kind is another or the record is missing.
bool GiftItem::showRecord(const GiftItemVO& gift) {
    switch (gift.type) {
    case EnumGiftType::VEXAR:
        if (const auto mech = gift.itemAs<VexarBaseVO>()) {
            // The loader name is the one setVexarSmallIcon uses, so both share one loader.
            show(mech->name, static_cast<std::int32_t>(mech->quality), mech->urlSmallIcon,
                 IconProxy::vexarSmallIconName(*mech));
            break;
        }
        return false;
    case EnumGiftType::PILOT:
        if (const auto pilot = gift.itemAs<PilotBaseVO>()) {
            // Loaders are found by name alone, so the prefix keeps pilot 12 ("Pilot12") apart from
            // item 12 ("Item12").
            show(pilot->name, pilot->pilotRank, pilot->url, "Pilot" + std::to_string(pilot->id));
            break;
        }
        return false;
    case EnumGiftType::EQUIP:
        if (const auto equip = gift.itemAs<EquipBaseVO>()) {
            show(equip->name, equip->quality, equip->url, "Equip" + std::to_string(equip->id));
            break;
        }
        return false;
    case EnumGiftType::ITEM:
        if (const auto item = gift.itemAs<ItemBaseVO>()) {
            show(item->name, item->quality, item->url, "Item" + std::to_string(item->id));
            break;
        }
        return false;
    case EnumGiftType::CRISP:
        // A fragment is drawn with its mech's quality and small icon, so it needs the mech as
        // well; the last argument asks for the badge.
        if (const auto crisp = gift.itemAs<CrispVO>(); crisp && crisp->vexar) {
            show(crisp->name, static_cast<std::int32_t>(crisp->vexar->quality), crisp->vexar->urlSmallIcon,
                 IconProxy::vexarSmallIconName(*crisp->vexar), true);
            break;
        }
        return false;
    default:
        return false;
    }
    _btn->setVisible(true);
    return true;
}

void GiftItem::show(const std::string& name, std::int32_t quality, const std::string& url,
                    const std::string& loaderName, bool crisp) {
    if (_txtName) {
        _txtName->setText(name);
        _txtName->setColour(qualityColour(quality));
    }
    _icon->setUrl(url, loaderName, IconProxy::TOP_LEFT, crisp);
}

// What the previous reward of this reused entry showed must not stay.
void GiftItem::showNothing() {
    // Friend points are expected to come without a picture, and null data is an emptied entry;
    // neither is worth a warning.
    if (_data && _data->type != EnumGiftType::FRIENDPOINT) {
        platform::logWarning("GiftItem: a reward of kind " + std::to_string(_data->type) +
                             " without a record to show; only its count is shown");
    }
    if (_txtName) {
        _txtName->setText("");
    }
    // Also stops waiting for a pending load, which would otherwise bring the former picture back
    // later.
    _icon->clear();
    _btn->setVisible(false);
}

} // namespace vexar
