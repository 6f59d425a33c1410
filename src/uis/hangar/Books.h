// One page of the mech book: the grid "spr_book_item" of the mech layout with its eighteen cells,
// six to a row. Pages are reused as the mech pages are (MSes): a page the swipe pane lets go of
// goes back into its pool; destroy() releases it for good.
#pragma once

#include "platform/display/Sprite.h"
#include "uis/hangar/BookItem.h"

#include <array>
#include <memory>
#include <vector>

namespace vexar {

class MySwf;

class Books : public platform::Sprite {
public:
    static constexpr std::size_t CARD_COUNT = 18;
    using Pool = std::vector<std::shared_ptr<Books>>;

    // A page from the pool, or a new one built from the layout when the pool is empty.
    static std::shared_ptr<Books> createBooks(const std::shared_ptr<Pool>& pool, MySwf& layout);
    // Destroys every pooled page and empties the pool.
    static void dispose(Pool& pool);

    explicit Books(MySwf& layout);

    BookItem& card(std::size_t index) { return *m_cards[index]; }
    // Cuts the handlers and goes back into its pool (released when the pool is gone).
    void dispose() override;
    // Releases the page for good.
    void destroy();

private:
    std::array<std::unique_ptr<BookItem>, CARD_COUNT> m_cards;
    std::weak_ptr<Pool> m_pool;
};

} // namespace vexar
