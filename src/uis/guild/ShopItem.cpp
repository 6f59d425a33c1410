/*
 * Builds one shop cell and refills it for whichever entry the page puts there. The constructor
 * creates the cell hidden, with its picture holder and two buttons; setData shows it, delegates
 * name, picture, quality and equipment type to showGoods, then works out the exchanges left and
 * whether the exchange button appears. Button presses reach the page only between attach and
 * detach, independently of the data shown.
 */
#include "uis/guild/ShopItem.h"

#include "global/GlobalString.h"
#include "models/vo/GuildBuildVO.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/HonorShopBaseVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/honorshop/GoodsFace.h"

#include <array>

namespace vexar {
namespace {

constexpr double FIRST_X = 40;
constexpr double STEP_X = 225;
constexpr double CELL_Y = 160;
constexpr std::int32_t EXCHANGE_DX = 35;
constexpr std::int32_t EXCHANGE_DY = 290;

// Indexed by equipment type, 0 to 4. Holding addresses means the strings are not read while this
// table is initialised, so it does not depend on them being constructed first.
const std::array<const std::string*, 5> EQUIP_TYPES = {
    &GlobalString::EQUIP_TYPE_WEAPON, &GlobalString::EQUIP_TYPE_NEARMECHA, &GlobalString::EQUIP_TYPE_FARMECHA,
    &GlobalString::EQUIP_TYPE_POWER, &GlobalString::EQUIP_TYPE_ENERGY};

} // namespace

ShopItem::ShopItem(platform::Sprite& grid, std::int32_t place) {
    MySwf& common = BaseWnd::s_commSwf();
    const SwfHelper& swf = SwfHelper::getInstance();
    const std::string k = std::to_string(place);
    m_cell = common.createSprite("spr_guild_exchange_item");
    m_cell->setName("cell" + k);
    // Place 1 lands at x 40, place 2 at 265 and place 3 at 490.
    m_cell->setPosition(FIRST_X + STEP_X * (place - 1), CELL_Y);
    grid.addQuiackChild(m_cell);
    const LayoutParts parts(m_cell, "ShopItem");
    for (const char* name : {"shu1", "shu2", "quality", "recquality"}) {
        // NOTE: the cells of this layout have no quality marks "shu1" and "shu2".
        if (auto clip = platform::optionalChild<platform::MovieClip>(m_cell, name)) {
            m_qualities.push_back(std::move(clip));
        }
    }
    m_mcType = platform::child<platform::MovieClip>(m_cell, "type", "ShopItem");
    m_txtType = platform::child<platform::TextField>(m_cell, "txtType", "ShopItem");
    if (const auto holder = parts.find<platform::Sprite>("icon")) {
        m_icon = std::make_shared<IconProxy>();
        holder->addQuiackChild(m_icon);
    }
    for (const char* name : {"txtname", "txtnum", "txtprice", "txtlimit", "txtcount"}) {
        if (const auto field = parts.find<platform::TextField>(name)) {
            field->setAutoScale(true);
        }
    }
    // The view button covers the full 200 by 360 cell, and the exchange button's spot at 35, 290
    // lies inside it. The exchange button is therefore created second, to sit on top and receive
    // its own presses.
    m_btnView = swf.createUnvisibleBtn(common, static_cast<std::int32_t>(WIDTH), static_cast<std::int32_t>(HEIGHT), 0, 0,
                                       "btnview" + k, {}, m_cell.get());
    m_btnExchange = swf.createBlueBtn(common, GlobalString::BTNNAME_GUILDEXCHANGE, "btnexchange" + k, EXCHANGE_DX,
                                      EXCHANGE_DY, {}, m_cell.get());
    m_cell->setVisible(false);
}

void ShopItem::setVisible(bool visible) { m_cell->setVisible(visible); }

bool ShopItem::visible() const { return m_cell->visible(); }

void ShopItem::setData(const HonorShopBaseVO& entry, const GuildBuildVO* shop, const GuildMemberVO& self) {
    const LayoutParts parts(m_cell, "ShopItem");
    setVisible(true);
    // Hidden before the level is checked, so a refilled cell does not keep the button its previous
    // entry had.
    if (m_btnExchange) {
        m_btnExchange->setVisible(false);
    }
    showGoods(entry);
    setText(parts.text("txtnum"), "x" + std::to_string(entry.number));
    setText(parts.text("txtprice"),
            GlobalString::generateString(GlobalString::PRICE_DEVOTE, entry.costHonor));
    setText(parts.text("txtlimit"), GlobalString::generateString(GlobalString::GUILDSHOP_LIMIT, entry.level));
    const std::int64_t bought = self.boughtCount(entry.id);
    // A total limit above 0 takes precedence over the daily one. With a total of 10 and 3 bought
    // the cell shows 7 left; with no total, a daily limit of 5 and 2 bought, it shows 3.
    if (entry.totalTime > 0) {
        setText(parts.text("txtcount"),
                GlobalString::generateString(GlobalString::EXCHANGE_TOTAL, entry.totalTime - bought));
    } else {
        setText(parts.text("txtcount"),
                GlobalString::generateString(GlobalString::EXCHANGE_DAILY, entry.dailyTime - bought));
    }
    // Without a shop building the button stays hidden. A shop at exactly the entry's level is
    // enough.
    if (m_btnExchange && shop != nullptr) {
        m_btnExchange->setVisible(shop->level >= entry.level);
    }
}

// NOTE: an entry whose id no table knows shows its texts without a name or a picture.
void ShopItem::showGoods(const HonorShopBaseVO& entry) {
    const LayoutParts parts(m_cell, "ShopItem");
    const GoodsFace face = GoodsFace::of(entry.item);
    setText(parts.text("txtname"), face.name);
    if (m_icon) {
        if (entry.hasGoods()) {
            m_icon->setUrl(face.url, face.loaderName, IconProxy::TOP_LEFT, face.crisp);
        } else {
            // Clears the picture left by the entry shown before in this cell.
            m_icon->clear();
        }
    }
    if (const auto frame = face.qualityFrame()) {
        for (const auto& clip : m_qualities) {
            stopAt(clip, *frame);
        }
    } else if (entry.hasGoods()) {
        // Only an entry that has goods is logged here; one without goods has no quality to show.
        platform::logWarning("ShopItem: entry " + std::to_string(entry.id) + " has the unknown quality " +
                             std::to_string(face.quality));
    }
    // No equipment type simply means the goods are not equipment, so the type marks hide silently.
    // A type outside 0 to 4 hides them too but is logged. The table is indexed only when this is
    // true.
    const bool known = face.equipType && *face.equipType >= 0 &&
                       static_cast<std::size_t>(*face.equipType) < EQUIP_TYPES.size();
    if (face.equipType && !known) {
        platform::logWarning("ShopItem: no equipment type " + std::to_string(*face.equipType));
    }
    if (m_txtType) {
        m_txtType->setVisible(known);
        m_txtType->setText(known ? *EQUIP_TYPES[static_cast<std::size_t>(*face.equipType)] : std::string());
    }
    if (m_mcType) {
        m_mcType->setVisible(known);
        if (known) {
            stopAt(m_mcType, *face.equipType);
        }
    }
}

void ShopItem::attach(const BaseWnd::ButtonHandler& handler) {
    // Drops earlier connections first, so attaching again does not make one press call two
    // handlers.
    detach();
    for (const auto& button : {m_btnView, m_btnExchange}) {
        if (button) {
            m_handlers += button->triggered.add(handler);
        }
    }
}

// Both buttons' connections sit in the one bag, so this cuts them together; calling it with none
// attached leaves the bag empty.
void ShopItem::detach() { m_handlers.disconnectAll(); }

} // namespace vexar
