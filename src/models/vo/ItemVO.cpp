/*
 * Builds an item record from a table row, or keeps the defaults without one.
 */
#include "models/vo/ItemVO.h"

namespace vexar {

ItemVO::ItemVO(const ItemBaseVO* config) {
    if (config != nullptr) {
        ItemBaseVO::operator=(*config);
        // Must follow the assignment, which copies param2 too.
        param2 = 0;
    }
}

} // namespace vexar
