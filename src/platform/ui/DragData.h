// What a drag carries: values filed by format name ("DRAGABLE_ICON"), so a drop target can
// tell whether it understands a drag before it accepts it.
#pragma once

#include <any>
#include <map>
#include <string>

namespace platform {

class DragData {
public:
    void setDataForFormat(const std::string& format, std::any data) { m_formats[format] = std::move(data); }
    bool hasDataForFormat(const std::string& format) const { return m_formats.contains(format); }
    // nullptr when the drag carries nothing of that format.
    const std::any* getDataForFormat(const std::string& format) const;
    // The value as T, or nullptr when the format is missing or holds another type.
    template <typename T> const T* dataForFormatAs(const std::string& format) const {
        const std::any* data = getDataForFormat(format);
        return data != nullptr ? std::any_cast<T>(data) : nullptr;
    }
    void clearDataForFormat(const std::string& format) { m_formats.erase(format); }

private:
    std::map<std::string, std::any, std::less<>> m_formats;
};

} // namespace platform
