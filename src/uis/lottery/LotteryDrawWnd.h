// The draw machine: today's top award and the draws left, and a tap anywhere below the top band
// that asks for a draw (CLICK_LOTTERYDRAW). A drawn number is revealed by the machine and then by
// its four balls, units to hundreds first and the thousands last; the window takes no touch from
// the answer until the last ball has rolled. Each clip's end has a deadline, so broken art still
// hands the window back. Cached as "LotteryDrawWnd"; ShowLotteryDrawCMD opens it and
// LotteryDrawWndMediator answers it.
#pragma once

#include "uis/common/ArtDeadline.h"
#include "uis/common/WithReturnWnd.h"
#include "uis/lottery/LotteryTexts.h"

#include <array>
#include <memory>

namespace platform {
class DisplayObject;
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class LotteryVO;

class LotteryDrawWnd : public WithReturnWnd {
public:
    // The second signal, raised without data by a tap on the touch area.
    static constexpr const char* CLICK_LOTTERYDRAW = "CLICK_LOTTERYDRAW";
    static constexpr std::size_t BALL_COUNT = 4;
    // The band along the top edge that the touch area leaves to the return and close buttons.
    static constexpr std::int32_t TOUCH_TOP = 100;

    LotteryDrawWnd();

    // The top award and the draws left; with animate, the reveal of the latest of today's numbers.
    void setData(const LotteryVO& lottery, bool animate = false);

    // Waiting for a tap: the window takes touches.
    bool waitingForTap() const { return m_phase == Phase::Waiting; }
    const std::shared_ptr<platform::MovieClip>& machine() const { return m_machine; }
    // Ball k (1 to 4) and its digit clip.
    std::shared_ptr<platform::MovieClip> ball(std::size_t k) const;
    std::shared_ptr<platform::MovieClip> digitOf(std::size_t k) const;
    const std::shared_ptr<platform::DisplayObject>& tip() const { return m_tip; }

    void dispose() override;

private:
    enum class Phase { Waiting, Machine, Balls, LastBall };

    void findClips(const std::shared_ptr<platform::DisplayObject>& body);
    void reveal(std::int32_t number);
    void touchDisable();
    // The machine's end: balls 2 to 4 roll.
    void showNum();
    // The end of ball 2 sets ball 1 rolling; the end of ball 1 gives the window its touches back.
    void touchEnadle();
    void onTouch();
    void playBall(std::size_t index, ArtDeadline* wait, const char* missing, void (LotteryDrawWnd::*then)());
    void setDigit(std::size_t index);

    std::shared_ptr<platform::TextField> m_txtBigAward;
    std::shared_ptr<platform::TextField> m_txtDrawCount;
    std::shared_ptr<platform::DisplayObject> m_tip;
    std::shared_ptr<platform::MovieClip> m_machine;
    std::array<std::shared_ptr<platform::MovieClip>, BALL_COUNT> m_balls{};
    std::array<std::shared_ptr<platform::MovieClip>, BALL_COUNT> m_digits{};
    // Set while the drawn number waits for its first ball.
    bool _bIng = false;
    LotteryTexts::Digits _vecAward{};
    Phase m_phase = Phase::Waiting;
    ArtDeadline m_machineWait;
    ArtDeadline m_secondBallWait;
    ArtDeadline m_firstBallWait;
};

} // namespace vexar
