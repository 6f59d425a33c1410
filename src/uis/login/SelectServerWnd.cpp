/*
 * Shows the current zone in a bar and lets the player pick another from a list that opens below
 * it. The constructor finds the parts, builds the list and closes it; setData then supplies the
 * current zone and the rows. A picked row closes the list and becomes the current zone within the
 * window, while the list and start buttons only raise clicks for a listener to act on. setListOpen
 * moves the bar and shows or hides the list together with its background.
 */
#include "uis/login/SelectServerWnd.h"

#include "common/ClickVO.h"
#include "global/GameSession.h"
#include "global/GlobalConfig.h"
#include "login/ZoneVO.h"
#include "platform/ui/List.h"
#include "uis/common/DesignSize.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/login/LoginLayout.h"
#include "uis/login/ServerListRenderer.h"

#include <algorithm>

namespace vexar {
namespace {

// The list area when the layout lacks its background: below the opened bar, as wide as the bar.
constexpr platform::Rect DEFAULT_LIST_AREA{260, SelectServerWnd::BAR_Y_OPEN, 441, 400};

// Needs both the English language and one of the three platform keys; otherwise the symbol name
// comes from getResName.
bool usesEuropeanLayout() {
    const std::string& platformKey = GlobalConfig::g_Platform;
    return GlobalConfig::g_language == "en" &&
           (platformKey == "and_eur" || platformKey == "and_euroff" || platformKey == "ios_eur");
}

} // namespace

SelectServerWnd::SelectServerWnd() {
    _swf = createSwf(LOGIN_LAYOUT);
    const auto layout = _swf->createSprite(layoutSymbol());
    addQuiackChild(layout);
    const LayoutParts parts(layout, "SelectServerWnd");
    m_txtVer = parts.find<platform::TextField>("txtver");
    m_currServer = parts.find<platform::DisplayObject>("currserver");
    m_txtServer = parts.find<platform::TextField>("currserver.txtserver");
    m_listBg = parts.find<platform::DisplayObject>("listbg");
    m_btnStart = SwfHelper::getInstance().configBtnHandler(layout, "btnstart", clickListener());
    if (auto* bar = m_currServer ? m_currServer->asContainer() : nullptr) {
        // The invisible button is a child of the bar, so it moves along when the bar changes its
        // height on the screen.
        m_btnList = SwfHelper::getInstance().createUnvisibleBtn(s_commSwf(), LIST_BUTTON_WIDTH, LIST_BUTTON_HEIGHT, 0,
                                                                0, "btnlist", clickListener(), bar);
    }
    if (m_txtVer && GameSession::windows().stageWidth >= DesignSize::kWideStageWidth) {
        m_txtVer->setX(m_txtVer->x() + DesignSize::kWideShift);
    }
    buildList();
    // Must follow buildList, since setListOpen uses m_list without a null check.
    setListOpen(false);
}

std::string SelectServerWnd::layoutSymbol() {
    return usesEuropeanLayout() ? "spr_selserver_eur" : getResName("spr_selserver");
}

// With the code "12" and the version "1.0.3" the text is "V12 1.0.3"; without a code it is the
// bare version.
std::string SelectServerWnd::versionText() {
    if (GlobalConfig::CLIENTVERCODE.empty()) {
        return GlobalConfig::CLIENTVERSION;
    }
    return "V" + GlobalConfig::CLIENTVERCODE + " " + GlobalConfig::CLIENTVERSION;
}

void SelectServerWnd::buildList() {
    const platform::Rect area = m_listBg ? m_listBg->getBounds(this) : DEFAULT_LIST_AREA;
    const double barHeight = m_currServer ? m_currServer->height() : LIST_BUTTON_HEIGHT;
    const double top = BAR_Y_OPEN + barHeight;
    // The list runs from under the opened bar to the bottom of the area. In the default area,
    // which starts at BAR_Y_OPEN and is 400 high, a bar of 60 leaves 340. The lower bound keeps
    // the height from turning negative when the bar reaches past the area.
    const double height = std::max(area.y + area.height - top, 0.0);
    auto layout = _swf;
    // The row factory captures its own copy of the layout pointer and so does not depend on the
    // window.
    m_list = std::make_shared<platform::List>(juggler(), area.width, height,
                                              [layout] { return std::make_shared<ServerListRenderer>(*layout); });
    m_list->setName("list");
    m_list->setGap(ROW_GAP);
    m_list->setStretchRows(true);
    m_list->setPosition(area.x, top);
    m_list->change.add([this](platform::List&) { onListChange(); });
    addQuiackChild(m_list);
}

void SelectServerWnd::setData(std::shared_ptr<ZoneVO> zone, const std::vector<std::shared_ptr<ZoneVO>>& zones) {
    setCurrZone(std::move(zone));
    m_list->setDataProvider(ServerListRenderer::listOf(zones));
    if (m_txtVer) {
        m_txtVer->setText(versionText());
    }
}

// A null zone is allowed and empties the bar's text.
void SelectServerWnd::setCurrZone(std::shared_ptr<ZoneVO> zone) {
    m_currZone = std::move(zone);
    if (m_txtServer) {
        m_txtServer->setText(m_currZone ? m_currZone->name : std::string());
    }
}

void SelectServerWnd::showServerList() {
    // The open state has no field of its own; it is read from the visibility of the list's
    // background.
    setListOpen(!(m_listBg && m_listBg->visible()));
}

void SelectServerWnd::setListOpen(bool open) {
    if (m_currServer) {
        m_currServer->setY(open ? BAR_Y_OPEN : BAR_Y_CLOSED);
    }
    if (m_listBg) {
        m_listBg->setVisible(open);
    }
    m_list->setVisible(open);
}

void SelectServerWnd::onListChange() {
    const std::int32_t index = m_list->selectedIndex();
    const auto* provider = m_list->dataProvider().get();
    // An index of -1, as set below when the selection is let go, yields no zone, so a change
    // without a selection ends here.
    const auto* zone = provider && index >= 0 ? provider->itemAs<std::shared_ptr<ZoneVO>>(index) : nullptr;
    if (!zone) {
        return;
    }
    // Copied out of the provider first, so the zone no longer depends on the list while the
    // selection is reset.
    const auto picked = *zone;
    // The selection is let go at once, so that the same row can be picked again later.
    m_list->setSelectedIndex(-1);
    setListOpen(false);
    setCurrZone(picked);
}

void SelectServerWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnlist") {
        // The list is not opened here; that happens when showServerList is called.
        dispatchClick(click, CLICK_LIST);
    } else if (click->targetName == "btnstart") {
        dispatchClick(click, CLICK_START);
    }
}

void SelectServerWnd::dispose() {
    // The list lets go of its rows' data before the base class takes the window down. m_list is
    // set, as the constructor builds it in every case.
    m_list->setDataProvider(nullptr);
    BaseWnd::dispose();
}

} // namespace vexar
