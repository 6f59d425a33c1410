/*
 * Picks the two attribute names for the run's language once, then appends one topic per keyed row
 * to the public list.
 */
#include "configs/DirectConfig.h"

#include "configs/TableRow.h"
#include "global/GlobalConfig.h"
#include "models/vo/DirectVO.h"

namespace vexar {

DirectConfig::DirectConfig() : ConfigReader("DirectConfig") {}

// The pointers refer to string literals, so the returned pair stays valid without an owner.
DirectConfig::Attributes DirectConfig::attributesFor(const std::string& language) {
    if (language == "cn_t") {
        return {"twName", "twTxt"};
    }
    if (language == "en") {
        return {"enName", "enTxt"};
    }
    if (language == "de") {
        return {"deName", "geTxt"};
    }
    if (language == "es") {
        return {"esName", "esTxt"};
    }
    return {"name", "txt"};
}

void DirectConfig::load() {
    const Attributes attributes = attributesFor(GlobalConfig::g_language);
    const AttributeName nameAttribute(attributes.name);
    const AttributeName textAttribute(attributes.txt);
    readKeyedRows(LOADER, "error", "id", [&](const TableRow& row) {
        auto topic = std::make_shared<DirectVO>();
        topic->id = row.int32("id");
        topic->name = row.text(nameAttribute);
        topic->txt = row.text(textAttribute);
        // Topics are appended without fileRow, so rows that repeat an id both stay, and no repeat
        // is reported.
        vec.push_back(std::move(topic));
    });
}

} // namespace vexar
