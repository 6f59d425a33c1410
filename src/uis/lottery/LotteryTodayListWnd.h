// Today's winners so far: the eleven prize slots with their winners and numbers. Made anew at
// every opening (never cached) and refreshed while open by each push of today's winners.
#pragma once

#include "models/vo/LotteryVO.h"
#include "uis/lottery/LotteryDialogWnd.h"

#include <memory>

namespace platform {
class List;
}

namespace vexar {

class LotteryTodayListWnd : public LotteryDialogWnd {
public:
    LotteryTodayListWnd();

    // A new collection over the slots, so every row is read again.
    void setData(const LotteryVO::Slots& rows);

    const std::shared_ptr<platform::List>& list() const { return m_list; }
    void dispose() override;

private:
    std::shared_ptr<platform::List> m_list;
};

} // namespace vexar
