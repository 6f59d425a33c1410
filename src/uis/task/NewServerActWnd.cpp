/*
 * Shows a list of activities beside the details, reward and award button of the selected one.
 * Nearly everything goes through selected(), which resolves m_selected against the list's
 * collection, so the window keeps no second pointer to the activity. setData attaches the
 * collection and fills the details, setArrGift brings the claimed and reached ids and settles the
 * button, and a tap on another row does both through select. The activity records are shared and
 * carry the window's own marks, bSelect and bFinish, which is why dispose takes the selection mark
 * off again.
 */
#include "uis/task/NewServerActWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/NewServerActVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/task/ActListItemRenderer.h"
#include "uis/task/NewServerActDate.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr double LIST_X = 46;
constexpr double LIST_Y = 120;
constexpr double LIST_WIDTH = 250;
constexpr double LIST_HEIGHT = 440;
constexpr double ROW_GAP = 6;
constexpr double GOLD_X = 350;
constexpr double SILVER_X = 510;
constexpr double CURRENCY_Y = 372;
constexpr double BUTTON_X = 700;
constexpr double BUTTON_Y = 500;

// The ids are signed and the activity's id is not. Negative entries are skipped, since a cast
// would turn -1 into 4294967295 and could match a real id.
bool holds(const std::vector<std::int32_t>& ids, std::uint32_t id) {
    return std::any_of(ids.begin(), ids.end(),
                       [id](std::int32_t held) { return held >= 0 && static_cast<std::uint32_t>(held) == id; });
}

void setText(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
    if (field) {
        field->setText(text);
    }
}

std::shared_ptr<platform::TextField> amountOf(const std::shared_ptr<platform::Sprite>& sprite) {
    return platform::child<platform::TextField>(sprite, "txtnum", "NewServerActWnd");
}

// The awards left and the quota, "7/10", counted as the game counts so that no server value wraps.
std::string quotaText(const NewServerActVO& activity) {
    return platform::num::toString(static_cast<double>(activity.totalNum) - activity.countAwarded) + "/" +
           std::to_string(activity.totalNum);
}

} // namespace

NewServerActWnd::NewServerActWnd() {
    _swf = createSwf(VIP_LAYOUT);
    m_layout = _swf->createSprite(getResName("spr_newserver"));
    addQuiackChild(m_layout);
    const LayoutParts parts(m_layout, "NewServerActWnd");
    m_txtInfo = parts.find<platform::TextField>("txtinfo");
    m_txtTime = parts.find<platform::TextField>("txttime");
    m_txtCount = parts.find<platform::TextField>("txtcount");
    m_txtItemCount = parts.find<platform::TextField>("txtitemcount");
    if (m_txtInfo) {
        m_txtInfo->setMarkup(true);
        m_txtInfo->setAutoScale(true);
    }
    if (m_txtTime) {
        // The text the layout brings serves as the label in front of the date. It has to be read
        // here, before fillDetails first writes the field, or the label would already contain a
        // date.
        m_timePrefix = m_txtTime->text();
    }
    const SwfHelper& helper = SwfHelper::getInstance();
    for (const char* name : {"btnclose", "btnitem"}) {
        helper.configBtnHandler(m_layout, name, clickListener());
    }
    m_icon = std::make_shared<IconProxy>();
    m_icon->setTouchable(false);
    if (const auto holder = parts.find<platform::Sprite>("item")) {
        holder->addQuiackChild(m_icon);
    }
    const auto gold = s_commSwf().createSprite("spr_gold");
    gold->setPosition(GOLD_X, CURRENCY_Y);
    m_txtGold = amountOf(gold);
    addQuiackChild(gold);
    const auto silver = s_commSwf().createSprite("spr_silver");
    silver->setPosition(SILVER_X, CURRENCY_Y);
    m_txtSilver = amountOf(silver);
    addQuiackChild(silver);
    m_btnAward = s_commSwf().createButton("btn_blue");
    // clickHandler recognises the button by this name.
    m_btnAward->setName("btnaward");
    m_btnAward->setPosition(BUTTON_X, BUTTON_Y);
    helper.setCaption(*m_btnAward, GlobalString::BTNNAME_GETAWARD);
    m_btnAward->triggered.add(clickListener());
    addQuiackChild(m_btnAward);
    // A second button stands in for the award button whenever the award cannot be taken. It has no
    // listener and takes no touch, and updateState shows exactly one of the two.
    m_btnDisable = s_commSwf().createButton("btn_disable");
    m_btnDisable->setName("btndisable");
    m_btnDisable->setPosition(BUTTON_X + 10, BUTTON_Y + 3);
    m_btnDisable->setTouchable(false);
    m_btnDisable->setVisible(false);
    addQuiackChild(m_btnDisable);
    platform::LayoutLibrary* layout = _swf.get();
    m_list = std::make_shared<platform::List>(juggler(), LIST_WIDTH, LIST_HEIGHT,
                                              [layout] { return std::make_shared<ActListItemRenderer>(*layout); });
    m_list->setName("list");
    m_list->setPosition(LIST_X, LIST_Y);
    m_list->setGap(ROW_GAP);
    m_list->change.add([this](platform::List& list) {
        // The test against m_selected keeps setData's own setSelectedIndex from playing the sound
        // and running select, and a tap on the row already chosen does nothing.
        if (list.selectedIndex() >= 0 && list.selectedIndex() != m_selected) {
            playSound("button");
            select(list.selectedIndex());
        }
    });
    addQuiackChild(m_list);
}

void NewServerActWnd::setData(const std::shared_ptr<platform::ListCollection>& activities) {
    // A collection is attached only while the list has none; with one in place, the call refreshes
    // the mark and the details of what is already held.
    if (!m_list->dataProvider()) {
        m_list->setDataProvider(activities);
    }
    if (const auto activity = selected()) {
        activity->bSelect = true;
        m_list->setSelectedIndex(m_selected);
        redraw(m_selected);
    }
    fillDetails();
}

// Both id lists replace the former ones whole. They are kept because each later change of
// selection is judged against them again.
void NewServerActWnd::setArrGift(std::vector<std::int32_t> claimed, std::vector<std::int32_t> reached) {
    m_claimed = std::move(claimed);
    m_reached = std::move(reached);
    updateState();
}

// Gives null without a collection, for an index outside it, or when the entry is not an activity;
// callers test for that and then leave the display as it is.
std::shared_ptr<NewServerActVO> NewServerActWnd::selected() const {
    const auto& activities = m_list->dataProvider();
    if (!activities || m_selected < 0 || m_selected >= activities->length()) {
        return nullptr;
    }
    const auto* activity = activities->itemAs<std::shared_ptr<NewServerActVO>>(m_selected);
    return activity ? *activity : nullptr;
}

// The old mark must go before m_selected changes, because selected() and redraw both depend on
// that index. Swapping the steps would leave two rows marked.
void NewServerActWnd::select(std::int32_t index) {
    if (const auto previous = selected()) {
        previous->bSelect = false;
        redraw(m_selected);
    }
    m_selected = index;
    if (const auto chosen = selected()) {
        chosen->bSelect = true;
        redraw(m_selected);
    }
    fillDetails();
    updateState();
}

void NewServerActWnd::redraw(std::int32_t index) {
    if (const auto& activities = m_list->dataProvider(); activities && index >= 0 && index < activities->length()) {
        // bSelect is a plain field that the collection cannot see changing, so it is told which
        // item to refresh.
        activities->updateItemAt(index);
    }
}

void NewServerActWnd::fillDetails() {
    const auto activity = selected();
    if (!activity) {
        return;
    }
    setText(m_txtInfo, activity->info);
    const auto endDate = NewServerActDate::endDate(activity->overTime, GlobalConfig::g_language);
    // An over time that is no date leaves the label alone on display.
    setText(m_txtTime, m_timePrefix + endDate.value_or(std::string()));
    setText(m_txtGold, std::to_string(activity->gold));
    setText(m_txtSilver, std::to_string(activity->silver));
    showReward(*activity);
}

// Only the first award is shown, with its count. The kinds are tried in turn and the first that
// fits sets the icon; a fragment counts only if it names its vexar.
void NewServerActWnd::showReward(const NewServerActVO& activity) {
    const bool any = !activity.awardItem.empty() && activity.awardItem.front();
    m_icon->setVisible(any);
    if (m_txtItemCount) {
        m_txtItemCount->setVisible(any);
    }
    if (!any) {
        m_icon->clear();
        return;
    }
    const GiftItemVO& reward = *activity.awardItem.front();
    setText(m_txtItemCount, "×" + std::to_string(reward.count));
    if (const auto item = reward.itemAs<ItemBaseVO>()) {
        m_icon->setUrl(item->url, "Item" + std::to_string(item->id));
    } else if (const auto pilot = reward.itemAs<PilotBaseVO>()) {
        m_icon->setUrl(pilot->url, "Pilot" + std::to_string(pilot->id));
    } else if (const auto equip = reward.itemAs<EquipBaseVO>()) {
        m_icon->setUrl(equip->url, "Equip" + std::to_string(equip->id));
    } else if (const auto mech = reward.itemAs<VexarBaseVO>()) {
        m_icon->setVexarSmallIcon(*mech);
    } else if (const auto fragment = reward.itemAs<CrispVO>(); fragment && fragment->vexar) {
        m_icon->setVexarSmallIcon(*fragment->vexar, IconProxy::TOP_LEFT, true);
    } else {
        // A reward of no known kind clears the icon, or the previous activity's picture would
        // stand beside the new count.
        m_icon->clear();
    }
}

// Chooses the quota text and which button shows. A claimed award comes first, then an unmet
// condition, then a used-up quota. With a quota of 10 and 3 awarded, a reached and unclaimed
// activity reads "7/10" and offers the award button; with 10 awarded it reads NO_AWARD and the
// disabled button says NO_ENOUGH_AWARD.
void NewServerActWnd::updateState() {
    const auto activity = selected();
    if (!activity) {
        return;
    }
    if (holds(m_reached, activity->id)) {
        // The flag is only ever set here, never taken back, so an activity that arrives already
        // finished stays so even if its id is not in the reached list.
        activity->bFinish = true;
    }
    const bool claimed = holds(m_claimed, activity->id);
    const bool reached = activity->bFinish;
    // Null means the award can be taken; otherwise this points to the caption that tells why not.
    const std::string* disabled = nullptr;
    if (activity->hasQuota()) {
        const bool exhausted = activity->countAwarded >= activity->totalNum;
        setText(m_txtCount, exhausted ? GlobalString::NO_AWARD : quotaText(*activity));
        if (claimed) {
            disabled = &GlobalString::BTNNAME_ALREADYAWARD;
        } else if (reached) {
            disabled = exhausted ? &GlobalString::NO_ENOUGH_AWARD : nullptr;
        } else {
            disabled = &GlobalString::NO_TIAOJIAN;
        }
    } else {
        setText(m_txtCount, GlobalString::NO_LIMIT);
        // Without a quota nothing can run out, so only claimed and unmet remain as reasons.
        disabled = claimed ? &GlobalString::BTNNAME_ALREADYAWARD : reached ? nullptr : &GlobalString::NO_TIAOJIAN;
    }
    m_btnAward->setVisible(disabled == nullptr);
    m_btnDisable->setVisible(disabled != nullptr);
    const SwfHelper& helper = SwfHelper::getInstance();
    if (disabled) {
        helper.setCaption(*m_btnDisable, *disabled);
    } else {
        helper.setCaption(*m_btnAward, GlobalString::BTNNAME_AWARD);
    }
}

void NewServerActWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    // The base class has had the click by now, so closing does not depend on a selection; the
    // award and the reward's details do, since both send the activity along.
    const auto activity = selected();
    if (!activity) {
        return;
    }
    if (click->targetName == "btnaward") {
        dispatchClick(click, CLICK_AWARD, activity);
    } else if (click->targetName == "btnitem" && !activity->awardItem.empty()) {
        dispatchClick(click, CLICK_ITEM, activity);
    }
}

void NewServerActWnd::dispose() {
    // The activity may live on after the window, and a mark left on it would show as a second
    // selected row next time. This must come before the collection is detached, because selected()
    // looks the activity up there.
    if (const auto activity = selected()) {
        activity->bSelect = false;
    }
    m_list->setDataProvider(nullptr);
    BaseWnd::dispose();
}

} // namespace vexar
