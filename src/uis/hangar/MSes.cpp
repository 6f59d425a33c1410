#include "uis/hangar/MSes.h"

#include "uis/common/MySwf.h"

namespace vexar {

std::shared_ptr<MSes> MSes::createPilots(const std::shared_ptr<Pool>& pool, MySwf& layout) {
    std::shared_ptr<MSes> page;
    if (pool->empty()) {
        page = std::make_shared<MSes>(layout);
    } else {
        page = std::move(pool->back());
        pool->pop_back();
    }
    page->m_pool = pool;
    return page;
}

void MSes::dispose(Pool& pool) {
    Pool pages = std::move(pool);
    pool.clear();
    for (const auto& page : pages) {
        page->destroy();
    }
}

MSes::MSes(MySwf& layout) {
    const auto grid = layout.createSprite("spr_ms_grid");
    addQuiackChild(grid);
    for (std::size_t index = 0; index < CARD_COUNT; ++index) {
        m_cards[index] = std::make_unique<MSItem>(*grid, static_cast<std::int32_t>(index + 1));
    }
}

void MSes::dispose() {
    for (const auto& card : m_cards) {
        card->detach();
    }
    removeFromParent();
    const auto pool = m_pool.lock();
    m_pool.reset();
    if (pool) {
        pool->push_back(std::static_pointer_cast<MSes>(shared_from_this()));
    } else {
        destroy();
    }
}

void MSes::destroy() {
    m_pool.reset();
    platform::Sprite::dispose();
}

} // namespace vexar
