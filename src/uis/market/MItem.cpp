/*
 * Shows one market offer as a card that is reused for row after row. Each fill drops the old
 * button handlers, picks a background and an overlay for the row, then writes prices, goods and
 * buying state into them before it connects the new handler. Backgrounds and overlays are built on
 * first use and kept, so every fill must set again whatever an earlier row may have changed. The
 * price sprites and most buttons belong to the card itself and stay across the overlays.
 */
#include "uis/market/MItem.h"

#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/ShopVO.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/ShuQuality.h"
#include "uis/common/SwfHelper.h"
#include "uis/honorshop/GoodsFace.h"

#include <algorithm>
#include <initializer_list>

namespace vexar {
namespace {

// Where the card stands on its page, and its own controls on the card.
constexpr double CARD_X = 40;
constexpr double CARD_Y = 104;
constexpr std::int32_t OLD_PRICE_X = 56;
constexpr std::int32_t OLD_PRICE_Y = 270;
constexpr std::int32_t PRICE_Y = 300;
constexpr std::int32_t VIEW_X = 150;
constexpr std::int32_t VIEW_Y = 96;
constexpr std::int32_t VIEW_AREA_X = 49;
constexpr std::int32_t VIEW_AREA_Y = 34;
constexpr std::int32_t VIEW_AREA_SIZE = 112;
constexpr std::int32_t BUY_X = 40;
constexpr std::int32_t BUY_Y = 345;
constexpr std::int32_t MARKS_INSET = 6;
constexpr std::int32_t MARKS_GAP = 186;
constexpr std::int32_t TYPE_LIMIT = 3;
constexpr std::int32_t FLAG_DISCOUNT = 3;
// The frames of the badge clip.
constexpr std::int32_t FLAG_FRAMES = 4;
// Frames 0 to 4 stand for the qualities 1 to 5.
constexpr std::int32_t QUALITY_FRAMES = 5;
constexpr std::uint32_t PLAIN_COLOUR = 0xFFFFFF;

// The index is the equipment type. The array holds addresses, not copies, so a text assigned later
// is the one shown.
const std::array<const std::string*, 5> kEquipTypes = {
    &GlobalString::EQUIP_TYPE_WEAPON, &GlobalString::EQUIP_TYPE_NEARMECHA, &GlobalString::EQUIP_TYPE_FARMECHA,
    &GlobalString::EQUIP_TYPE_POWER, &GlobalString::EQUIP_TYPE_ENERGY};

// Parts that the layout lacks are null and are passed over.
void show(const std::shared_ptr<platform::DisplayObject>& object, bool visible) {
    if (object) {
        object->setVisible(visible);
    }
}

} // namespace

MItem::MItem(platform::Sprite& grid, std::int32_t place) {
    m_root = std::make_shared<platform::Sprite>();
    m_root->setName("item" + std::to_string(place));
    // Places count from 1: place 1 stands at CARD_X, place 3 two gaps further right.
    m_root->setPosition(CARD_X + CARD_GAP * (place - 1), CARD_Y);
    grid.addQuiackChild(m_root);
    MySwf& common = BaseWnd::s_commSwf();
    const SwfHelper& swf = SwfHelper::getInstance();
    m_oldPrice = swf.createSprite(common, "spr_gold", OLD_PRICE_X, OLD_PRICE_Y, m_root.get());
    m_txtOldPrice = swf.getTextFieldByName(m_oldPrice, "txtnum");
    m_price = swf.createSprite(common, "spr_gold", OLD_PRICE_X, PRICE_Y, m_root.get());
    m_txtPrice = swf.getTextFieldByName(m_price, "txtnum");
    for (const auto& money : {m_oldPrice, m_price}) {
        money->setTouchable(false);
    }
    // An unseen button over the goods' picture bears the same name as the view button, so a tap on
    // either reads as "btn_view".
    m_btnViewArea =
        swf.createUnvisibleBtn(common, VIEW_AREA_SIZE, VIEW_AREA_SIZE, VIEW_AREA_X, VIEW_AREA_Y, "btn_view", {}, m_root.get());
    m_btnBuy = swf.createBlueBtn(common, GlobalString::BTNNAME_BUY, "btn_buy", BUY_X, BUY_Y, {}, m_root.get());
    // The card stays hidden until fill gives it a row.
    setVisible(false);
}

void MItem::setVisible(bool visible) {
    m_visible = visible;
    m_root->setVisible(visible);
}

// Variants count from 1 and the array from 0. The sprite is made at the first request; without a
// layout the entry comes back with a null root.
MItem::Background& MItem::backgroundOf(std::int32_t variant) {
    Background& background = m_backgrounds[static_cast<std::size_t>(variant - 1)];
    if (!background.root && m_layout) {
        background.root = m_layout->createSprite("spr_market_item" + std::to_string(variant));
        background.root->setTouchable(false);
        background.marks = std::make_shared<ShuQuality>(MARKS_GAP);
        background.marks->setPosition(MARKS_INSET, MARKS_INSET);
        // Index 0 puts the marks beneath everything else in the background.
        background.root->addQuiackChildAt(background.marks, 0);
    }
    return background;
}

MItem::Overlay& MItem::overlayOf(std::int32_t variant) {
    Overlay& parts = m_overlays[static_cast<std::size_t>(variant - 1)];
    // Built already, or no layout to build from: the entry is returned as it is, in the second
    // case with all parts null.
    if (parts.root || !m_layout) {
        return parts;
    }
    // The overlay's symbol goes through getResName, the background's does not.
    const std::string symbol = BaseWnd::getResName("spr_market_itemui" + std::to_string(variant));
    parts.root = m_layout->createSprite(symbol);
    const LayoutParts find(parts.root, "MItem");
    parts.mcquality = find.find<platform::MovieClip>("mcquality");
    // The second quality clip is made in code inside its holder; without the holder it stays null.
    if (const auto holder = find.find<platform::Sprite>("mcquality1")) {
        parts.recQuality = SwfHelper::getInstance().createMovieclip(*m_layout, "mc_storehouse_quality", 0, 0, holder.get());
    }
    parts.txtEquipType = find.find<platform::TextField>("txtEquipType");
    parts.mcequiptype = find.find<platform::MovieClip>("mcequiptype");
    parts.mcflag = find.find<platform::MovieClip>("mcflag");
    parts.icon = addIconTo(find.find<platform::Sprite>("boxicon"));
    parts.txtname = find.find<platform::TextField>("txtname");
    parts.txtinfo = find.find<platform::TextField>("txtinfo");
    parts.txtcount = find.find<platform::TextField>("txtcount");
    parts.imgbuy = find.find<platform::DisplayObject>("imgbuy");
    // fill picks overlay 3 for the rows of TYPE_LIMIT, so that value serves here as the overlay's
    // number. In the other overlays txtvip stays null, and showPrices writes it for limited rows
    // only.
    if (variant == TYPE_LIMIT) {
        parts.txtvip = find.find<platform::TextField>("txtvip");
    }
    if (parts.txtname) {
        parts.txtname->setAutoScale(true);
    }
    if (parts.txtinfo) {
        parts.txtinfo->setAutoSize(platform::TextAutoSize::Vertical);
    }
    // The overlay only shows; its buttons stand above it on the card.
    parts.root->setTouchable(false);
    return parts;
}

void MItem::fill(const std::shared_ptr<ShopVO>& row, std::int32_t position, const BaseWnd::ButtonHandler& handler) {
    // This comes first, so a card left without a row has no handlers either, and a refilled one
    // does not call the old handler beside the new.
    detach();
    m_row = row;
    // No row or no layout hides the card; the background and overlay of the last row stay attached
    // for the next fill.
    if (!row || !m_layout) {
        setVisible(false);
        return;
    }
    setVisible(true);
    const bool discount = row->flag == FLAG_DISCOUNT;
    // Even positions take background 1 and odd ones 2, and a discount adds 2: position 3 with a
    // discount gives 1 + 1 + 2 = 4.
    const std::int32_t background = (position % 2 == 0 ? 1 : 2) + (discount ? 2 : 0);
    // The limited type wins over the discount, so a limited row with a discount has background 3
    // or 4 but overlay 3.
    const std::int32_t overlay = row->type == TYPE_LIMIT ? 3 : discount ? 2 : 1;
    Background& back = backgroundOf(background);
    Overlay& parts = overlayOf(overlay);
    if (m_background != background) {
        // 0 means that none is attached yet. The old background only leaves the card and stays in
        // the array for later rows.
        if (m_background > 0) {
            m_backgrounds[static_cast<std::size_t>(m_background - 1)].root->removeFromParent();
        }
        m_root->addQuiackChildAt(back.root, 0);
        m_background = background;
    }
    if (m_overlay != overlay) {
        if (m_overlay > 0) {
            m_overlays[static_cast<std::size_t>(m_overlay - 1)].root->removeFromParent();
        }
        // The background is at index 0 by now, so index 1 puts the overlay right above it and
        // below the prices and buttons.
        m_root->addQuiackChildAt(parts.root, 1);
        m_overlay = overlay;
    }
    showPrices(*row, parts);
    showGoods(*row, parts, back);
    showBuying(*row, parts);
    // This has to follow showPrices, which makes the view button at the first filling; connected
    // earlier, that button would miss its handler.
    for (const auto& button : {m_btnView, m_btnViewArea, m_btnBuy}) {
        if (button) {
            m_handlers += button->triggered.add(handler);
        }
    }
}

void MItem::showPrices(const ShopVO& row, Overlay& parts) {
    // This button comes from the market layout, not the common one, so it is made here, once a
    // layout is known to exist.
    if (!m_btnView && m_layout) {
        m_btnView = SwfHelper::getInstance().createBtn(*m_layout, "btn_storehouse_view", "btn_view", VIEW_X, VIEW_Y, {},
                                                       m_root.get());
    }
    // An earlier row with an unknown flag may have hidden the badge in this same overlay.
    show(parts.mcflag, true);
    if (row.type == TYPE_LIMIT) {
        setText(parts.txtvip, GlobalString::generateString(GlobalString::VIPLEVEL_LIMIT, row.needVipLevel));
        show(m_oldPrice, false);
        show(parts.imgbuy, false);
        show(parts.mcflag, false);
        // A limited row shows a single price, yet at the lower place.
        m_price->setY(PRICE_Y);
    } else if (row.flag == FLAG_DISCOUNT) {
        // The old price stands at y 270 with the price to pay below it at 300.
        show(m_oldPrice, true);
        m_price->setY(PRICE_Y);
    } else {
        show(m_oldPrice, false);
        // Without an old price the price moves up into its place.
        m_price->setY(OLD_PRICE_Y);
    }
    if (parts.mcflag && parts.mcflag->visible()) {
        // Flags 0 to 3 have a frame; another one, such as 4 or -1, is logged and the badge hidden.
        if (row.flag >= 0 && row.flag < FLAG_FRAMES) {
            stopAt(parts.mcflag, row.flag);
        } else {
            platform::logWarning("MItem: row " + std::to_string(row.id) + " has no badge for flag " + std::to_string(row.flag));
            show(parts.mcflag, false);
        }
    }
    setText(m_txtOldPrice, std::to_string(row.oldprice));
    setText(m_txtPrice, std::to_string(row.price));
}

void MItem::showGoods(const ShopVO& row, Overlay& parts, Background& background) {
    const GoodsFace face = GoodsFace::of(row.item);
    // Quality 3 gives frame 2, and a quality of 0 or less gives frame 0. Quality 6 would give 5,
    // beyond the last frame, so it is logged and shown as frame 0.
    std::int64_t frame = std::max<std::int64_t>(face.quality - 1, 0);
    if (frame >= QUALITY_FRAMES) {
        platform::logWarning("MItem: row " + std::to_string(row.id) + " has the unknown quality " + std::to_string(face.quality));
        frame = 0;
    }
    m_qualityFrame = static_cast<std::int32_t>(frame);
    // The two clips in the overlay and the marks in the background all show the same frame.
    stopAt(parts.mcquality, frame);
    stopAt(parts.recQuality, frame);
    stopMarksAt(background.marks, frame);
    if (parts.txtname) {
        parts.txtname->setText(face.name);
        parts.txtname->setColour(face.colour().value_or(PLAIN_COLOUR));
    }
    const auto item = row.goodsItem();
    // Goods without an item empty the text, or the previous row's would remain.
    setText(parts.txtinfo, item ? item->brief : std::string());
    if (face.equipType) {
        showEquipType(parts, *face.equipType);
    } else {
        show(parts.txtEquipType, false);
        show(parts.mcequiptype, false);
    }
    if (!parts.icon) {
        return;
    }
    // The old picture is cleared, since the icon belongs to the overlay and outlives the row.
    if (!row.hasGoods()) {
        parts.icon->clear();
        return;
    }
    std::string loaderName = face.loaderName;
    // A pilot gets a loader name made from its id, such as "PilotIcon12" for id 12; other goods
    // keep the one from their face.
    if (const auto* pilot = std::get_if<std::shared_ptr<PilotBaseVO>>(&row.item)) {
        loaderName = "PilotIcon" + std::to_string((*pilot)->id);
    }
    parts.icon->setUrl(face.url, loaderName);
}

void MItem::showEquipType(Overlay& parts, std::int32_t type) {
    // Types 0 to 4 are known. Any other is logged and hides both the text and the clip, so no
    // index leaves the array.
    const bool known = type >= 0 && static_cast<std::size_t>(type) < kEquipTypes.size();
    if (!known) {
        platform::logWarning("MItem: no equipment type " + std::to_string(type));
    }
    show(parts.txtEquipType, known);
    show(parts.mcequiptype, known);
    if (known) {
        setText(parts.txtEquipType, *kEquipTypes[static_cast<std::size_t>(type)]);
        // The clip's frames run one ahead of the types: type 0 stops at frame 1.
        stopAt(parts.mcequiptype, type + 1);
    }
}

void MItem::showBuying(const ShopVO& row, Overlay& parts) {
    // The held count is written for every row first; a limited row replaces it below with the
    // purchases left.
    setText(parts.txtcount, GlobalString::generateString(GlobalString::HAVE_COUNT, row.count));
    if (row.type == TYPE_LIMIT) {
        show(m_btnBuy, true);
        // A total limit goes before the daily one: totalTime 10 with buycount 4 leaves 6, while
        // totalTime 0 and dailyTime 3 with buycount 1 leave 2 for the day.
        const std::int64_t left = row.totalTime > 0 ? std::int64_t{row.totalTime} - row.buycount
                                                    : std::int64_t{row.dailyTime} - row.buycount;
        setText(parts.txtcount, GlobalString::generateString(row.totalTime > 0 ? GlobalString::BUY_TOTAL
                                                                               : GlobalString::BUY_DAILY,
                                                             left));
    } else if (row.isVipPack() && row.bBuy) {
        // A VIP pack already bought shows imgbuy in place of the buy button.
        show(m_btnBuy, false);
        show(parts.imgbuy, true);
    } else {
        // Both are set back, because the same card may have shown a bought pack before.
        show(m_btnBuy, true);
        show(parts.imgbuy, false);
    }
}

// Only the connections go; the row and the parts shown stay.
void MItem::detach() {
    m_handlers.disconnectAll();
}

bool MItem::owns(const platform::DisplayObject* button) const {
    // The null check comes first, because m_btnView is null until the first filling and would
    // otherwise match a null argument.
    return button && (button == m_btnView.get() || button == m_btnViewArea.get() || button == m_btnBuy.get());
}

std::shared_ptr<platform::TextField> MItem::text(const char* name) const {
    return std::dynamic_pointer_cast<platform::TextField>(part(name));
}

std::shared_ptr<platform::DisplayObject> MItem::part(const char* name) const {
    // Before the first filling no overlay is attached. Afterwards the search covers the current
    // overlay only, not the card's own prices and buttons.
    if (m_overlay < 1) {
        return nullptr;
    }
    return SwfHelper::getInstance().getChildByName(m_overlays[static_cast<std::size_t>(m_overlay - 1)].root, name);
}

const std::shared_ptr<IconProxy>& MItem::icon() const {
    // The method returns a reference, so the empty pointer is static and still exists after the
    // call.
    static const std::shared_ptr<IconProxy> none;
    return m_overlay < 1 ? none : m_overlays[static_cast<std::size_t>(m_overlay - 1)].icon;
}

std::int32_t MItem::qualityFrame() const {
    // Set by the last showGoods; 0 can mean the lowest quality or an unknown one.
    return m_qualityFrame;
}

} // namespace vexar
