// Yesterday's record: the eleven prize slots with their winners, numbers and bonuses, and the
// player's own result (the first slot the player won, else "No Award"). Cached as
// "LotteryLastRecordWnd"; ShowLotteryLastRecordCMD fills it at each opening.
#pragma once

#include "models/vo/LotteryVO.h"
#include "models/vo/PlayerId.h"
#include "uis/lottery/LotteryDialogWnd.h"
#include "uis/lottery/LotteryTexts.h"

#include <cstdint>
#include <memory>

namespace platform {
class List;
class TextField;
} // namespace platform

namespace vexar {

class LotteryLastRecordWnd : public LotteryDialogWnd {
public:
    LotteryLastRecordWnd();

    // The slots, each read again, and the own result of the player of that id; winner ids are
    // compared as the unsigned ids they are.
    void setData(const LotteryVO::Slots& rows, PlayerId playerId);

    const std::shared_ptr<platform::List>& list() const { return m_list; }
    void dispose() override;

private:
    void showOwnResult(const RankInfoVO* own);

    std::shared_ptr<platform::TextField> m_txtRank;
    std::shared_ptr<platform::TextField> m_txtAward;
    LotteryTexts::DigitFields m_digits;
    std::shared_ptr<platform::List> m_list;
};

} // namespace vexar
