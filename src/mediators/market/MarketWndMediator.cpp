#include "mediators/market/MarketWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/ShopConfig.h"
#include "configs/VipitemConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/ShopVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/MarketIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ItemCountParam.h"
#include "uis/common/ViewEquipParam.h"
#include "uis/common/ViewGiftParam.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/common/ViewPilotParam.h"
#include "views/WindowOpener.h"

#include <cmath>

namespace vexar {
namespace {

constexpr std::int32_t TYPE_LIMIT = 3;

} // namespace

MarketWndMediator::MarketWndMediator()
    : m_paidRequests("MarketWndMediator", {EnumProto::U2CHANEL_NMID_BuyItem.name()}) {
    onClick(MarketWnd::CLICK_CLOSE, [this] {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(TabMarket::CLICK_VIEW, [this](const std::shared_ptr<ShopVO>& row) { preview(row); });
    onClick(TabMarket::CLICK_CHANGE, m_paidRequests.guarded([this](const std::shared_ptr<ShopVO>& row) { buy(row); }));
}

void MarketWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_shopConf);
    injector.inject(m_vipitemConf);
    injector.inject(m_selfModel);
    injector.inject(m_pingModel);
    m_paidRequests.listen(injector);
}

void MarketWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_MARKET, [this] {
        if (const auto& window = view()) {
            window->update();
        }
    });
    wiring.on(EnumEventType::UPDATE_MONEY, [this] {
        if (const auto& window = view()) {
            window->setPlayervo(m_selfModel->playerVO);
        }
    });
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](const double&) { countDown(); });
}

// The window leaves the display for good: its tabs and pages go, and so does the cached window,
// so that the next opening builds a whole one.
void MarketWndMediator::onRemove() {
    view()->removeAllTabs();
    if (cachedWindow<MarketWnd>() == view()) {
        forgetWindow<MarketWnd>();
    }
}

void MarketWndMediator::countDown() {
    const auto& window = view();
    if (!window) {
        return;
    }
    if (const auto hours = MarketWnd::hoursLeft(*m_shopConf, m_pingModel->serverTime() * 1000)) {
        window->updateOverTime(*hours);
    }
}

void MarketWndMediator::preview(const std::shared_ptr<ShopVO>& row) {
    if (const auto* mech = std::get_if<std::shared_ptr<VexarBaseVO>>(&row->item); mech && *mech) {
        ViewMSParam request;
        request.setMiddle(ViewMSParam::Action::Ok);
        request.target = std::make_shared<VexarVO>(mech->get());
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWMS, request);
    } else if (const auto* pilot = std::get_if<std::shared_ptr<PilotBaseVO>>(&row->item); pilot && *pilot) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWPILOT,
                               ViewPilotParam{.ms = 0,
                                              .pilot = std::make_shared<PilotVO>(pilot->get()),
                                              .middle = GlobalString::BTNNAME_OK});
    } else if (const auto* equip = std::get_if<std::shared_ptr<EquipBaseVO>>(&row->item); equip && *equip) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWEQUIP,
                               ViewEquipParam{std::make_shared<EquipVO>(equip->get()), GlobalString::BTNNAME_OK});
    } else if (const auto item = row->goodsItem()) {
        if (row->isVipPack()) {
            if (const auto pack = m_vipitemConf->getVipItemByID(item->param)) {
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWGIFT, ViewGiftParam::of(pack, TextKey::GIFT_SHOW));
            }
        } else {
            m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{item, GlobalString::BTNNAME_OK});
        }
    }
}

void MarketWndMediator::buy(const std::shared_ptr<ShopVO>& row) {
    if (row->type != TYPE_LIMIT) {
        m_dispatcher->dispatch(EnumEventType::SHOW_BUYITEM, row);
        return;
    }
    const double now = m_pingModel->serverTime() * 1000;
    // Outside the window, or without one (NaN): every comparison fails.
    if (!(now >= m_shopConf->beginTime && now <= m_shopConf->overTime)) {
        alert(GlobalString::LIMITSHOP_FINISH);
        return;
    }
    const std::int64_t totalLeft = std::int64_t{row->totalTime} - row->buycount;
    const std::int64_t dailyLeft = std::int64_t{row->dailyTime} - row->buycount;
    if (totalLeft <= 0 && dailyLeft <= 0) {
        alert(GlobalString::MAX_BUYED);
        return;
    }
    if (m_selfModel->playerVO && m_selfModel->playerVO->vipLevel < row->needVipLevel) {
        alert(GlobalString::VIP_LOWER);
        return;
    }
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_BuyItem, ItemCountParam{row->id, 1});
}

void MarketWndMediator::alert(const std::string& text) {
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(text);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

} // namespace vexar
