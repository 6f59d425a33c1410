/*
 * Runs the guild shop tab: it fills the page from the shop config, sends exchanges and opens
 * previews. The view gets a function for the own records, not a copy, so that it can ask for them
 * whenever it draws. Exchanges pass through the gate, previews do not, and both handlers drop a
 * null entry before exchange or preview takes it by reference.
 */
#include "mediators/guild/TabShopMediator.h"

#include "configs/GuildShopConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/GuildModel.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/HonorShopBaseVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/honorshop.pb.h"
#include "services/SocketService.h"
#include "services/ids/HonorShopIds.h"
#include "uis/common/ViewEquipParam.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/common/ViewPilotParam.h"

namespace vexar {

TabShopMediator::TabShopMediator()
    : m_gate("TabShopMediator", {EnumProto::U2CHANEL_NMID_BuyGuildShopItem.name()}) {
    // The gate wraps the handler here but learns of answers only through the listening set up in
    // onInject.
    onClick(TabShop::CLICK_EXCHANGE, m_gate.guarded([this](const std::shared_ptr<HonorShopBaseVO>& entry) {
        if (entry) {
            exchange(*entry);
        }
    }));
    onClick(TabShop::CLICK_VIEW, [this](const std::shared_ptr<HonorShopBaseVO>& entry) {
        if (entry) {
            preview(*entry);
        }
    });
}

void TabShopMediator::onInject(platform::Injector& injector) {
    injector.inject(m_guildModel);
    injector.inject(m_guildShopConfig);
    injector.inject(m_socketServ);
    m_gate.listen(injector);
}

void TabShopMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_GUILD_SHOP, [this] {
        if (view()) {
            // The entries come from the config; the update event itself brings no data and only
            // says when to build the page.
            view()->setData(TabShop::Entries(m_guildShopConfig->vecShop));
        }
    });
}

// NOTE: the records are read from the model at every page, not kept from this moment: the member
// list replaces the own record after the tab was added.
void TabShopMediator::onRegister() {
    // The lambda holds its own shared pointer to the model and not this mediator, so the view may
    // keep calling it without depending on the mediator's lifetime.
    const std::shared_ptr<GuildModel> model = m_guildModel;
    view()->setSelfInfo([model] {
        return TabShop::ShopRecords{model->build(GuildModel::SHOP), model->selfInfo(), model->selfGuildInfo()};
    });
}

void TabShopMediator::exchange(const HonorShopBaseVO& entry) {
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    // NOTE: the tab sends the exchange itself; the request's event is raised only so that the gate
    // holds the buttons until the answer, and no command runs on it.
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_BuyGuildShopItem);
    protocol::U2Channel_BuyHonorShopItem message;
    message.set_nitemid(entry.id);
    // One tap exchanges one piece; the tab offers no way to pass another number.
    message.set_nnum(1);
    m_socketServ->send(EnumProto::U2CHANEL_NMID_BuyGuildShopItem, message);
}

void TabShopMediator::preview(const HonorShopBaseVO& entry) {
    const std::string caption = GlobalString::BTNNAME_OK;
    // The entry's item is a variant, so at most one of these branches matches, and an entry
    // holding some other alternative opens nothing.
    if (const auto* item = std::get_if<std::shared_ptr<ItemBaseVO>>(&entry.item)) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{*item, caption, ViewItemParam::Action::Close});
    } else if (const auto* pilot = std::get_if<std::shared_ptr<PilotBaseVO>>(&entry.item)) {
        ViewPilotParam request;
        // The shop entry holds only the pilot's base record, while the viewer takes a PilotVO, so
        // a new one is built around it for the preview. Mechs and equipment below are wrapped the
        // same way.
        request.pilot = std::make_shared<PilotVO>(pilot->get());
        request.middle = caption;
        request.middleAction = ViewPilotParam::Action::None;
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWPILOT, request);
    } else if (const auto* mech = std::get_if<std::shared_ptr<VexarBaseVO>>(&entry.item)) {
        ViewMSParam request;
        request.target = std::make_shared<VexarVO>(mech->get());
        // No caption is passed for a mech, unlike the other previews: the action alone sets up the
        // middle button.
        request.setMiddle(ViewMSParam::Action::Ok);
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWMS, request);
    } else if (const auto* equip = std::get_if<std::shared_ptr<EquipBaseVO>>(&entry.item)) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWEQUIP,
                               ViewEquipParam{std::make_shared<EquipVO>(equip->get()), caption, ViewEquipParam::Middle::Close});
    } else if (const auto* crisp = std::get_if<std::shared_ptr<CrispVO>>(&entry.item)) {
        // A CrispVO uses the item viewer as it is, with no wrapping.
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{*crisp, caption, ViewItemParam::Action::Close});
    }
}

} // namespace vexar
