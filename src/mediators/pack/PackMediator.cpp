/*
 * Connects the bag window's signals to their handlers in the constructor and takes the bag model
 * and two config tables by injection. An action click goes to use(), which picks one route from
 * the stack's id or type; talent books and chests pass through a helper that looks up what the
 * route needs and may stop there. Nothing here edits the bag: each route ends in a dispatched
 * event or request, and the window is refilled from the model when UPDATE_PACK comes.
 */
#include "mediators/pack/PackMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/ItemConfig.h"
#include "configs/TalentConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/PackModel.h"
#include "models/vo/ItemVO.h"
#include "models/vo/TalentVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/ItemIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/OpenItemExParam.h"
#include "uis/common/OpenItemParam.h"
#include "uis/common/SellItemParam.h"
#include "uis/common/TalentUpgradeParam.h"
#include "uis/common/ViewItemParam.h"
#include "uis/pack/Item.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <array>
#include <optional>

namespace vexar {
namespace {

struct ChestAndKey {
    std::int32_t chest;
    std::int32_t key;
};

// The chests that need a key, one key per chest.
constexpr std::array<ChestAndKey, 3> CHEST_KEYS{{{3701, 3702}, {3703, 3704}, {3705, 3706}}};

// The member pointer chooses which half of the pair is compared, so one search serves both
// directions: 3702 looked up by key and 3701 looked up by chest both give {3701, 3702}. An id that
// is not on the chosen side gives nullopt, even when it stands on the other one.
std::optional<ChestAndKey> pairWith(std::int32_t id, std::int32_t ChestAndKey::*side) {
    const auto found = std::find_if(CHEST_KEYS.begin(), CHEST_KEYS.end(),
                                    [&](const ChestAndKey& pair) { return pair.*side == id; });
    return found == CHEST_KEYS.end() ? std::nullopt : std::optional<ChestAndKey>(*found);
}

} // namespace

PackMediator::PackMediator() {
    onClick(PackWnd::CLICK_CLOSE, [this] {
        // The city event is not dispatched here but travels inside the load request, next to the
        // name of the group it belongs to. Its payload is a null pointer with its type spelled
        // out, because a bare nullptr would not say that a LoadGroupVO is meant.
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(PackWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(TabPack::CLICK_VIEW, [this](const std::shared_ptr<ItemVO>& stack) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{stack, GlobalString::BTNNAME_OK});
    });
    onClick(TabPack::CLICK_CHANGE, [this](const std::shared_ptr<ItemVO>& stack) { use(stack); });
}

void PackMediator::onInject(platform::Injector& injector) {
    injector.inject(m_packModel);
    injector.inject(m_itemConf);
    injector.inject(m_talentConf);
}

void PackMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_PACK, [this] {
        // The event can come while there is no window; there is nothing to refill then.
        if (!view()) {
            return;
        }
        const auto* items = m_packModel->getPackItem();
        // A null list from the model is shown as an empty bag, so the pointer is not followed
        // without this test.
        view()->setData(items ? *items : PackWnd::Items{});
    });
}

// The window leaves the display for good: its tabs and pages go, and so does the cached window,
// so that the next opening builds a whole one.
void PackMediator::onRemove() {
    // view() is used untested, so this hook relies on the window still being attached when it
    // runs.
    view()->removeAllTabs();
    forgetWindow<PackWnd>();
}

void PackMediator::use(const std::shared_ptr<ItemVO>& stack) {
    // The id is tested before the types, so the ticket takes this route whatever type it has.
    if (stack->id == Item::EXCHANGE_TICKET) {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("arenagroup", platform::DeferredEvent(EnumEventType::SHOW_EXCHANGE));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    } else if (stack->type == PackModel::TYPE_TALENT) {
        upgradeTalent(*stack);
    } else if (stack->type == PackModel::TYPE_VIP_PACK) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_OpenVipItem, stack);
    } else if (stack->type == PackModel::TYPE_BOX) {
        openChest(stack);
    } else {
        // The fallback for every type not named above; the whole stack's count goes along with the
        // stack.
        m_dispatcher->dispatch(EnumEventType::SHOW_SELLITEM, SellItemParam{stack, stack->count});
    }
}

// The book's own level is not checked: the upgrade window shows what the next level needs.
void PackMediator::upgradeTalent(const ItemVO& book) {
    // The book's id is also the talent's id. A book that the talent table does not know does
    // nothing when clicked.
    const auto talent = m_talentConf->getTalentByID(book.id);
    if (!talent) {
        return;
    }
    // No pilot belongs to a book in the bag, so 0 stands in that field, where TabTalentMediator
    // passes the pilot of its click.
    const TalentUpgradeParam upgrade{.pilot = 0,
                                     .talent = m_itemConf->getItemByID(talent->id),
                                     .nextTalent = m_itemConf->getItemByID(talent->nextLvId),
                                     .cost = talent->cost};
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init("pilotgroup", platform::DeferredEvent::of(EnumEventType::SHOW_TALENTUPGRADE, upgrade));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

// A key stands for its chest; a chest that needs a key opens no more than the keys held allow.
void PackMediator::openChest(const std::shared_ptr<ItemVO>& stack) {
    // Starts as the clicked stack and is replaced by the chest's stack if a key was clicked, so
    // that the steps below work on the chest in both cases.
    std::shared_ptr<ItemVO> chest = stack;
    if (const auto pair = pairWith(stack->id, &ChestAndKey::key)) {
        chest = m_packModel->getItemByID(pair->chest);
        // The clicked key has no chest in the bag to open.
        if (!chest) {
            alert(GlobalString::NO_KEYBOX);
            return;
        }
    }
    // This must follow the swap above: it is the number of chests, not of keys, that is limited
    // next.
    std::int32_t count = chest->count;
    // A chest outside CHEST_KEYS skips this block and keeps its full count. With five chests 3701
    // and two keys 3702 the count becomes 2, whichever of the two stacks was clicked.
    if (const auto pair = pairWith(chest->id, &ChestAndKey::chest)) {
        const auto keys = m_packModel->getItemByID(pair->key);
        if (!keys) {
            alert(GlobalString::NO_KEY);
            return;
        }
        count = std::min(count, keys->count);
    }
    // A single chest leaves no amount to choose, so its request goes out at once; one chest 3703
    // with three keys 3704 comes here too. A larger count goes to the open window together with
    // the chest.
    if (count == 1) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_OpenItemEx, OpenItemExParam{chest->id, 1});
    } else {
        m_dispatcher->dispatch(EnumEventType::SHOW_OPENITEM, OpenItemParam{chest, count});
    }
}

// Shows a plain message: only the text is set, with no deferred request behind it.
void PackMediator::alert(const std::string& text) {
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(text);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

} // namespace vexar
