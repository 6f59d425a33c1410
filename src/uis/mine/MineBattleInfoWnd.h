// The mine robbery log: the player's mine events, newest first, in a list bound to the mine
// model's event log, so that a new event shows at the top at once. A row's Strike Back raises
// CLICK_BEATBACK with its event. Cached as "MineBattleInfoWnd"; each opening binds the model's
// current log.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>

namespace platform {
class List;
class ListCollection;
} // namespace platform

namespace vexar {

class MsgEventVO;

class MineBattleInfoWnd : public BaseWnd {
public:
    static constexpr ClickKind<std::shared_ptr<MsgEventVO>> CLICK_BEATBACK{"CLICK_BEATBACK"};
    static constexpr double LIST_WIDTH = 758;
    static constexpr double LIST_HEIGHT = 417;

    MineBattleInfoWnd();

    // Shows the log; null leaves the list empty. A log object other than the bound one is bound.
    void setData(const std::shared_ptr<platform::ListCollection>& events);
    const std::shared_ptr<platform::List>& list() const { return m_list; }
    void dispose() override;

private:
    void beatBack(const std::shared_ptr<MsgEventVO>& event);

    std::shared_ptr<platform::List> m_list;
};

} // namespace vexar
