/*
 * Shows one mech's skill in a dialog and hands the mech on when the main button is tapped. setData
 * keeps the mech and fills whichever parts the constructor found, with one active flag steering
 * the state label, the notice and the button caption together. clickHandler sends the mech last
 * given to setData.
 */
#include "uis/rurud/ViewSkillWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/SkillLevelVO.h"
#include "models/vo/VexarVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/TextField.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {

ViewSkillWnd::ViewSkillWnd() {
    m_frame = s_commSwf().createSprite(getResName("spr_skill_dlg"));
    addQuiackChild(m_frame);
    const SwfHelper& swf = SwfHelper::getInstance();
    m_txtName = swf.getTextFieldByName(m_frame, "txtname");
    m_txtLevel = swf.getTextFieldByName(m_frame, "txtlevel");
    m_txtInfo = swf.getTextFieldByName(m_frame, "txtinfo", false);
    if (m_txtInfo) {
        // Lets the height follow the text, which the alignment choice in setData measures.
        m_txtInfo->setAutoSize(platform::TextAutoSize::Vertical);
    }
    m_txtCannot = swf.getChildByName(m_frame, "txtCannot");
    if (const auto holder = platform::child<platform::Sprite>(m_frame, "icon", "ViewSkillWnd")) {
        m_icon = std::make_shared<IconProxy>();
        holder->addQuiackChild(m_icon);
    }
    swf.configBtnHandler(m_frame, "btnclose", clickListener());
    m_btn = swf.configBtnHandler(m_frame, "btn", clickListener());
}

void ViewSkillWnd::setData(const std::shared_ptr<VexarVO>& mech) {
    // Stored before the check, so a mech without a skill is still the one OK sends, while null
    // makes the button send nothing.
    m_mech = mech;
    if (!mech || !mech->skill) {
        return;
    }
    const SkillBaseVO& skill = *mech->skill;
    const bool active = mech->plusLv > 0;
    if (m_txtName) {
        m_txtName->setText(skill.name);
    }
    if (m_txtLevel) {
        m_txtLevel->setText(active ? GlobalString::ACTIVED : GlobalString::NOT_ACTIVE);
    }
    if (m_txtCannot) {
        m_txtCannot->setVisible(!active);
    }
    if (m_btn) {
        SwfHelper::getInstance().setCaption(*m_btn, active ? GlobalString::BTNNAME_OK : GlobalString::BTNNAME_ADVANCED);
    }
    if (m_txtInfo) {
        m_txtInfo->setText(skill.levelVec.empty() ? std::string() : skill.levelVec.front().info);
        // Must follow setText, since it measures the new text: a height of 40 is still centred, 41
        // is left-aligned.
        m_txtInfo->setHAlign(m_txtInfo->height() > CENTRED_HEIGHT ? platform::HAlign::Left : platform::HAlign::Center);
    }
    if (m_icon) {
        m_icon->setUrl(skill.url, "SkillIcon" + std::to_string(skill.id));
    }
}

void ViewSkillWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btn" && m_mech) {
        dispatchClick(click, OK, m_mech);
    }
}

} // namespace vexar
