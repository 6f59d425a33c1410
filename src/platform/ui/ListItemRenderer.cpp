/*
 * Stores what the list hands a row: assign refills it every time, select calls its hook only on a
 * change.
 */
#include "platform/ui/ListItemRenderer.h"

namespace platform {

void ListItemRenderer::assign(std::int32_t index, const std::any& data) {
    m_index = index;
    m_data = data;
    commitData();
}

void ListItemRenderer::select(bool selected) {
    if (selected != m_selected) {
        m_selected = selected;
        commitSelection();
    }
}

} // namespace platform
