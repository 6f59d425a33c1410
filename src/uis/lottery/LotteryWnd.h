// The entrance of the daily lottery: today's top award, the draws left and today's own numbers,
// with the ways on to the draw (or, without draws, to the studio where they are earned), today's
// winners, yesterday's record and the rules. Cached as "LotteryWnd"; ShowLotteryCMD opens and
// fills it, LotteryWndMediator answers it.
#pragma once

#include "uis/common/WithReturnWnd.h"

#include <memory>

namespace platform {
class Button;
class List;
class TextField;
} // namespace platform

namespace vexar {

class LotteryVO;

class LotteryWnd : public WithReturnWnd {
public:
    static constexpr ClickKind<> CLICK_LIST{"CLICK_LIST"};
    static constexpr ClickKind<> CLICK_RECORD{"CLICK_RECORD"};
    static constexpr ClickKind<> CLICK_PLAYINFO{"CLICK_PLAYINFO"};
    static constexpr ClickKind<> CLICK_TRY{"CLICK_TRY"};
    // The layout every lottery window builds from, loaded by "lotterygroup", and its clips' rate.
    static constexpr const char* LOTTERY_LAYOUT = "lotterylayout";
    static constexpr double LOTTERY_FRAME_RATE = 30;

    LotteryWnd();

    // The top award, the draws left, the try button's caption and today's numbers, built anew.
    void setData(const LotteryVO& lottery);
    // Only the draws left; the try button keeps its caption until the next setData.
    void updateCount(const LotteryVO& lottery);

    const std::shared_ptr<platform::List>& list() const { return m_list; }
    const std::shared_ptr<platform::Button>& tryButton() const { return m_btnTry; }
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::Button> addButton(const char* skin, const char* name, const std::string& caption,
                                                std::int32_t y);

    std::shared_ptr<platform::TextField> m_txtBigAward;
    std::shared_ptr<platform::TextField> m_txtDrawCount;
    std::shared_ptr<platform::Button> m_btnTry;
    std::shared_ptr<platform::List> m_list;
};

} // namespace vexar
