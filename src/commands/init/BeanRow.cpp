/*
 * Makes and adds the beans row by row, in the span's order.
 */
#include "commands/init/BeanRow.h"

namespace vexar {

void addRows(platform::EventDispatcher& dispatcher, std::span<const BeanRow> rows) {
    for (const auto& row : rows) {
        platform::addBean(dispatcher, row.make());
    }
}

} // namespace vexar
