/*
 * Builds a page with its cards and moves it between the swipe pane and the pool: take() hands out
 * the last page given back or makes one, dispose() returns it and destroy() ends it.
 */
#include "uis/evolution/Trainings.h"

#include "uis/common/MySwf.h"

namespace vexar {

Trainings::Trainings(MySwf& layout) {
    const auto grid = layout.createSprite("spr_traning_grid");
    addQuiackChild(grid);
    for (std::size_t k = 0; k < CARD_COUNT; ++k) {
        m_cards[k] = std::make_unique<TrainingItem>(layout, *grid, static_cast<std::int32_t>(k + 1));
    }
}

std::shared_ptr<Trainings> Trainings::take(const std::shared_ptr<Pool>& pool, MySwf& layout) {
    std::shared_ptr<Trainings> page;
    if (pool->empty()) {
        page = std::make_shared<Trainings>(layout);
    } else {
        page = std::move(pool->back());
        pool->pop_back();
    }
    // The link is weak because the pool owns its pages; a strong one would form a cycle.
    page->m_pool = pool;
    return page;
}

void Trainings::dispose(Pool& pool) {
    Pool pages = std::move(pool);
    pool.clear();
    for (const auto& page : pages) {
        page->destroy();
    }
}

void Trainings::dispose() {
    for (const auto& card : m_cards) {
        card->detach();
    }
    removeFromParent();
    const auto pool = m_pool.lock();
    m_pool.reset();
    if (pool) {
        pool->push_back(std::static_pointer_cast<Trainings>(shared_from_this()));
    } else {
        destroy();
    }
}

void Trainings::destroy() {
    // The base version is called directly, as the page's own dispose() would pool it again.
    m_pool.reset();
    platform::Sprite::dispose();
}

} // namespace vexar
