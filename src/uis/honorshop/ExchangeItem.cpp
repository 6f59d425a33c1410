#include "uis/honorshop/ExchangeItem.h"

#include "global/GlobalString.h"
#include "models/vo/HonorShopVO.h"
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

#include <array>
#include <cmath>
#include <initializer_list>

namespace vexar {
namespace {

// Where the card's own controls stand from its background.
constexpr double FRAME_PAIR_DX = -10;
constexpr double FRAME_PAIR_DY = 40;
constexpr double VIEW_AREA_DX = 27;
constexpr double VIEW_AREA_DY = 40;
constexpr double VIEW_BUTTON_DX = 155;
constexpr double VIEW_BUTTON_DY = 108;
constexpr double PRICE_DX = 55;
constexpr double PRICE_DY = 224;
constexpr double CHANGE_DX = 37;
constexpr double CHANGE_DY = 350;
// The text colour of a name whose quality has none.
constexpr std::uint32_t PLAIN_COLOUR = 0xFFFFFF;

const std::array<const std::string*, 5> kEquipTypes = {
    &GlobalString::EQUIP_TYPE_WEAPON, &GlobalString::EQUIP_TYPE_NEARMECHA, &GlobalString::EQUIP_TYPE_FARMECHA,
    &GlobalString::EQUIP_TYPE_POWER, &GlobalString::EQUIP_TYPE_ENERGY};

} // namespace

ExchangeItem::ExchangeItem(platform::Sprite& grid, std::int32_t place) {
    const LayoutParts parts(grid.shared_from_this(), "ExchangeItem");
    const std::string k = std::to_string(place);
    MySwf& common = BaseWnd::s_commSwf();
    const SwfHelper& swf = SwfHelper::getInstance();
    m_spBG = parts.find<platform::Sprite>("bg" + k);
    if (m_spBG) {
        m_shuQuality = std::make_shared<ShuQuality>();
        m_shuQuality->setPosition(FRAME_PAIR_DX, FRAME_PAIR_DY);
        m_spBG->addQuiackChildAt(m_shuQuality, 0);
    }
    m_spIcon = parts.find<platform::Sprite>("equip" + k);
    if (m_spIcon) {
        m_icon = std::make_shared<IconProxy>();
        m_spIcon->addQuiackChild(m_icon);
    }
    const auto frameHolder = parts.find<platform::Sprite>("equipbg" + k);
    if (frameHolder) {
        m_mcFrame = swf.createMovieclip(common, "mc_rec_quality", 0, 0, frameHolder.get());
    }
    m_mcQuality = parts.find<platform::MovieClip>("quality" + k);
    m_txtType = parts.find<platform::TextField>("equiptype" + k);
    m_txtName = parts.find<platform::TextField>("txtname" + k);
    m_txtInfo = parts.find<platform::TextField>("txtinfo" + k);
    m_txtCount = parts.find<platform::TextField>("_txtCount" + k);
    for (const auto& field : {m_txtName, m_txtInfo}) {
        if (field) {
            field->setAutoScale(true);
        }
    }
    const double left = m_spBG ? m_spBG->x() : 0;
    const double top = m_spBG ? m_spBG->y() : 0;
    m_price = swf.createSprite(common, "spr_prestige", wholePixels(left + PRICE_DX), wholePixels(top + PRICE_DY), &grid);
    m_txtPrice = swf.getTextFieldByName(m_price, "txtnum");
    m_btnViewArea = swf.createUnvisibleBtn(common, VIEW_WIDTH, VIEW_HEIGHT, wholePixels(left + VIEW_AREA_DX),
                                           wholePixels(top + VIEW_AREA_DY), "btnview" + k, {}, &grid);
    m_btnView = swf.createBtn(common, "btn_view", "btnview" + k, wholePixels(left + VIEW_BUTTON_DX),
                              wholePixels(top + VIEW_BUTTON_DY), {}, &grid);
    m_btnChange = swf.createBlueBtn(common, GlobalString::BTNNAME_GUILDEXCHANGE, "btnchange" + k,
                                    wholePixels(left + CHANGE_DX), wholePixels(top + CHANGE_DY), {}, &grid);
    for (const auto& picture : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             m_spBG, m_spIcon, frameHolder, m_mcQuality, m_txtType, m_txtName, m_txtInfo, m_txtCount,
             m_price}) {
        if (picture) {
            picture->setTouchable(false);
            m_parts.push_back(picture);
        }
    }
    for (const auto& button : {m_btnViewArea, m_btnView, m_btnChange}) {
        if (button) {
            m_parts.push_back(button);
        }
    }
    setVisible(false);
}

void ExchangeItem::setVisible(bool visible) {
    m_visible = visible;
    for (const auto& object : m_parts) {
        object->setVisible(visible);
    }
}

void ExchangeItem::fill(const HonorShopVO& entry) {
    setVisible(true);
    showGoods(entry);
    setText(m_txtCount, "×" + std::to_string(entry.number));
    setText(m_txtPrice, std::to_string(entry.costHonor));
    setText(m_txtInfo, GlobalString::generateString(entry.hasDailyLimit() ? GlobalString::EXCHANGE_DAILY
                                                                          : GlobalString::EXCHANGE_TOTAL,
                                                    entry.timesLeft()));
}

void ExchangeItem::showGoods(const HonorShopVO& entry) {
    const GoodsFace face = GoodsFace::of(entry.item);
    if (m_txtName) {
        m_txtName->setText(face.name);
        m_txtName->setColour(face.colour().value_or(PLAIN_COLOUR));
    }
    if (m_icon) {
        if (entry.hasGoods()) {
            m_icon->setUrl(face.url, face.loaderName, IconProxy::TOP_LEFT, face.crisp);
        } else {
            m_icon->clear();
        }
    }
    const auto frame = face.qualityFrame();
    if (frame) {
        stopQualities(*frame);
    } else if (entry.hasGoods()) {
        platform::logWarning("ExchangeItem: entry " + std::to_string(entry.id) + " has the unknown quality " +
                             std::to_string(face.quality));
    }
    if (face.equipType) {
        showType(*face.equipType);
    } else if (m_txtType) {
        m_txtType->setVisible(false);
    }
}

void ExchangeItem::stopQualities(std::int32_t frame) {
    stopAt(m_mcFrame, frame);
    stopAt(m_mcQuality, frame);
    stopMarksAt(m_shuQuality, frame);
}

void ExchangeItem::showType(std::int32_t type) {
    if (!m_txtType) {
        return;
    }
    const bool known = type >= 0 && static_cast<std::size_t>(type) < kEquipTypes.size();
    if (!known) {
        platform::logWarning("ExchangeItem: no equipment type " + std::to_string(type));
    }
    m_txtType->setVisible(known);
    m_txtType->setText(known ? *kEquipTypes[static_cast<std::size_t>(type)] : std::string());
}

void ExchangeItem::attach(const BaseWnd::ButtonHandler& handler) {
    detach();
    for (const auto& button : {m_btnViewArea, m_btnView, m_btnChange}) {
        if (button) {
            m_handlers += button->triggered.add(handler);
        }
    }
}

void ExchangeItem::detach() {
    m_handlers.disconnectAll();
}

} // namespace vexar
