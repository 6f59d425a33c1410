// The evolution chamber's training pane: the six training slots two to a page, paged by swiping,
// with the player's gold and silver, the page counter and two arrow marks. A card's mech button
// raises CLICK_MS and its function button, by the action its card holds, CLICK_GOLDUNLOCK,
// CLICK_UNLOCK, CLICK_START or CLICK_SKIPCD, each with the slot index (the start with the mode
// and the pair's database id).
#pragma once

#include "models/vo/TrainingStartVO.h"
#include "uis/common/SwipePager.h"
#include "uis/evolution/Trainings.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vexar {

struct EvolutionChamberData;

class TabTraining : public SwipePager<BaseWnd> {
public:
    static constexpr std::int32_t CARDS_PER_PAGE = 2;

    static constexpr ClickKind<std::int32_t> CLICK_MS{"CLICK_MS"};
    static constexpr ClickKind<std::int32_t> CLICK_GOLDUNLOCK{"CLICK_GOLDUNLOCK"};
    static constexpr ClickKind<std::int32_t> CLICK_UNLOCK{"CLICK_UNLOCK"};
    static constexpr ClickKind<TrainingStartVO> CLICK_START{"CLICK_START"};
    static constexpr ClickKind<std::int32_t> CLICK_SKIPCD{"CLICK_SKIPCD"};

    TabTraining();

    // Fills the tab for the current page from the record; the mode is the swipe pane's append
    // mode.
    void setData(const std::shared_ptr<EvolutionChamberData>& data, std::int32_t mode = 0);
    // The countdowns and early-end prices of the two cards shown; the time is kept in the record.
    void updateTime(double now);
    const std::shared_ptr<EvolutionChamberData>& chamberData() const { return m_data; }
    // The page shown, or null before the first filling.
    std::shared_ptr<Trainings> currentCards() const;
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showPage(std::int32_t mode) override;
    // The card shown whose button was tapped, with its slot index.
    std::optional<std::pair<const TrainingItem*, std::int32_t>> cardOf(const platform::DisplayObject* button) const;

    std::shared_ptr<EvolutionChamberData> m_data;
    std::shared_ptr<platform::TextField> m_txtGold;
    std::shared_ptr<platform::TextField> m_txtSilver;
    std::shared_ptr<Trainings::Pool> m_pool = std::make_shared<Trainings::Pool>();
};

} // namespace vexar
