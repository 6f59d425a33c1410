// One page of mech cards: the grid "spr_ms_grid" of the mech layout with its four cards. Pages
// are reused: a page the swipe pane lets go of is disposed, which cuts its buttons' handlers and
// puts it back into the pool it came from; destroy() releases it for good.
#pragma once

#include "platform/display/Sprite.h"
#include "uis/hangar/MSItem.h"

#include <array>
#include <memory>
#include <vector>

namespace vexar {

class MySwf;

class MSes : public platform::Sprite {
public:
    static constexpr std::size_t CARD_COUNT = 4;
    using Pool = std::vector<std::shared_ptr<MSes>>;

    // A page from the pool, or a new one built from the layout when the pool is empty.
    static std::shared_ptr<MSes> createPilots(const std::shared_ptr<Pool>& pool, MySwf& layout);
    // Destroys every pooled page and empties the pool.
    static void dispose(Pool& pool);

    explicit MSes(MySwf& layout);

    MSItem& card(std::size_t index) { return *m_cards[index]; }
    // Cuts the handlers and goes back into its pool (released when the pool is gone).
    void dispose() override;
    // Releases the page for good.
    void destroy();

private:
    std::array<std::unique_ptr<MSItem>, CARD_COUNT> m_cards;
    std::weak_ptr<Pool> m_pool;
};

} // namespace vexar
