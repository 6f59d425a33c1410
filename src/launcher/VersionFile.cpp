#include "launcher/VersionFile.h"

#include "launcher/FileList.h"
#include "platform/num/Number.h"
#include "platform/text/Text.h"

#include <vector>

namespace vexar {
namespace {

// A numeric field, on when above 0; a missing field counts as 0.
bool flagField(const std::vector<std::string>& fields, std::size_t index) {
    return index < fields.size() && platform::num::toInt32(platform::num::toNumber(fields[index])) > 0;
}

} // namespace

std::optional<VersionFile> VersionFile::parse(std::string_view text) {
    // The line break that usually ends the file belongs to no field.
    text = lineOf(text);
    if (!text.starts_with("20")) {
        return std::nullopt;
    }
    const auto fields = FileList::splitFields(text);
    VersionFile read;
    read.serverVersion = fields.front();
    if (fields.size() > 1) {
        read.minimumVersion = fields[1];
        read.maintenance = flagField(fields, 3);
        read.outsideShop = flagField(fields, 4);
    }
    return read;
}

std::string_view VersionFile::lineOf(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool VersionFile::isLater(std::string_view a, std::string_view b) {
    return platform::text::compare(a, b) > 0;
}

} // namespace vexar
