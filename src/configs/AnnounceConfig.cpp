#include "configs/AnnounceConfig.h"

#include "configs/TableRow.h"
#include "models/vo/AnnounceVO.h"

#include <pugixml.hpp>

namespace vexar {

AnnounceConfig::AnnounceConfig() : ConfigReader("AnnounceConfig") {}

void AnnounceConfig::load() {
    const auto document = openTable(LOADER);
    if (!document) {
        return;
    }
    const pugi::xml_node root = document->document_element();
    title = root.child("title").text().get();
    for (const auto& element : TableRow::rows(*document, "announcement")) {
        const TableRow row(element);
        auto page = std::make_shared<AnnounceVO>();
        page->id = row.int32("id");
        page->name = row.text("name");
        page->info = element.text().get();
        vec.push_back(std::move(page));
    }
}

} // namespace vexar
