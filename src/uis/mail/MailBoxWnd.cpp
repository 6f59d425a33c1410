/*
 * Builds the mail dialog over the city and reports which row was tapped. The constructor sets up
 * the frame, the close button and the list; setData binds the list to the mails once. A selection
 * in the list runs onRowSelected, which sends the index out in a pooled click and then clears the
 * selection.
 */
#include "uis/mail/MailBoxWnd.h"

#include "common/ClickVO.h"
#include "platform/display/Scale9Image.h"
#include "platform/ui/List.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/mail/MailBoxListItemRenderer.h"

namespace vexar {
namespace {

constexpr const char* CITY_LAYOUT = "citylayout";
constexpr double LIST_X = 41;
constexpr double LIST_Y = 62;
constexpr double LIST_WIDTH = 388;
constexpr double LIST_HEIGHT = 450;
constexpr double ROW_GAP = 29;

} // namespace

MailBoxWnd::MailBoxWnd() {
    setPosition(X, Y);
    _swf = createSwf(CITY_LAYOUT);
    const auto background = s_commSwf().createS9Image("s9_dlg_bg");
    background->setSize(482, 565);
    background->setPosition(-6, -6);
    background->setTouchable(false);
    addQuiackChild(background);
    const auto title = s_commSwf().createSprite(getResName("spr_mailbox"));
    title->setTouchable(false);
    addQuiackChild(title);
    const auto close = s_commSwf().createButton("btn_dlg_close");
    close->setName("btnclose");
    close->setPosition(454, 4);
    close->triggered.add(clickListener());
    addQuiackChild(close);
    // The factory holds a plain pointer to the layout that _swf owns, so _swf must outlive the
    // making of rows.
    platform::LayoutLibrary* cityLayout = _swf.get();
    m_list = std::make_shared<platform::List>(juggler(), LIST_WIDTH, LIST_HEIGHT, [cityLayout] {
        return std::make_shared<MailBoxListItemRenderer>(*cityLayout);
    });
    m_list->setPosition(LIST_X, LIST_Y);
    m_list->setGap(ROW_GAP);
    m_list->setStretchRows(true);
    m_list->change.add([this](platform::List&) { onRowSelected(); });
    addQuiackChild(m_list);
}

void MailBoxWnd::setData(const std::shared_ptr<platform::ListCollection>& mails) {
    // After dispose has detached the data, the next call binds again.
    if (!m_list->dataProvider()) {
        m_list->setDataProvider(mails);
    }
}

void MailBoxWnd::dispose() {
    m_list->setDataProvider(nullptr);
    BaseWnd::dispose();
}

// A row tapped: the click carries its index, and the row is free to be tapped again.
void MailBoxWnd::onRowSelected() {
    const std::int32_t index = m_list->selectedIndex();
    // Clearing the selection gives -1, so a change raised by the reset at the end stops here.
    if (index < 0) {
        return;
    }
    // A listener may close the window during the dispatch, and m_list is still needed after it.
    const auto keepAlive = protect();
    auto& pool = ObjectPool::getPool<ClickVO>();
    const std::shared_ptr<ClickVO> click = pool.borrowObject();
    click->setTarget(m_list);
    dispatchClick(click, CLICK_MAIL, index);
    // The click goes back to the pool here, so a listener must not keep it.
    pool.returnObject(click);
    m_list->setSelectedIndex(-1);
}

} // namespace vexar
