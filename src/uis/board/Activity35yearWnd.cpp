#include "uis/board/Activity35yearWnd.h"

#include "models/vo/AnnounceVO.h"
#include "platform/display/TextField.h"
#include "platform/ui/ScrollContainer.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/help/DirectWnd.h"

namespace vexar {
namespace {

constexpr double PANE_X = 322;
constexpr double PANE_Y = 160;
constexpr double PANE_WIDTH = 565;
constexpr double PANE_HEIGHT = 390;
constexpr double BODY_HEIGHT = 34;
constexpr double BODY_SIZE = 20;
constexpr const char* BODY_FONT = "Droid Sans Fallback Regular";
// The system's sans-serif font.
constexpr const char* ROW_FONT = "_sans";
constexpr std::uint32_t WHITE = 0xFFFFFF;

// The index of the frame: above the background, below the close button.
constexpr std::int32_t FRAME_INDEX = 1;

std::shared_ptr<MySwf> vipLayout() {
    return BaseWnd::createSwf(DirectWnd::VIP_LAYOUT);
}

} // namespace

// The window's own layout is made first, for the list's rows are built from it.
Activity35yearWnd::Activity35yearWnd() : m_pages(juggler(), *(_swf = vipLayout()), ROW_FONT) {
    const auto frame = _swf->createSprite("spr_35year");
    frame->setTouchable(false);
    addQuiackChildAt(frame, FRAME_INDEX);
    m_txtTitle = LayoutParts(frame, "Activity35yearWnd").find<platform::TextField>("txtTitle");
    if (m_txtTitle) {
        m_txtTitle->setMarkup(true);
    }
    addQuiackChild(m_pages.list());
    m_pages.tapped.add([this](std::int32_t index) { showIndex(index); });
    m_pane = std::make_shared<platform::ScrollContainer>(juggler(), PANE_WIDTH, PANE_HEIGHT);
    m_pane->setName("body");
    m_pane->setPosition(PANE_X, PANE_Y);
    m_pane->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    addQuiackChild(m_pane);
    m_body = std::make_shared<platform::TextField>(PANE_WIDTH, BODY_HEIGHT, "", BODY_FONT, BODY_SIZE, WHITE);
    m_body->setName("txtinfo");
    m_body->setMarkup(true);
    m_body->setAutoSize(platform::TextAutoSize::Vertical);
}

void Activity35yearWnd::setData(const std::string& title, const std::vector<std::shared_ptr<AnnounceVO>>& pages) {
    if (m_txtTitle) {
        m_txtTitle->setText(title);
    }
    m_pages.setData(pages);
    showByID(FIRST_PAGE_ID);
}

void Activity35yearWnd::showByID(std::int32_t id) {
    const std::int32_t index = m_pages.indexOfId(id);
    showIndex(index < 0 ? 0 : index);
}

// The body field goes back into the pane after its text changes, so the pane measures anew.
void Activity35yearWnd::showIndex(std::int32_t index) {
    const auto page = m_pages.select(index);
    if (!page) {
        return;
    }
    m_body->setText(page->info);
    m_pane->content()->removeChildren();
    m_pane->content()->addChild(m_body);
    m_pane->setVerticalScrollPosition(0);
}

void Activity35yearWnd::dispose() {
    m_pages.dispose();
    CommonBGWnd::dispose();
}

} // namespace vexar
