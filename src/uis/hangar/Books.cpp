#include "uis/hangar/Books.h"

#include "uis/common/MySwf.h"

namespace vexar {

std::shared_ptr<Books> Books::createBooks(const std::shared_ptr<Pool>& pool, MySwf& layout) {
    std::shared_ptr<Books> page;
    if (pool->empty()) {
        page = std::make_shared<Books>(layout);
    } else {
        page = std::move(pool->back());
        pool->pop_back();
    }
    page->m_pool = pool;
    return page;
}

void Books::dispose(Pool& pool) {
    Pool pages = std::move(pool);
    pool.clear();
    for (const auto& page : pages) {
        page->destroy();
    }
}

Books::Books(MySwf& layout) {
    const auto grid = layout.createSprite("spr_book_item");
    addQuiackChild(grid);
    for (std::size_t index = 0; index < CARD_COUNT; ++index) {
        m_cards[index] = std::make_unique<BookItem>(*grid, static_cast<std::int32_t>(index + 1));
    }
}

void Books::dispose() {
    for (const auto& card : m_cards) {
        card->detach();
    }
    removeFromParent();
    const auto pool = m_pool.lock();
    m_pool.reset();
    if (pool) {
        pool->push_back(std::static_pointer_cast<Books>(shared_from_this()));
    } else {
        destroy();
    }
}

void Books::destroy() {
    m_pool.reset();
    platform::Sprite::dispose();
}

} // namespace vexar
