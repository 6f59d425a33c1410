/*
 * Builds the four family items once in the constructor and refills them on each setData. An item's
 * choose button is made last, after its needed parts were found, so a null button marks an
 * incomplete item that fillItem and clickHandler both pass over. Whether a family is open depends
 * on its own record and on the one before it in the list.
 */
#include "uis/transcript/TranscriptFamilyWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/vo/BattleFamilyVO.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <string>

namespace vexar {
namespace {

constexpr const char* SELECT_BUTTON = "btnselect";
// The choose button's place from the family picture's origin.
constexpr double SELECT_X = 45;
constexpr double SELECT_Y = 420;
constexpr double LOCKED_ALPHA = 0.5;

} // namespace

TranscriptFamilyWnd::TranscriptFamilyWnd() : TranscriptFrameWnd("spr_transcript_family") {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        buildItem(i);
    }
}

void TranscriptFamilyWnd::buildItem(std::size_t index) {
    const SwfHelper& helper = SwfHelper::getInstance();
    const auto& layout = layoutSprite();
    // The layout counts families from 1, the array from 0: index 0 uses "imgFamily1", "fake1" and
    // "sprLock1".
    const std::string k = std::to_string(index + 1);
    FamilyItem& item = m_items[index];
    item.picture = helper.getChildByName(layout, "imgFamily" + k);
    item.fake = helper.getChildByName(layout, "fake" + k);
    item.lock = helper.getChildByName(layout, "sprLock" + k);
    item.lockText = helper.getTextFieldByName(layout, "sprLock" + k + ".txtInfo");
    item.stars = helper.getChildByName(layout, "sprXin" + k);
    item.currStar = helper.getTextFieldByName(layout, "sprXin" + k + ".txtCurrXin");
    item.totalStar = helper.getTextFieldByName(layout, "sprXin" + k + ".txtTotalXin");
    // These four are used later without a null check, so an item lacking one gets no choose button
    // and is left alone from then on. The text fields are not required and are tested where they
    // are filled.
    if (!item.picture || !item.fake || !item.lock || !item.stars) {
        platform::logWarning("TranscriptFamilyWnd: the layout lacks a part of family " + k);
        return;
    }
    // Exactly one of picture and fake is visible, depending on the audit flag. Lock and stars stay
    // hidden until fillItem knows which of them applies.
    item.picture->setVisible(!GlobalConfig::g_bForAudit);
    item.fake->setVisible(GlobalConfig::g_bForAudit);
    item.lock->setVisible(false);
    item.stars->setVisible(false);
    // The button is placed relative to the picture, so it follows when the layout moves it: a
    // picture at 100, 20 puts it at 145, 440. Its name, "btnselect1" for index 0, is what
    // clickHandler compares.
    item.select = helper.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_SELECT, SELECT_BUTTON + k,
                                       platform::num::toInt32(item.picture->x() + SELECT_X),
                                       platform::num::toInt32(item.picture->y() + SELECT_Y), clickListener(),
                                       layout.get());
}

void TranscriptFamilyWnd::setData(const BattleModel::FamilyList& families) {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // A family missing from the list keeps the look its item had before.
        if (!families[i]) {
            continue;
        }
        const BattleFamilyVO* previous = i > 0 ? families[i - 1].get() : nullptr;
        fillItem(m_items[i], *families[i], previous);
    }
}

// Open: the first family, or one whose own normal stages or the previous family's are all passed.
void TranscriptFamilyWnd::fillItem(FamilyItem& item, const BattleFamilyVO& family, const BattleFamilyVO* previous) {
    if (!item.select) {
        return;
    }
    // For example, family 2 with state 0 is open when family 1 has state 1, and locked when family
    // 1 has state 0 or is missing.
    const bool open = family.id == 0 || family.state == 1 || (previous != nullptr && previous->state == 1);
    const double alpha = open ? 1.0 : LOCKED_ALPHA;
    // Both pictures get the alpha, so it holds for whichever of the two is visible.
    item.picture->setAlpha(alpha);
    item.fake->setAlpha(alpha);
    item.lock->setVisible(!open);
    item.stars->setVisible(open);
    item.select->setVisible(open);
    // The text is set for open families too, where it stays unseen inside the hidden lock.
    if (previous != nullptr && item.lockText) {
        item.lockText->setText(GlobalString::generateString(GlobalString::UNLOCK_FAMILY, previous->name));
    }
    if (item.currStar) {
        item.currStar->setText(std::to_string(family.currStar));
    }
    if (item.totalStar) {
        item.totalStar->setText(std::to_string(family.totalStar));
    }
}

void TranscriptFamilyWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string& name = click->targetName;
    if (name == "btnreturn") {
        dispatchClick(click, CLICK_CLOSE);
        return;
    }
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].select && name == m_items[i].select->name()) {
            // The array index is the family index that listeners receive, counted from 0.
            dispatchClick(click, SELECT, static_cast<std::int32_t>(i));
            return;
        }
    }
}

} // namespace vexar
