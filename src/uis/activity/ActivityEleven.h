// The casino panel (slot 10 of the activity window): the casino's dates, the price of the next
// bet ("－－" from the eighth bet on), the player's gold, the bets left and five figures that show
// the last win (807 shows 0 0 8 0 7). The invest button bets when a bet is left and the gold
// pays for it, else raises COUNT_ERROR with 0 (no bet left) or 1 (not enough gold).
// An accepted bet sets the reels rolling one after another, the fifth after half a second and
// the first after two and a half; the win stops them in the same order and at the same pace, each
// on its figure. A refused bet leaves them rolling until the next win.
#pragma once

#include "uis/activity/FilledActivityPanel.h"
#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace platform {
class Animatable;
class TextField;
} // namespace platform

namespace vexar {

class CasinoVO;
class PlayerVO;

class ActivityEleven : public BaseWnd, public FilledActivityPanel<ActivityCasinoData> {
public:
    static constexpr ClickKind<> CLICK_INVEST{"CLICK_INVEST"};
    static constexpr ClickKind<std::int32_t> COUNT_ERROR{"COUNT_ERROR"};
    static constexpr std::size_t REELS = 5;

    ActivityEleven();

    void destroyPanel() override;
    void dispose() override;
    // Rewrites the price, the gold and the bets left; a win above 0 stops the reels on its figures.
    void update(std::int32_t won = 0);

    // The figures of the last win, reel 1 to 5, as the reels stop on them.
    const std::array<std::string, REELS>& figures() const { return m_figures; }
    // What the reels show now, reel 1 to 5.
    std::array<std::string, REELS> shownFigures() const;
    // Whether reel k (1 to 5) is rolling.
    bool rolling(std::size_t reel) const;
    // The five figures of a win: the ten-thousands (more than one digit from 100000 up), then
    // the thousands, hundreds, tens and units.
    static std::array<std::string, REELS> figuresOf(std::int32_t won);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void fill(const Data& slot) override;

    enum class Reel { Still, Rolling, Stopped };

    std::shared_ptr<CasinoVO> nextBet() const;
    // Starts the reels rolling one after another, the fifth first.
    void spin();
    // Stops them on the win's figures in the same order.
    void stopOn();
    // One display frame of the rolling reels.
    void roll(double seconds);
    void showReel(std::size_t k, const std::string& figure);

    std::shared_ptr<platform::TextField> m_txtTime;
    std::shared_ptr<platform::TextField> m_txtNeedGold;
    std::shared_ptr<platform::TextField> m_txtGold;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::array<std::shared_ptr<platform::TextField>, REELS> m_reels;
    std::array<std::string, REELS> m_figures;
    std::array<Reel, REELS> m_reelStates{};
    std::shared_ptr<platform::Animatable> m_roller;
    double m_rolled = 0;
    std::shared_ptr<PlayerVO> m_player;
    std::map<std::int32_t, std::shared_ptr<CasinoVO>> m_bets;
    std::int32_t m_limit = 0;
};

} // namespace vexar
