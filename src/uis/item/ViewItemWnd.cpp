#include "uis/item/ViewItemWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

// Western texts put a space between a label and the word after it; Chinese texts run on.
std::string labelled(const std::string& label, const std::string& word) {
    const bool chinese = GlobalConfig::g_language == "cn_s" || GlobalConfig::g_language == "cn_t";
    return word.empty() || chinese ? label + word : label + " " + word;
}

} // namespace

ViewItemWnd::ViewItemWnd() {
    m_dialog = s_commSwf().createSprite("spr_item_dlg");
    addQuiackChild(m_dialog);
    const SwfHelper& swf = SwfHelper::getInstance();
    m_txtName = swf.getTextFieldByName(m_dialog, "txtname");
    m_txtInfo = swf.getTextFieldByName(m_dialog, "txtinfo", false);
    m_icon = std::make_shared<IconProxy>();
    if (const auto holder = platform::child<platform::Sprite>(m_dialog, "icon", "ViewItemWnd")) {
        holder->addQuiackChild(m_icon);
    }
    swf.configBtnHandler(m_dialog, "btnclose", clickListener());
    m_btn = swf.configBtnHandler(m_dialog, "btn", clickListener());
}

void ViewItemWnd::setData(const ViewItemParam& request) {
    const bool shown = std::visit(
        [this](const auto& record) {
            if (record) {
                if constexpr (std::is_same_v<std::decay_t<decltype(record)>, std::shared_ptr<CrispVO>>) {
                    showFragment(*record);
                } else {
                    showItem(*record);
                }
            }
            return record != nullptr;
        },
        request.item);
    if (!shown) {
        return;
    }
    m_data = request;
    if (m_data.btnmiddle.empty()) {
        m_data.btnmiddle = GlobalString::BTNNAME_OK;
    }
    if (m_btn) {
        SwfHelper::getInstance().setCaption(*m_btn, m_data.btnmiddle);
    }
}

void ViewItemWnd::showItem(const ItemBaseVO& item) {
    setText(m_txtName, item.name);
    setText(m_txtInfo, item.tips);
    m_icon->setUrl(item.url, "Item" + std::to_string(item.id));
}

void ViewItemWnd::showFragment(const CrispVO& fragment) {
    setText(m_txtName, fragment.name);
    const std::string mech = fragment.vexar ? fragment.vexar->name : std::string();
    setText(m_txtInfo, labelled(GlobalString::FOR_SYNTHESIS, mech));
    if (fragment.vexar) {
        m_icon->setVexarSmallIcon(*fragment.vexar, IconProxy::TOP_LEFT, true);
    } else {
        m_icon->clear();
    }
}

void ViewItemWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btn") {
        dispatchClick(click, OK, m_data);
    }
}

} // namespace vexar
