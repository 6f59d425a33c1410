// The event log's one tab: a list bound to the guild model's log, newest first, which shows the
// log's later additions at once.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>

namespace platform {
class List;
class ListCollection;
} // namespace platform

namespace vexar {

class TabGuildEvent : public BaseWnd {
public:
    static constexpr double LIST_X = 40;
    static constexpr double LIST_Y = 96;
    static constexpr double LIST_WIDTH = 880;
    static constexpr double LIST_HEIGHT = 470;
    static constexpr double LINE_GAP = 4;

    TabGuildEvent();

    // Binds the list to the log unless it shows that very log already; no log changes nothing.
    void setData(const std::shared_ptr<platform::ListCollection>& log);
    void dispose() override;

    const platform::List& list() const { return *m_list; }

private:
    std::shared_ptr<platform::List> m_list;
};

} // namespace vexar
