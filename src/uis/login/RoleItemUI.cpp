/*
 * Fills one row from a role and reports taps on it. The constructor finds the parts, lays the head
 * picture and then the tap button over the layout, switches both marks off and writes the role's
 * data through fill(). A tap only sends the role upwards; the row does not select itself, its
 * owner calls bSelect and showLast.
 */
#include "uis/login/RoleItemUI.h"

#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "login/RoleVO.h"
#include "uis/common/BlankButton.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"

#include <string>

namespace vexar {
namespace {

// The head picture's place in the row.
constexpr double HEAD_X = 14;
constexpr double HEAD_Y = 10;

// Western texts put a space between a label and the word after it; Chinese texts run on.
std::string labelled(const std::string& label, const std::string& word) {
    const bool chinese = GlobalConfig::g_language == "cn_s" || GlobalConfig::g_language == "cn_t";
    // With the label "Zone" and the word "Mars" this gives "Zone Mars", in Chinese "ZoneMars"; an
    // empty word adds no trailing space.
    return word.empty() || chinese ? label + word : label + " " + word;
}

} // namespace

// A null role is replaced by a default RoleVO, so m_role is never null and fill() reads it
// unchecked.
RoleItemUI::RoleItemUI(std::shared_ptr<RoleVO> role)
    : m_role(role ? std::move(role) : std::make_shared<RoleVO>()), m_head(std::make_shared<IconProxy>()),
      m_btnItem(std::make_shared<BlankButton>(WIDTH, HEIGHT)) {
    const auto layout = s_commSwf().createSprite(getResName("spr_roles_item"));
    addQuiackChild(layout);
    const LayoutParts parts(layout, "RoleItemUI");
    m_bgSelect = parts.find<platform::DisplayObject>("bgSelect");
    m_imgLast = parts.find<platform::DisplayObject>("imgLast");
    m_txtName = parts.find<platform::TextField>("txtName");
    m_txtLevel = parts.find<platform::TextField>("txtLevel");
    m_txtServerName = parts.find<platform::TextField>("txtServerName");
    m_head->setPosition(HEAD_X, HEAD_Y);
    addQuiackChild(m_head);
    m_btnItem->setName("btnitem");
    m_btnItem->triggered.add(
        [this](platform::Button&) { dispatchEventWith(ROLE_ITEM_CLICK.name(), true, m_role); });
    // Added last so that it covers the picture and the texts and takes the taps for the whole row.
    addQuiackChild(m_btnItem);
    bSelect(false);
    showLast(false);
    fill();
}

void RoleItemUI::fill() {
    if (m_txtName) {
        m_txtName->setText(m_role->strname);
    }
    if (m_txtLevel) {
        m_txtLevel->setText(std::to_string(m_role->nlevel));
    }
    if (m_txtServerName) {
        m_txtServerName->setText(labelled(GlobalString::YUAN, m_role->servername));
    }
    // A head that is no pilot has no picture to show.
    if (!m_role->iconurl.empty()) {
        m_head->setUrl(m_role->iconurl, "PilotIcon" + std::to_string(m_role->nheadid));
    }
}

// The flag is kept even if the layout has no highlight, so bSelect() still answers correctly.
void RoleItemUI::bSelect(bool selected) {
    m_bSelect = selected;
    if (m_bgSelect) {
        m_bgSelect->setVisible(selected);
    }
}

void RoleItemUI::showLast(bool shown) {
    if (m_imgLast) {
        m_imgLast->setVisible(shown);
    }
}

} // namespace vexar
