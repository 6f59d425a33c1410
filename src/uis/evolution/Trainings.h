// A page of the training tab: the card grid "spr_traning_grid" with its two cards. Pages come
// from a pool and go back to it when the swipe pane lets go of them, their cards built once;
// destroy() releases a page for good.
#pragma once

#include "platform/display/Sprite.h"
#include "uis/evolution/TrainingItem.h"

#include <array>
#include <memory>
#include <vector>

namespace vexar {

class MySwf;

class Trainings : public platform::Sprite {
public:
    static constexpr std::size_t CARD_COUNT = 2;
    using Pool = std::vector<std::shared_ptr<Trainings>>;

    explicit Trainings(MySwf& layout);

    // A page from the pool, or a new one when the pool is empty.
    static std::shared_ptr<Trainings> take(const std::shared_ptr<Pool>& pool, MySwf& layout);
    // Destroys every pooled page and empties the pool.
    static void dispose(Pool& pool);

    TrainingItem& card(std::size_t index) { return *m_cards[index]; }
    const TrainingItem& card(std::size_t index) const { return *m_cards[index]; }

    // Cuts the cards' handlers and goes back into its pool.
    void dispose() override;
    void destroy();

private:
    std::array<std::unique_ptr<TrainingItem>, CARD_COUNT> m_cards;
    std::weak_ptr<Pool> m_pool;
};

} // namespace vexar
