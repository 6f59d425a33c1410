/*
 * Looks a format up without adding an entry; the pointer refers to the stored value itself.
 */
#include "platform/ui/DragData.h"

namespace platform {

const std::any* DragData::getDataForFormat(const std::string& format) const {
    const auto found = m_formats.find(format);
    return found == m_formats.end() ? nullptr : &found->second;
}

} // namespace platform
