// One page of fragment cards: the grid "spr_fragment_grid" of the mech layout (in the language of
// the run) with its four cards. Pages are reused as the mech pages are (MSes): a page the swipe
// pane lets go of goes back into its pool; destroy() releases it for good.
#pragma once

#include "platform/display/Sprite.h"
#include "uis/hangar/FragmentItem.h"

#include <array>
#include <memory>
#include <vector>

namespace vexar {

class MySwf;

class Fragments : public platform::Sprite {
public:
    static constexpr std::size_t CARD_COUNT = 4;
    using Pool = std::vector<std::shared_ptr<Fragments>>;

    // A page from the pool, or a new one built from the layout when the pool is empty.
    static std::shared_ptr<Fragments> createFragments(const std::shared_ptr<Pool>& pool, MySwf& layout);
    // Destroys every pooled page and empties the pool.
    static void dispose(Pool& pool);

    explicit Fragments(MySwf& layout);

    FragmentItem& card(std::size_t index) { return *m_cards[index]; }
    // Cuts the handlers and goes back into its pool (released when the pool is gone).
    void dispose() override;
    // Releases the page for good.
    void destroy();

private:
    std::array<std::unique_ptr<FragmentItem>, CARD_COUNT> m_cards;
    std::weak_ptr<Pool> m_pool;
};

} // namespace vexar
