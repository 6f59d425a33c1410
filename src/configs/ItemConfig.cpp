/*
 * Joins two tables into one record per item: the icon paths are gathered first into a temporary
 * map, then each item row takes its path from there by id. The map is dropped when load ends, and
 * getItemByID serves the finished records.
 */
#include "configs/ItemConfig.h"

#include "configs/TableRow.h"
#include "global/GlobalFunction.h"
#include "models/vo/ItemBaseVO.h"

#include <algorithm>

namespace vexar {
namespace {

// Compares plain characters, so the bytes of non-ASCII letters in a name are simply not digits;
// std::isdigit is undefined for negative char values.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

ItemConfig::ItemConfig() : ConfigReader("ItemConfig") {}

ItemConfig::ArtPaths ItemConfig::readArtPaths() {
    ArtPaths paths;
    readKeyedRows(ART_LOADER, "item", "id", [&](const TableRow& row) {
        std::string path(row.text("url"));
        // Turns backslashes into forward slashes, so a\b.png becomes a/b.png.
        std::replace(path.begin(), path.end(), '\\', '/');
        fileRow(paths, row.int32("id"), std::move(path));
    });
    return paths;
}

void ItemConfig::load() {
    // Each path moves into its item's record.
    ArtPaths artPaths = readArtPaths();
    const OwnedAttributeName nameAttribute(localisedAttribute("name"));
    const OwnedAttributeName briefAttribute(localisedAttribute("brief"));
    const OwnedAttributeName tipsAttribute(localisedAttribute("tips"));
    readKeyedRows(LOADER, "item", "id", [&](const TableRow& row) {
        auto item = std::make_shared<ItemBaseVO>();
        item->id = row.int32("id");
        item->icon = row.text("icon");
        item->param = row.int32("param");
        item->param2 = row.int32("param2");
        item->sell = row.int32("sell");
        item->name = row.text(nameAttribute);
        item->brief = row.text(briefAttribute);
        item->tips = GlobalFunction::stringWrapTransform(row.text(tipsAttribute));
        // Must follow the name, from which the level is taken.
        item->level = levelOf(item->name);
        item->type = row.int32("type");
        // An item without an art row keeps the url its record was created with.
        if (std::string* art = artPaths.find(item->id)) {
            item->url = getUrl(std::move(*art));
        }
        item->quality = row.int32("quality");
        fileRow(m_dict, item->id, std::move(item));
    });
}

std::shared_ptr<ItemBaseVO> ItemConfig::getItemByID(std::int32_t id) const {
    return lookup(m_dict, id);
}

std::int32_t ItemConfig::levelOf(std::string_view name) {
    // For "Box 12 x3" the search stops at the 1 and then at the space, giving 12; the later 3 is
    // ignored. Without digits both ends meet at the end of the name and the piece is empty.
    const auto first = std::find_if(name.begin(), name.end(), isDigit);
    const auto last = std::find_if_not(first, name.end(), isDigit);
    return TableRow::toInt32(std::string_view(first, last));
}

} // namespace vexar
