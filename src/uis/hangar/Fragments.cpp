#include "uis/hangar/Fragments.h"

#include "uis/common/BaseWnd.h"
#include "uis/common/MySwf.h"

namespace vexar {

std::shared_ptr<Fragments> Fragments::createFragments(const std::shared_ptr<Pool>& pool, MySwf& layout) {
    std::shared_ptr<Fragments> page;
    if (pool->empty()) {
        page = std::make_shared<Fragments>(layout);
    } else {
        page = std::move(pool->back());
        pool->pop_back();
    }
    page->m_pool = pool;
    return page;
}

void Fragments::dispose(Pool& pool) {
    Pool pages = std::move(pool);
    pool.clear();
    for (const auto& page : pages) {
        page->destroy();
    }
}

Fragments::Fragments(MySwf& layout) {
    const auto grid = layout.createSprite(BaseWnd::getResName("spr_fragment_grid"));
    addQuiackChild(grid);
    for (std::size_t index = 0; index < CARD_COUNT; ++index) {
        m_cards[index] = std::make_unique<FragmentItem>(*grid, static_cast<std::int32_t>(index + 1));
    }
}

void Fragments::dispose() {
    for (const auto& card : m_cards) {
        card->detach();
    }
    removeFromParent();
    const auto pool = m_pool.lock();
    m_pool.reset();
    if (pool) {
        pool->push_back(std::static_pointer_cast<Fragments>(shared_from_this()));
    } else {
        destroy();
    }
}

void Fragments::destroy() {
    m_pool.reset();
    platform::Sprite::dispose();
}

} // namespace vexar
