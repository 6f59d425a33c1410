/*
 * Shows a log through one list whose lines are made by the renderer factory given in the
 * constructor. setData() binds the list to a log held elsewhere, and dispose() lets go of it
 * again.
 */
#include "uis/guild/TabGuildEvent.h"

#include "platform/display/DisplayObject.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "uis/guild/GuildEventItemRenderer.h"

namespace vexar {

TabGuildEvent::TabGuildEvent() {
    m_list = std::make_shared<platform::List>(juggler(), LIST_WIDTH, LIST_HEIGHT,
                                              [] { return std::make_shared<GuildEventItemRenderer>(); });
    m_list->setName("lstevent");
    m_list->setPosition(LIST_X, LIST_Y);
    m_list->setGap(LINE_GAP);
    m_list->setStretchRows(true);
    m_list->setClipRect(platform::Rect{0, 0, LIST_WIDTH, LIST_HEIGHT});
    addQuiackChild(m_list);
}

void TabGuildEvent::setData(const std::shared_ptr<platform::ListCollection>& log) {
    // Compares pointers, not contents: the same log with new entries needs no second binding.
    if (!log || m_list->dataProvider() == log) {
        return;
    }
    m_list->setDataProvider(log);
}

void TabGuildEvent::dispose() {
    // Unbinds before the base is disposed, as the log can outlive this tab.
    m_list->setDataProvider(nullptr);
    BaseWnd::dispose();
}

} // namespace vexar
