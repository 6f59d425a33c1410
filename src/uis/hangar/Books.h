// One page of the mech book: the grid "spr_book_item" of the mech layout with its eighteen cells,
// six to a row, pooled as the mech pages are.
#pragma once

#include "uis/hangar/BookItem.h"
#include "uis/hangar/PooledPage.h"

#include <memory>

namespace vexar {

class MySwf;

class Books : public PooledPage<Books, BookItem, 18> {
public:
    // A page from the pool, or a new one built from the layout when the pool is empty.
    static std::shared_ptr<Books> createBooks(const std::shared_ptr<Pool>& pool, MySwf& layout) {
        return fromPool(pool, layout);
    }

    explicit Books(MySwf& layout);
};

} // namespace vexar
