/*
 * Shows the award and the remaining draws and plays a drawn number as a chain of clips steered by
 * m_phase. setData() starts reveal(), the machine's end leads to showNum(), and touchEnadle() runs
 * twice, first at the end of ball 2 and then at the end of ball 1, with _bIng telling the two
 * calls apart. Each awaited end can arrive from the clip's complete function or from its
 * ArtDeadline; the phase checks and the cancels keep a step from running for both. The phase
 * returns to Waiting at the chain's end, and taps count in that phase.
 */
#include "uis/lottery/LotteryDrawWnd.h"

#include "global/GlobalVar.h"
#include "models/vo/LotteryVO.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/lottery/LotteryWnd.h"

#include <string>

namespace vexar {
namespace {

// Ball 1 shows the thousands and ball 2 the hundreds; the balls' indexes below count from 0.
constexpr std::size_t FIRST_BALL = 0;
constexpr std::size_t SECOND_BALL = 1;
constexpr int REST_FRAME = 0;
constexpr int FIRST_PLAYED_FRAME = 1;

// Frame 0 is the rest frame and play starts at frame 1, so a clip needs at least two frames; the
// callers skip a missing or one-frame clip and go on.
bool playable(const std::shared_ptr<platform::MovieClip>& clip) {
    return clip && clip->totalFrames() > FIRST_PLAYED_FRAME;
}

} // namespace

LotteryDrawWnd::LotteryDrawWnd() {
    _swf = createSwf(LotteryWnd::LOTTERY_LAYOUT, LotteryWnd::LOTTERY_FRAME_RATE);
    initSignal(CLICK_LOTTERYDRAW);
    const auto body = _swf->createSprite(getResName("spr_lottery_draw"));
    body->setTouchable(false);
    addQuiackChild(body);
    const LayoutParts parts(body, "LotteryDrawWnd");
    m_txtBigAward = parts.find<platform::TextField>("txtBigAward");
    if (m_txtBigAward) {
        m_txtBigAward->setAutoScale(true);
    }
    m_txtDrawCount = parts.find<platform::TextField>("txtDrawCount");
    m_tip = parts.find<platform::DisplayObject>("imgGoTips");
    if (const auto secondTip = parts.find<platform::DisplayObject>("imgGoTips_2")) {
        secondTip->setVisible(false);
    }
    findClips(body);
    const auto width = static_cast<std::int32_t>(GlobalVar::g_width);
    const auto height = static_cast<std::int32_t>(GlobalVar::g_height);
    SwfHelper::getInstance().createUnvisibleBtn(s_commSwf(), width, height, 0, TOUCH_TOP, "touchArea",
                                                [this](platform::Button&) { onTouch(); }, this);
}

void LotteryDrawWnd::findClips(const std::shared_ptr<platform::DisplayObject>& body) {
    const LayoutParts parts(body, "LotteryDrawWnd");
    m_machine = parts.find<platform::MovieClip>("mcLotteryDraw");
    if (m_machine) {
        m_machine->gotoAndStop(REST_FRAME);
        m_machine->setCompleteFunction([this] {
            // A completion that comes after the deadline has already moved the phase on is ignored
            // here; without the check showNum() would roll the balls a second time.
            if (m_phase == Phase::Machine) {
                showNum();
            }
        });
    }
    for (std::size_t k = 0; k < BALL_COUNT; ++k) {
        // Names count from 1 and indexes from 0: k = 1 looks up mcLotteryDraw.mcball_2 and its
        // child mcNum, the parts of ball 2.
        const std::string name = "mcLotteryDraw.mcball_" + std::to_string(k + 1);
        m_balls[k] = parts.find<platform::MovieClip>(name);
        m_digits[k] = parts.find<platform::MovieClip>(name + ".mcNum");
        if (m_balls[k]) {
            m_balls[k]->gotoAndStop(REST_FRAME);
        }
        if (m_digits[k]) {
            m_digits[k]->gotoAndStop(REST_FRAME);
        }
    }
    if (m_balls[SECOND_BALL]) {
        m_balls[SECOND_BALL]->setCompleteFunction([this] {
            if (m_phase == Phase::Balls) {
                touchEnadle();
            }
        });
    }
    if (m_balls[FIRST_BALL]) {
        m_balls[FIRST_BALL]->setCompleteFunction([this] {
            if (m_phase == Phase::LastBall) {
                touchEnadle();
            }
        });
    }
}

std::shared_ptr<platform::MovieClip> LotteryDrawWnd::ball(std::size_t k) const {
    return k >= 1 && k <= BALL_COUNT ? m_balls[k - 1] : nullptr;
}

std::shared_ptr<platform::MovieClip> LotteryDrawWnd::digitOf(std::size_t k) const {
    return k >= 1 && k <= BALL_COUNT ? m_digits[k - 1] : nullptr;
}

void LotteryDrawWnd::setData(const LotteryVO& lottery, bool animate) {
    if (m_txtBigAward) {
        m_txtBigAward->setText(LotteryTexts::bigAward(lottery.nfirsthellobonus));
    }
    if (m_txtDrawCount) {
        m_txtDrawCount->setText(std::to_string(lottery.nremaincount));
    }
    if (animate && !lottery.vtodayrec.empty()) {
        reveal(lottery.vtodayrec.back());
    }
}

void LotteryDrawWnd::reveal(std::int32_t number) {
    touchDisable();
    _vecAward = LotteryTexts::digitsOf(number);
    for (std::size_t k = 0; k < BALL_COUNT; ++k) {
        if (m_balls[k]) {
            m_balls[k]->gotoAndStop(REST_FRAME);
        }
        setDigit(k);
    }
    // Set after touchDisable(), which clears the flag; if it were still false, the end of ball 2
    // would go straight to Waiting and ball 1 would not roll.
    _bIng = true;
    m_phase = Phase::Machine;
    if (!playable(m_machine)) {
        showNum();
        return;
    }
    m_machine->gotoAndPlay(FIRST_PLAYED_FRAME);
    m_machineWait.armForClip(*m_machine, LotteryWnd::LOTTERY_FRAME_RATE, "LotteryDrawWnd: the end of the draw machine",
                             [this] { showNum(); });
}

void LotteryDrawWnd::touchDisable() {
    setTouchable(false);
    if (m_tip) {
        m_tip->setVisible(false);
    }
    _bIng = false;
}

void LotteryDrawWnd::showNum() {
    m_machineWait.cancel();
    // Set before any ball plays: if ball 2 cannot roll, playBall() calls touchEnadle() within this
    // call, and a later assignment would overwrite the phase it sets.
    m_phase = Phase::Balls;
    for (std::size_t k = SECOND_BALL + 1; k < BALL_COUNT; ++k) {
        playBall(k, nullptr, nullptr, nullptr);
    }
    playBall(SECOND_BALL, &m_secondBallWait, "LotteryDrawWnd: the end of ball 2", &LotteryDrawWnd::touchEnadle);
}

void LotteryDrawWnd::touchEnadle() {
    if (_bIng) {
        m_secondBallWait.cancel();
        // Flag and phase change before ball 1 starts, because a ball 1 that cannot roll calls this
        // method again from inside playBall(); that inner call must find _bIng false to finish in
        // Waiting.
        _bIng = false;
        m_phase = Phase::LastBall;
        playBall(FIRST_BALL, &m_firstBallWait, "LotteryDrawWnd: the end of ball 1", &LotteryDrawWnd::touchEnadle);
        return;
    }
    m_firstBallWait.cancel();
    m_phase = Phase::Waiting;
    setTouchable(true);
    if (m_tip) {
        m_tip->setVisible(true);
    }
}

// A ball rolls from its first played frame with its digit set; one whose end the window waits for
// is given a deadline, and one that cannot roll goes on at once.
void LotteryDrawWnd::playBall(std::size_t index, ArtDeadline* wait, const char* missing, void (LotteryDrawWnd::*then)()) {
    setDigit(index);
    const auto& clip = m_balls[index];
    if (!playable(clip)) {
        if (then) {
            (this->*then)();
        }
        return;
    }
    clip->gotoAndPlay(FIRST_PLAYED_FRAME);
    if (wait) {
        // The lambda calls the next step without a check, so a caller that passes a wait must pass
        // a next step with it.
        wait->armForClip(*clip, LotteryWnd::LOTTERY_FRAME_RATE, missing, [this, then] { (this->*then)(); });
    }
}

void LotteryDrawWnd::setDigit(std::size_t index) {
    const auto& digit = m_digits[index];
    const std::int32_t frame = _vecAward[index];
    if (!digit) {
        return;
    }
    // The digit is itself the frame index, so a 7 needs a clip of at least 8 frames.
    if (frame < digit->totalFrames()) {
        digit->gotoAndStop(frame);
    } else {
        platform::logWarning("LotteryDrawWnd: the digit clip of ball " + std::to_string(index + 1) + " has no frame " +
                             std::to_string(frame) + "; it keeps its frame");
    }
}

void LotteryDrawWnd::onTouch() {
    if (m_phase == Phase::Waiting) {
        dispatchSignals(CLICK_LOTTERYDRAW);
    }
}

void LotteryDrawWnd::dispose() {
    // The deadlines' callbacks capture this, so they are cancelled before the base class tears the
    // window down.
    m_machineWait.cancel();
    m_secondBallWait.cancel();
    m_firstBallWait.cancel();
    WithReturnWnd::dispose();
}

} // namespace vexar
