/*
 * Handles the two kinds of tap in the gift viewer. The close button is bound once in the
 * constructor, while entry taps are listened for from onRegister on, when there is a view to
 * attach to. A tapped entry goes to preview, which chooses the event by the type of the record
 * inside the gift.
 */
#include "mediators/common/ViewGiftWndMediator.h"

#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/vo/GiftItemVO.h"
#include "platform/events/EventDispatcher.h"
#include "uis/common/GiftItem.h"
#include "uis/common/ViewEquipParam.h"
#include "uis/common/ViewGiftWnd.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/common/ViewPilotParam.h"

#include <type_traits>
#include <variant>

namespace vexar {

ViewGiftWndMediator::ViewGiftWndMediator() {
    onClick(ViewGiftWnd::CLICK_CLOSE, [this] {
        m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        closeView({.keepHidden = true});
    });
}

void ViewGiftWndMediator::onRegister() {
    // The listener captures this, so its connection is kept with those of the view instead of
    // being left on its own.
    viewConnections() +=
        view()->addEventListener(GiftItem::GIFT_ITEM_CLICK, [this](const platform::Event& event) {
            // Two levels are tested before the double dereference: the result of the conversion
            // and the pointer it refers to.
            if (const auto* gift = event.as(GiftItem::GIFT_ITEM_CLICK); gift && *gift) {
                preview(**gift);
            }
        });
}

void ViewGiftWndMediator::preview(const GiftItemVO& gift) {
    const std::string& ok = GlobalString::BTNNAME_OK;
    std::visit(
        [this, &ok](const auto& record) {
            using Record = std::decay_t<decltype(record)>;
            // The alternative without a record needs a branch of its own ahead of the null test,
            // because a monostate cannot be negated and the next condition would not compile for
            // it.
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
                // The button text is the second field here but the last one in the other three
                // parameter types, so the initialisers cannot be copied from branch to branch. The
                // mech, equipment and item branches match those of previewBattleAward.
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWMS,
                                       ViewMSParam{0, ok, std::make_shared<VexarVO>(record.get())});
            } else if constexpr (std::is_same_v<Record, std::shared_ptr<EquipBaseVO>>) {
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWEQUIP,
                                       ViewEquipParam{std::make_shared<EquipVO>(record.get()), ok});
            } else if constexpr (std::is_same_v<Record, std::shared_ptr<CrispVO>>) {
                // There is no final else: an alternative that is not named in this chain compiles
                // and opens nothing.
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{record, ok});
            }
        },
        gift.item);
}

} // namespace vexar
