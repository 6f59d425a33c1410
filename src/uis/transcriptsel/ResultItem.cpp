/*
 * Draws one round's figures at once and its rewards later. The constructor leaves the row
 * transparent, setData() fills the texts, and showRewards() is called separately when the rewards
 * should appear. Reward slots are created on demand by slotAt() and afterwards only detached and
 * attached again, so a slot's index and position never change.
 */
#include "uis/transcriptsel/ResultItem.h"

#include "global/GlobalString.h"
#include "platform/display/Button.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/layout/LayoutLibrary.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/transcriptsel/AwardPicture.h"

#include <string>

namespace vexar {
namespace {

constexpr double kRewardX = 228;
constexpr double kRewardY = 62;
constexpr double kRewardStep = 99;
constexpr std::int32_t kRewardButtonSize = 100;

} // namespace

ResultItem::ResultItem(platform::LayoutLibrary& transcriptLayout) {
    const auto background = transcriptLayout.createS9Image("s9_trascript_bg1");
    background->setSize(WIDTH, HEIGHT);
    background->setTouchable(false);
    addQuiackChild(background);
    const auto row = transcriptLayout.createSprite(BaseWnd::getResName("spr_autofight_result_item"));
    addQuiackChild(row);
    const LayoutParts parts(row, "ResultItem");
    m_txtTitle = parts.find<platform::TextField>("_txtTitle");
    m_txtYueli = parts.find<platform::TextField>("_txtYueli");
    m_txtExp = parts.find<platform::TextField>("_txtExp");
    m_txtSilver = parts.find<platform::TextField>("_txtSilver");
    for (std::size_t i = 1; i <= NAMED_REWARDS; ++i) {
        auto name = parts.find<platform::TextField>("txtname" + std::to_string(i));
        // Blanked so that no text from the layout shows before showRewards() runs.
        setText(name, "");
        m_names.push_back(std::move(name));
    }
    setAlpha(0);
}

void ResultItem::setData(std::shared_ptr<AutoBattleAwardVO> award) {
    m_award = std::move(award);
    if (!m_award) {
        return;
    }
    // The count is zero-based, so a record with count 0 is titled as round 1.
    setText(m_txtTitle, GlobalString::generateString(GlobalString::BATTLE_ROUND, m_award->count + 1));
    setText(m_txtYueli, std::to_string(m_award->yueli));
    setText(m_txtExp, std::to_string(m_award->exp));
    setText(m_txtSilver, std::to_string(m_award->silver));
}

// Adds slots until the index exists. Slot 0 sits at x 228, slot 1 at 327 and slot 2 at 426. The
// returned reference lasts only until the next growth, since push_back may move the vector's
// elements.
ResultItem::RewardSlot& ResultItem::slotAt(std::size_t index) {
    while (m_slots.size() <= index) {
        const std::size_t made = m_slots.size();
        RewardSlot slot;
        slot.icon = std::make_shared<IconProxy>();
        slot.icon->setTouchable(false);
        slot.icon->setPosition(kRewardX + kRewardStep * static_cast<double>(made), kRewardY);
        slot.button = SwfHelper::getInstance().createUnvisibleBtn(
            BaseWnd::s_commSwf(), kRewardButtonSize, kRewardButtonSize,
            static_cast<std::int32_t>(kRewardX + kRewardStep * static_cast<double>(made)),
            static_cast<std::int32_t>(kRewardY), "reward" + std::to_string(made + 1),
            [this, made](platform::Button&) { onRewardTapped(made); });
        m_slots.push_back(std::move(slot));
    }
    return m_slots[index];
}

void ResultItem::showRewards() {
    // Every slot is detached first, so a shorter reward list leaves no icon or live button from a
    // longer one.
    for (RewardSlot& slot : m_slots) {
        slot.icon->clear();
        slot.icon->removeFromParent();
        slot.button->removeFromParent();
    }
    for (const auto& name : m_names) {
        setText(name, "");
    }
    if (!m_award) {
        return;
    }
    for (std::size_t i = 0; i < m_award->itemArr.size(); ++i) {
        const AwardPicture picture = AwardPicture::of(m_award->itemArr[i]);
        RewardSlot& slot = slotAt(i);
        // The button goes in after the icon and so lies above it.
        addQuiackChild(slot.icon);
        addQuiackChild(slot.button);
        picture.showIn(*slot.icon);
        // Only the first four rewards have a name field. A fifth still gets its icon, at x 624,
        // and its button.
        if (i < m_names.size()) {
            setText(m_names[i], picture.name);
        }
    }
}

std::vector<std::shared_ptr<platform::Button>> ResultItem::rewardButtons() const {
    std::vector<std::shared_ptr<platform::Button>> shown;
    for (const RewardSlot& slot : m_slots) {
        // Slots outlive their use, so the parent tells which ones are currently shown.
        if (slot.button->parent() == this) {
            shown.push_back(slot.button);
        }
    }
    return shown;
}

void ResultItem::onRewardTapped(std::size_t index) {
    // The button's index is fixed while the award can be replaced by one with fewer rewards, hence
    // the bounds check.
    if (m_award && index < m_award->itemArr.size()) {
        // A listener may remove this row from the list, so a reference is held until the dispatch
        // returns. This needs the row to be owned by a shared_ptr.
        const auto keepAlive = std::static_pointer_cast<ResultItem>(shared_from_this());
        itemClick.dispatch(m_award->itemArr[index]);
    }
}

} // namespace vexar
