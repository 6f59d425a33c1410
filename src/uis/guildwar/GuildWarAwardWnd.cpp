/*
 * Builds the one-tab award window and turns the tab's claim event into a window click. The tab's
 * event carries the award id, which goes out with a pooled ClickVO.
 */
#include "uis/guildwar/GuildWarAwardWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "platform/display/DisplayEvent.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/TabClass.h"
#include "uis/guildwar/TabAwardPersonal.h"

namespace vexar {

GuildWarAwardWnd::GuildWarAwardWnd() {
    addTab(GlobalString::BTNNAME_PERSONAL, RecordTab::of<TabAwardPersonal>());
    addEventListener(TabAwardPersonal::CLICK_AWARD_EVENT.name(), [this](const platform::Event& event) {
        const auto* id = event.as(TabAwardPersonal::CLICK_AWARD_EVENT);
        if (id == nullptr) {
            return;
        }
        // Keeps the window alive through the dispatch, since a handler may close it.
        const auto keepAlive = protect();
        auto& pool = ObjectPool::getPool<ClickVO>();
        const std::shared_ptr<ClickVO> click = pool.borrowObject();
        if (const auto* display = platform::DisplayEvent::from(event)) {
            click->setTarget(display->target);
        }
        dispatchClick(click, CLICK_AWARD, *id);
        // The click goes back to the pool here, so handlers must not keep it.
        pool.returnObject(click);
    });
}

void GuildWarAwardWnd::setData(const GuildWarAwardData& data) {
    // Stored before the tab is shown.
    RecordTabs::setData(data);
    navicatTo("0");
}

std::shared_ptr<TabAwardPersonal> GuildWarAwardWnd::personalTab() const {
    return _vecTabs.empty() ? nullptr : std::dynamic_pointer_cast<TabAwardPersonal>(_vecTabs.front());
}

} // namespace vexar
