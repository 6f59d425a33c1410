/*
 * Copies the board's title and pages out of the parsed document into public members that outlive
 * it.
 */
#include "configs/AnnounceConfig.h"

#include "configs/TableRow.h"
#include "models/vo/AnnounceVO.h"

#include <pugixml.hpp>

namespace vexar {

AnnounceConfig::AnnounceConfig() : ConfigReader("AnnounceConfig") {}

void AnnounceConfig::load() {
    const auto document = openTable(LOADER);
    // Without the table the title stays empty and vec has no pages.
    if (!document) {
        return;
    }
    const pugi::xml_node root = document->document_element();
    title = root.child("title").text().get();
    parsedRow(root).forEachChild("announcement", [this](const TableRow& row) {
        auto page = std::make_shared<AnnounceVO>();
        page->id = row.int32("id");
        page->name = row.text("name");
        // pugixml gives an empty string here for a page without text.
        page->info = row.node().text().get();
        vec.push_back(std::move(page));
    });
}

} // namespace vexar
