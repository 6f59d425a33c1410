/*
 * Shows two gift blocks side by side, the current VIP step on the left and the next one on the
 * right, with a notice where a step is lacking at either end of the table. The constructor builds
 * both blocks, the notices and the buttons once. Each fill chooses the two steps from the player's
 * level, then fillBlock writes a step into its block or hides the block. The claim button and the
 * taken mark are children of the left block and the top-up button of the right one, so hiding a
 * block hides them too. Presses leave as CLICK_GETAWARD or CLICK_TOPUP.
 */
#include "uis/activity/ActivitySeven.h"

#include "common/ClickVO.h"
#include "enums/EnumGiftType.h"
#include "global/ContentLocation.h"
#include "global/GlobalString.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VipsignVO.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

// fill reads slot.playervo without a null test of its own, so the record must come with a player.
constexpr SlotRecordKind SLOT_RECORD{
    .panel = "ActivitySeven", .record = "VIP gift record", .needsPlayer = true};

constexpr double LEFT_X = 80;
constexpr double RIGHT_X = 500;
constexpr double BLOCK_Y = 190;
// The button's place is relative to its block: in the left block at (80, 190) it comes to (200,
// 460) on the panel.
constexpr std::int32_t BUTTON_X = 120;
constexpr std::int32_t BUTTON_Y = 270;
// A reward's picture fits inside its cell's frame.
constexpr double ICON_BOX = 72;

// The reward's picture: the currencies' own, else its record's.
void showReward(IconProxy& icon, const GiftItemVO& reward) {
    static constexpr std::pair<std::int32_t, const char*> CURRENCIES[] = {
        {EnumGiftType::GOLD, "gold"},       {EnumGiftType::SILVER, "silver"}, {EnumGiftType::ENERGY, "energy"},
        {EnumGiftType::YUELI, "yueli"},     {EnumGiftType::HONOR, "honor"},   {EnumGiftType::EXP, "exp"},
        {EnumGiftType::PRESTIGE, "prestige"},
    };
    // Currencies are told by the reward's type alone and are tried first, so no item record is
    // needed for them.
    for (const auto& [type, name] : CURRENCIES) {
        if (reward.type == type) {
            icon.setUrl(contentLocation(std::string("res/other/") + name + ".png"), name);
            return;
        }
    }
    if (const auto mech = reward.itemAs<VexarBaseVO>()) {
        icon.setVexarSmallIcon(*mech);
    } else if (const auto crisp = reward.itemAs<CrispVO>(); crisp && crisp->vexar) {
        icon.setVexarSmallIcon(*crisp->vexar, IconProxy::TOP_LEFT, true);
    } else if (const auto pilot = reward.itemAs<PilotBaseVO>()) {
        icon.setUrl(contentLocation(pilot->url), "Pilot" + std::to_string(pilot->id));
    } else if (const auto equip = reward.itemAs<EquipBaseVO>()) {
        icon.setUrl(contentLocation(equip->url), "Equip" + std::to_string(equip->id));
    } else if (const auto item = reward.itemAs<ItemBaseVO>()) {
        icon.setUrl(contentLocation(item->url), "Item" + std::to_string(item->id));
    } else {
        // The icons are used again at each fill, so a reward of no known kind must drop the
        // picture left by the previous one.
        icon.clear();
    }
}

template <typename Part> void show(const std::shared_ptr<Part>& part, bool visible) {
    if (part) {
        part->setVisible(visible);
    }
}

} // namespace

// The blocks must be made before the mark and the buttons, which take the blocks' roots as
// parents. The notices are children of the panel itself, at the same places as the blocks, so they
// can show while a block is hidden.
ActivitySeven::ActivitySeven() : FilledActivityPanel(SLOT_RECORD) {
    _swf = createSwf("viplayout");
    const auto frame = _swf->createSprite(getResName("spr_activity_item7"));
    addQuiackChild(frame);
    m_left = makeBlock(LEFT_X, BLOCK_Y);
    m_right = makeBlock(RIGHT_X, BLOCK_Y);
    const SwfHelper& helper = SwfHelper::getInstance();
    m_firstNotice = helper.createSprite(*_swf, getResName("spr_award_vip_first"), static_cast<std::int32_t>(LEFT_X),
                                        static_cast<std::int32_t>(BLOCK_Y), this);
    m_lastNotice = helper.createSprite(*_swf, getResName("spr_award_vip_last"), static_cast<std::int32_t>(RIGHT_X),
                                       static_cast<std::int32_t>(BLOCK_Y), this);
    m_taken = helper.createSprite(*_swf, getResName("img_activity_awarded"), BUTTON_X, BUTTON_Y - 20, m_left.root.get());
    m_btnGetAward = helper.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_GETAWARD, "btngetaward", BUTTON_X,
                                         BUTTON_Y, clickListener(), m_left.root.get());
    m_btnTopup = helper.createPinkBtn(s_commSwf(), GlobalString::BTNNAME_VIEW, "btntopup", BUTTON_X, BUTTON_Y,
                                      clickListener(), m_right.root.get());
}

// Finds the title and the reward cells "spr_item_1" to "spr_item_4" in a new block. A cell missing
// from the layout keeps null parts, which fillBlock and rewardsShown test for.
ActivitySeven::Block ActivitySeven::makeBlock(double x, double y) {
    Block block;
    block.root = _swf->createSprite("spr_award_vip");
    block.root->setPosition(x, y);
    addQuiackChild(block.root);
    block.txtTitle = LayoutParts(block.root, "ActivitySeven").find<platform::TextField>("txtTitle");
    for (std::size_t k = 0; k < CELLS; ++k) {
        const std::string name = "spr_item_" + std::to_string(k + 1);
        Cell& cell = block.cells[k];
        cell.root = LayoutParts(block.root, "ActivitySeven").find<platform::Sprite>(name);
        if (!cell.root) {
            continue;
        }
        const LayoutParts parts(cell.root, "ActivitySeven");
        cell.txtCount = parts.find<platform::TextField>("txtCount");
        cell.icon = std::make_shared<IconProxy>();
        // The picture takes no touches, so it does not catch taps meant for what lies beneath it.
        cell.icon->setTouchable(false);
        cell.icon->fitInto(ICON_BOX, ICON_BOX);
        if (const auto place = parts.find<platform::Sprite>("sprIcon")) {
            place->addQuiackChild(cell.icon);
        }
    }
    return block;
}

// A null step hides the block and returns early, leaving the old title and cells as they were
// under the hidden root.
void ActivitySeven::fillBlock(Block& block, const std::shared_ptr<VipsignVO>& step) {
    show(block.root, step != nullptr);
    if (!step) {
        return;
    }
    if (block.txtTitle) {
        block.txtTitle->setText(GlobalString::generateString(GlobalString::VIP_GIFT_TITLE, step->needVipLv));
    }
    // The conditional yields a temporary vector in either case, and binding it to a const
    // reference keeps it alive to the end of the function. A step without a gift group gives an
    // empty list, which hides all the cells.
    const auto& rewards = step->giftGroup ? step->giftGroup->vecGift : std::vector<std::shared_ptr<GiftItemVO>>{};
    for (std::size_t k = 0; k < CELLS; ++k) {
        Cell& cell = block.cells[k];
        // Cells keep their place in the reward list: a null reward leaves a gap, and rewards past
        // the fourth are not shown.
        const bool shown = k < rewards.size() && rewards[k];
        show(cell.root, shown);
        if (shown && cell.icon) {
            showReward(*cell.icon, *rewards[k]);
            if (cell.txtCount) {
                cell.txtCount->setText("x" + std::to_string(rewards[k]->count));
            }
        }
    }
}

// Both steps are cleared first, as some branches set just one or neither. With steps needing
// levels 1, 2 and 3, level 0 gives the first notice and step 1 on the right, level 2 gives the
// current step and the one after it, and level 3 gives the last step and the last notice.
void ActivitySeven::fill(const Data& slot) {
    const auto& steps = slot.data;
    const std::int32_t vipLevel = slot.playervo->vipLevel;
    m_leftStep.reset();
    m_rightStep.reset();
    bool firstNotice = false;
    bool lastNotice = false;
    // The empty test must come first, since front and back need at least one element. The later
    // branches read both ends without testing them again.
    if (steps.empty() || !steps.front() || !steps.back()) {
        firstNotice = true;
    } else if (vipLevel < steps.front()->needVipLv) {
        firstNotice = true;
        m_rightStep = steps.front();
    } else if (vipLevel >= steps.back()->needVipLv) {
        m_leftStep = steps.back();
        lastNotice = true;
    } else {
        // If the slot has no current step, both blocks are hidden and neither notice shows.
        m_leftStep = slot.currdata;
        // The step after the current one stands at the place its id names.
        if (m_leftStep && m_leftStep->id >= 0 && static_cast<std::size_t>(m_leftStep->id) < steps.size()) {
            m_rightStep = steps[static_cast<std::size_t>(m_leftStep->id)];
        }
    }
    show(m_firstNotice, firstNotice);
    show(m_lastNotice, lastNotice);
    fillBlock(m_left, m_leftStep);
    fillBlock(m_right, m_rightStep);
    // These two follow the player's flag even when the left block is hidden, so the flag of the
    // button or the mark alone does not tell whether it can be seen.
    const bool taken = slot.playervo->bvipSignup;
    show(m_taken, taken);
    show(m_btnGetAward, !taken);
}

// A press changes nothing on the panel here; the claim button gives way to the taken mark at the
// next fill that finds the gift claimed.
void ActivitySeven::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btngetaward") {
        dispatchClick(click, CLICK_GETAWARD);
    } else if (click->targetName == "btntopup") {
        dispatchClick(click, CLICK_TOPUP);
    }
}

bool ActivitySeven::firstNoticeShown() const { return m_firstNotice && m_firstNotice->visible(); }
bool ActivitySeven::lastNoticeShown() const { return m_lastNotice && m_lastNotice->visible(); }
// The block must be tested too: fill can leave the button's own flag on while the left block is
// hidden.
bool ActivitySeven::claimShown() const {
    return m_btnGetAward && m_btnGetAward->visible() && m_left.root && m_left.root->visible();
}
bool ActivitySeven::takenShown() const { return m_taken && m_taken->visible() && m_left.root && m_left.root->visible(); }
// fill never switches this button itself, so it shows whenever the right block does.
bool ActivitySeven::topupShown() const { return m_btnTopup && m_right.root && m_right.root->visible(); }

std::size_t ActivitySeven::rewardsShown(bool left) const {
    const Block& block = left ? m_left : m_right;
    std::size_t count = 0;
    for (const auto& cell : block.cells) {
        count += cell.root && cell.root->visible() ? 1 : 0;
    }
    // A hidden block's cells keep their flags from an earlier fill, so their count is dropped and
    // 0 returned.
    return block.root && block.root->visible() ? count : 0;
}

void ActivitySeven::destroyPanel() {}

} // namespace vexar
