#include "mediators/common/ViewGiftWndMediator.h"

#include "common/ClickVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/vo/GiftItemVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "uis/common/GiftItem.h"
#include "uis/common/ViewEquipParam.h"
#include "uis/common/ViewGiftWnd.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/common/ViewPilotParam.h"
#include "views/TQViewManager.h"

#include <type_traits>
#include <variant>

namespace vexar {

void ViewGiftWndMediator::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
}

void ViewGiftWndMediator::wire(platform::Wiring& wiring) {
    wiring.onViewAdded<ViewGiftWnd>([this](const std::shared_ptr<ViewGiftWnd>& window) { onAdded(window); });
    wiring.onViewRemoved<ViewGiftWnd>([this](const std::shared_ptr<ViewGiftWnd>&) { onRemoved(); });
}

void ViewGiftWndMediator::onAdded(const std::shared_ptr<ViewGiftWnd>& window) {
    m_viewConnections.disconnectAll();
    m_view = window;
    m_viewConnections +=
        window->addSignalListener(BaseWnd::CLICK, [this](const std::any& value) { onClick(value); });
    m_viewConnections += window->addEventListener(
        GiftItem::GIFT_ITEM_CLICK, [this](const platform::Event& event) { onGiftItemClick(event); });
}

void ViewGiftWndMediator::onRemoved() {
    m_viewConnections.disconnectAll();
    m_view.reset();
}

void ViewGiftWndMediator::onClick(const std::any& value) {
    const auto click = ClickVO::of(value);
    if (!click || click->type != BaseWnd::CLICK_CLOSE || !m_view) {
        return;
    }
    const auto window = m_view;
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    m_viewManager->removeView(window, TQViewManager::UI_LAYER, true);
}

void ViewGiftWndMediator::onGiftItemClick(const platform::Event& event) {
    if (const auto* gift = std::any_cast<std::shared_ptr<GiftItemVO>>(&event.data); gift && *gift) {
        preview(**gift);
    }
}

void ViewGiftWndMediator::preview(const GiftItemVO& gift) {
    const std::string& ok = GlobalString::BTNNAME_OK;
    std::visit(
        [this, &ok](const auto& record) {
            using Record = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<Record, std::monostate>) {
                return;
            } else if (!record) {
                return;
            } else if constexpr (std::is_same_v<Record, std::shared_ptr<ItemBaseVO>>) {
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{record, ok});
            } else if constexpr (std::is_same_v<Record, std::shared_ptr<PilotBaseVO>>) {
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWPILOT,
                                       ViewPilotParam{0, std::make_shared<PilotVO>(record.get()), ok});
            } else if constexpr (std::is_same_v<Record, std::shared_ptr<VexarBaseVO>>) {
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWMS,
                                       ViewMSParam{0, ok, std::make_shared<VexarVO>(record.get())});
            } else if constexpr (std::is_same_v<Record, std::shared_ptr<EquipBaseVO>>) {
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWEQUIP,
                                       ViewEquipParam{std::make_shared<EquipVO>(record.get()), ok});
            } else if constexpr (std::is_same_v<Record, std::shared_ptr<CrispVO>>) {
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{record, ok});
            }
        },
        gift.item);
}

} // namespace vexar
