/*
 * Builds the casino panel from its layout and runs five figure reels on it. fill() keeps the
 * player and the table of bets, and update() rewrites the texts from them. A press on the invest
 * button is checked against the limit and the gold, then dispatched and followed by spin(). Timers
 * then switch the entries of m_reelStates one by one to Rolling, and a roller on the juggler
 * changes the figures of the rolling reels through roll(). A later update() with a win stores its
 * figures and sets the timers that stop the reels.
 */
#include "uis/activity/ActivityEleven.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/CasinoVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/anim/Animatable.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "tqfw/util/TimerManager.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <cmath>
#include <ctime>
#include <functional>
#include <limits>

namespace vexar {
namespace {

constexpr SlotRecordKind SLOT_RECORD{
    .panel = "ActivityEleven", .record = "casino record", .needsPlayer = true};

// The price shows from this many bets of the day on as "－－", whatever the table holds.
constexpr std::int32_t PRICED_BETS = 8;
constexpr const char* NO_PRICE = "－－";
constexpr std::int32_t INVEST_X = 400;
constexpr std::int32_t INVEST_Y = 480;
// Reel k (1 to 5) starts, and stops, 6 - k timer units (of half a second) after the bet, and the
// win. The timers' names end in k - 1.
constexpr const char* START_TIMER = "activityelevendang";
constexpr const char* STOP_TIMER = "activityeleven";
// A rolling reel shows the next figure this often.
constexpr double ROLL_SECONDS = 0.05;

// Takes the reel's number from 1, not its array index. The subtraction is unsigned, so a number
// above 6 would wrap before the cast.
std::int32_t delayOf(std::size_t reel) { return static_cast<std::int32_t>(ActivityEleven::REELS + 1 - reel); }

// Runs the panel's rolling reels on each display frame while the panel lives.
class ReelRoller final : public platform::Animatable {
public:
    explicit ReelRoller(std::function<void(double)> step) : m_step(std::move(step)) {}
    void advanceTime(double seconds) override { m_step(seconds); }

private:
    std::function<void(double)> m_step;
};

// Month, day and hour of a moment in the device's time, as the table wrote it.
std::array<std::int32_t, 3> monthDayHour(double ms) {
    // A time that is not finite has no time_t value to cast to, so it gives zeros.
    if (!std::isfinite(ms)) {
        return {0, 0, 0};
    }
    // Rounds down rather than towards zero, so -1 ms belongs to second -1, not to second 0.
    const auto seconds = static_cast<std::time_t>(std::floor(ms / 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_mon counts from 0, so January needs the 1 added; tm_mday already counts from 1.
    return {local.tm_mon + 1, local.tm_mday, local.tm_hour};
}

} // namespace

ActivityEleven::ActivityEleven() : FilledActivityPanel(SLOT_RECORD) {
    _swf = createSwf("viplayout");
    const auto frame = _swf->createSprite(getResName("spr_activity_item11"));
    addQuiackChild(frame);
    const LayoutParts parts(frame, "ActivityEleven");
    m_txtTime = parts.find<platform::TextField>("txtTime");
    m_txtNeedGold = parts.find<platform::TextField>("txtNeedGold");
    m_txtGold = parts.find<platform::TextField>("txtGold");
    m_txtCount = parts.find<platform::TextField>("txtCount");
    for (std::size_t k = 0; k < REELS; ++k) {
        m_reels[k] = parts.find<platform::TextField>("mc_animation.mc_num_" + std::to_string(k + 1) + ".txtNum");
        m_figures[k] = "0";
    }
    SwfHelper::getInstance().createBlueBtn(s_commSwf(), GlobalString::BTNNAME_INVEST, "btninvest", INVEST_X, INVEST_Y,
                                           clickListener(), frame.get());
}

// Keeps the player and the table, so that later update() calls can work without a new record.
void ActivityEleven::fill(const Data& slot) {
    m_player = slot.playervo;
    m_bets = slot.dict;
    // The map is ordered, so its last key is the highest numbered bet. That is not the number of
    // entries: keys 1, 2 and 5 give a limit of 5.
    m_limit = m_bets.empty() ? 0 : m_bets.rbegin()->first;
    if (m_txtTime) {
        const auto start = monthDayHour(slot.starttime);
        const auto end = monthDayHour(slot.overtime);
        m_txtTime->setText(GlobalString::generateString(GlobalString::ACTIVITY_TIME, start[0], start[1], start[2], end[0],
                                                        end[1], end[2]));
    }
    // A win of 0 refreshes the texts and leaves the reels as they are.
    update(0);
}

// Looks up the price by the number of the coming bet: with 3 bets made it asks for key 4. Null
// means no player, no such key or an empty entry, so callers must test the result before reading
// costGold.
std::shared_ptr<CasinoVO> ActivityEleven::nextBet() const {
    if (!m_player) {
        return nullptr;
    }
    // Counted as the game counts, without wrapping: past the largest count no bet is priced.
    const std::int64_t next = std::int64_t{m_player->ncasinocount} + 1;
    if (next > std::numeric_limits<std::int32_t>::max()) {
        return nullptr;
    }
    const auto found = m_bets.find(static_cast<std::int32_t>(next));
    return found == m_bets.end() ? nullptr : found->second;
}

void ActivityEleven::update(std::int32_t won) {
    if (!m_player) {
        return;
    }
    if (m_txtNeedGold) {
        const auto next = nextBet();
        // The count is of bets already made: with 7 made the price of bet 8 still shows, with 8
        // made the dash does. The test of next must come before costGold is read.
        m_txtNeedGold->setText(m_player->ncasinocount >= PRICED_BETS || !next ? std::string(NO_PRICE)
                                                                               : std::to_string(next->costGold));
    }
    if (m_txtGold) {
        m_txtGold->setText(std::to_string(m_player->gold));
    }
    if (m_txtCount) {
        // Subtracts as doubles, so extreme counts cannot overflow a 32-bit integer.
        m_txtCount->setText(platform::num::toString(static_cast<double>(m_limit) - m_player->ncasinocount));
    }
    if (won > 0) {
        // The figures are stored first because the stop timers read m_figures when they fire, not
        // when they are registered.
        m_figures = figuresOf(won);
        stopOn();
    }
}

// The timers and the roller outlive a panel dropped without being disposed; they reach it only
// while it lives.
void ActivityEleven::spin() {
    // The callbacks hold a weak pointer because the panel owns the roller: a shared one would make
    // a cycle that keeps both alive. weak_from_this() also needs the panel to be owned by a
    // shared_ptr, or lock() finds nothing.
    const std::weak_ptr<DisplayObject> self = weak_from_this();
    // One roller serves every spin until destroyPanel(). A second one on the juggler would add
    // each frame's time to m_rolled twice.
    if (!m_roller) {
        m_roller = std::make_shared<ReelRoller>([self](double seconds) {
            if (const auto alive = self.lock()) {
                static_cast<ActivityEleven&>(*alive).roll(seconds);
            }
        });
        juggler().add(m_roller);
    }
    for (std::size_t k = 1; k <= REELS; ++k) {
        TimerManager::getInstance().registerTimer(
            START_TIMER + std::to_string(k - 1), delayOf(k), 1, [self, k](const TimerManager::Arguments&) {
                if (const auto alive = self.lock()) {
                    // Sets only the state; the figure itself changes when roll() next runs.
                    static_cast<ActivityEleven&>(*alive).m_reelStates[k - 1] = Reel::Rolling;
                }
            });
    }
}

void ActivityEleven::stopOn() {
    const std::weak_ptr<DisplayObject> self = weak_from_this();
    for (std::size_t k = 1; k <= REELS; ++k) {
        TimerManager::getInstance().registerTimer(
            STOP_TIMER + std::to_string(k - 1), delayOf(k), 1, [self, k](const TimerManager::Arguments&) {
                if (const auto alive = self.lock()) {
                    auto& panel = static_cast<ActivityEleven&>(*alive);
                    // Without the new state the next roll() would write over the final figure.
                    panel.m_reelStates[k - 1] = Reel::Stopped;
                    panel.showReel(k - 1, panel.m_figures[k - 1]);
                }
            });
    }
}

// m_rolled keeps growing between spins and while no reel rolls, so a new spin goes on from
// wherever the count stands.
void ActivityEleven::roll(double seconds) {
    m_rolled += seconds;
    // With 0.12 seconds rolled the step is 2, so the reels, if all are rolling, show 2, 5, 8, 1
    // and 4; the last two are 11 and 14 cut to their units.
    const auto step = static_cast<std::int64_t>(m_rolled / ROLL_SECONDS);
    for (std::size_t k = 0; k < REELS; ++k) {
        if (m_reelStates[k] == Reel::Rolling) {
            // Each reel rolls three figures apart from the one before it.
            showReel(k, std::to_string((step + static_cast<std::int64_t>(3 * k)) % 10));
        }
    }
}

// Counts k from 0. Frames can come faster than the figures change, so an unchanged text is not set
// again.
void ActivityEleven::showReel(std::size_t k, const std::string& figure) {
    if (k < REELS && m_reels[k] && m_reels[k]->text() != figure) {
        m_reels[k]->setText(figure);
    }
}

// A reel whose text field was not found gives an empty string.
std::array<std::string, ActivityEleven::REELS> ActivityEleven::shownFigures() const {
    std::array<std::string, REELS> shown;
    for (std::size_t k = 0; k < REELS; ++k) {
        shown[k] = m_reels[k] ? m_reels[k]->text() : std::string();
    }
    return shown;
}

bool ActivityEleven::rolling(std::size_t reel) const {
    return reel >= 1 && reel <= REELS && m_reelStates[reel - 1] == Reel::Rolling;
}

// Can be called again without harm, since the roller is reset after its removal; a later spin()
// would then make a new one.
void ActivityEleven::destroyPanel() {
    // Both names hold "activityeleven".
    TimerManager::getInstance().removeTimers(STOP_TIMER);
    if (m_roller) {
        juggler().remove(*m_roller);
        m_roller.reset();
    }
}

// The timers and the roller go first, before the base class takes the panel down.
void ActivityEleven::dispose() {
    destroyPanel();
    BaseWnd::dispose();
}

std::array<std::string, ActivityEleven::REELS> ActivityEleven::figuresOf(std::int32_t won) {
    // The first figure has no remainder taken, so nothing of a large win is lost: 123456 gives 12,
    // 3, 4, 5 and 6.
    return {std::to_string(won / 10000), std::to_string(won / 1000 % 10), std::to_string(won / 100 % 10),
            std::to_string(won / 10 % 10), std::to_string(won % 10)};
}

void ActivityEleven::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName != "btninvest" || !m_player) {
        return;
    }
    const auto next = nextBet();
    // The limit is tested before the gold, so a player who lacks both gets 0. An empty table has a
    // limit of 0 and ends here too, even before the first bet.
    if (m_player->ncasinocount >= m_limit) {
        dispatchClick(click, COUNT_ERROR, 0);
    } else if (!next || m_player->gold < next->costGold) {
        // A bet missing from the table cannot be paid for.
        dispatchClick(click, COUNT_ERROR, 1);
    } else {
        // The reels start right after the dispatch, without waiting for a result; only update()
        // with a win sets them to stop.
        dispatchClick(click, CLICK_INVEST);
        spin();
    }
}

} // namespace vexar
