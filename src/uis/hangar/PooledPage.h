// A page of cards the hangar's swipe panes reuse (Books, MSes, Fragments): the page shows the
// grid built for it with its cards numbered from 1; a page the swipe pane lets go of is disposed,
// which cuts its cards' handlers and puts it back into the pool it came from, and destroy()
// releases it for good.
#pragma once

#include "platform/display/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class MySwf;

template <typename Page, typename Card, std::size_t Count>
class PooledPage : public platform::Sprite {
public:
    static constexpr std::size_t CARD_COUNT = Count;
    using Pool = std::vector<std::shared_ptr<Page>>;

    // Destroys every pooled page and empties the pool.
    static void dispose(Pool& pool) {
        Pool pages = std::move(pool);
        pool.clear();
        for (const auto& page : pages) {
            page->destroy();
        }
    }

    Card& card(std::size_t index) { return *m_cards[index]; }

    // Cuts the handlers and goes back into its pool (released when the pool is gone).
    void dispose() override {
        for (const auto& card : m_cards) {
            card->detach();
        }
        removeFromParent();
        const auto pool = m_pool.lock();
        m_pool.reset();
        if (pool) {
            pool->push_back(std::static_pointer_cast<Page>(shared_from_this()));
        } else {
            destroy();
        }
    }

    // Releases the page for good.
    void destroy() {
        m_pool.reset();
        platform::Sprite::dispose();
    }

protected:
    explicit PooledPage(const std::shared_ptr<platform::Sprite>& grid) {
        addQuiackChild(grid);
        for (std::size_t index = 0; index < Count; ++index) {
            m_cards[index] = std::make_unique<Card>(*grid, static_cast<std::int32_t>(index + 1));
        }
    }

    // For cards drawn from the page's own layout: each card is built with it.
    PooledPage(const std::shared_ptr<platform::Sprite>& grid, MySwf& layout) {
        addQuiackChild(grid);
        for (std::size_t index = 0; index < Count; ++index) {
            m_cards[index] = std::make_unique<Card>(*grid, static_cast<std::int32_t>(index + 1), layout);
        }
    }

    // A page from the pool, or a new one built from the layout when the pool is empty.
    static std::shared_ptr<Page> fromPool(const std::shared_ptr<Pool>& pool, MySwf& layout) {
        std::shared_ptr<Page> page;
        if (pool->empty()) {
            page = std::make_shared<Page>(layout);
        } else {
            page = std::move(pool->back());
            pool->pop_back();
        }
        page->m_pool = pool;
        return page;
    }

private:
    std::array<std::unique_ptr<Card>, Count> m_cards;
    std::weak_ptr<Pool> m_pool;
};

} // namespace vexar
