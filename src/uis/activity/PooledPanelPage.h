// A page of an activity panel's rows that is kept for reuse: a page the swipe pane lets go of goes
// back into its panel's pool, the next page is taken from the pool before a new one is built, and
// dispose(pool) destroys the pooled pages when the panel goes. A page whose pool is gone is
// destroyed when let go of.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>
#include <utility>
#include <vector>

namespace vexar {

template <typename Page>
class PooledPanelPage : public BaseWnd {
public:
    using Pool = std::vector<std::shared_ptr<Page>>;

    // The last pooled page, or a new one built from the arguments when the pool is empty.
    template <typename... Args>
    static std::shared_ptr<Page> take(const std::shared_ptr<Pool>& pool, Args&&... args) {
        std::shared_ptr<Page> page;
        if (pool->empty()) {
            page = std::make_shared<Page>(std::forward<Args>(args)...);
        } else {
            page = std::move(pool->back());
            pool->pop_back();
        }
        page->m_pool = pool;
        page->m_pooled = false;
        return page;
    }

    // Destroys every pooled page and empties the pool.
    static void dispose(Pool& pool) {
        Pool pages;
        pages.swap(pool);
        for (const auto& page : pages) {
            page->destroyPage();
        }
    }

    // Back into the pool while the pool lives (once, however often it is let go of); destroyed
    // otherwise.
    void dispose() override {
        if (m_pooled) {
            return;
        }
        const auto pool = m_pool.lock();
        if (!pool) {
            BaseWnd::dispose();
            return;
        }
        m_pooled = true;
        removeFromParent();
        pool->push_back(std::static_pointer_cast<Page>(shared_from_this()));
    }

private:
    void destroyPage() {
        m_pool.reset();
        m_pooled = false;
        BaseWnd::dispose();
    }

    std::weak_ptr<Pool> m_pool;
    bool m_pooled = false;
};

} // namespace vexar
