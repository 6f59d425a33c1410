/*
 * Builds a pilot's card from the layout once and lets setData fill it. The icons are made whether
 * or not the layout has a place for them, so they are used without a null test, while text fields
 * and buttons are tested. showTalent handles filled and empty slots alike, so a card can be given
 * another pilot.
 */
#include "uis/pilotstrong/Pilot.h"

#include "models/vo/PilotVO.h"
#include "models/vo/TalentVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/TextField.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <string>

namespace vexar::pilotstrong {
namespace {

constexpr double kTalentIconScale = 0.74;
constexpr std::int32_t kTalentButtonSize = 80;

} // namespace

Pilot::Pilot(MySwf& layout, const ButtonHandler& onTalent) {
    const auto card = layout.createSprite(BaseWnd::getResName("spr_pilot"));
    addQuiackChild(card);
    const SwfHelper& helper = SwfHelper::getInstance();
    m_txtFight = helper.getTextFieldByName(card, "txtfight");
    m_txtShoot = helper.getTextFieldByName(card, "txtshoot");
    m_txtAgile = helper.getTextFieldByName(card, "txtagile");
    // Created before the holder is looked up: without a holder the portrait is not displayed, but
    // setData can still load into it.
    m_portrait = std::make_shared<IconProxy>();
    if (const auto holder = platform::child<platform::DisplayObjectContainer>(card, "pilot", "Pilot")) {
        holder->addQuiackChild(m_portrait);
    }
    for (std::size_t k = 0; k < TALENT_SLOTS; ++k) {
        const std::string number = std::to_string(k + 1);
        TalentSlot& slot = m_talents[k];
        slot.txtName = helper.getTextFieldByName(card, "txttalent" + number);
        slot.icon = std::make_shared<IconProxy>();
        slot.icon->setScaleX(kTalentIconScale);
        slot.icon->setScaleY(kTalentIconScale);
        const auto holder =
            platform::child<platform::DisplayObjectContainer>(card, "talent" + number, "Pilot");
        if (holder) {
            holder->addQuiackChild(slot.icon);
            // The button takes the holder's position with the fraction cut off, so 12.7 becomes
            // 12. Its name ends in the slot's number from 1, which lets the receiver of the tap
            // work out the talent's index.
            slot.button = helper.createUnvisibleBtn(BaseWnd::s_commSwf(), kTalentButtonSize,
                                                    kTalentButtonSize, static_cast<std::int32_t>(holder->x()),
                                                    static_cast<std::int32_t>(holder->y()),
                                                    "btntalent" + number, onTalent, this);
        }
    }
}

// A null pilot is stored, but the card goes on displaying what it had.
void Pilot::setData(const std::shared_ptr<PilotVO>& pilot) {
    m_pilot = pilot;
    if (!pilot) {
        return;
    }
    if (m_txtFight) {
        m_txtFight->setText(std::to_string(pilot->getFight()));
    }
    if (m_txtShoot) {
        m_txtShoot->setText(std::to_string(pilot->getShot()));
    }
    if (m_txtAgile) {
        m_txtAgile->setText(std::to_string(pilot->getAgile()));
    }
    m_portrait->setUrl(pilot->url, "PilotIcon" + std::to_string(pilot->id));
    for (std::size_t k = 0; k < TALENT_SLOTS; ++k) {
        // The whole row of slots is visited, not just the pilot's talents. With two talents, the
        // last two slots get null and are emptied.
        showTalent(m_talents[k], k < pilot->vecTalent.size() ? pilot->vecTalent[k] : nullptr);
    }
}

// Text, icon and button follow the same flag, so an empty slot has no button that could still be
// tapped.
void Pilot::showTalent(TalentSlot& slot, const std::shared_ptr<TalentVO>& talent) {
    const bool shown = talent != nullptr;
    if (slot.txtName) {
        slot.txtName->setText(shown ? talent->nameNolv : std::string());
        slot.txtName->setVisible(shown);
    }
    slot.icon->setVisible(shown);
    if (slot.button) {
        slot.button->setVisible(shown);
    }
    if (shown) {
        slot.icon->setUrl(talent->url, "TalentIcon" + std::to_string(talent->id));
    } else {
        // Clears the old picture as well as hiding it, so that it does not reappear when the slot
        // is shown again.
        slot.icon->clear();
    }
}

} // namespace vexar::pilotstrong
