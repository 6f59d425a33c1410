/*
 * Builds a page from its grid; PooledPage makes the cells.
 */
#include "uis/hangar/Books.h"

#include "uis/common/MySwf.h"

namespace vexar {

Books::Books(MySwf& layout) : PooledPage(layout.createSprite("spr_book_item")) {}

} // namespace vexar
