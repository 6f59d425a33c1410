/*
 * Opens the background table, passes over rows that fail the "id" check and files the others by
 * id, with the music file's path completed from its bare name.
 */
#include "configs/FightBgConfig.h"

#include "configs/TableRow.h"
#include "models/vo/FightBackgroudVO.h"

namespace vexar {

FightBgConfig::FightBgConfig() : ConfigReader("FightBgConfig") {}

void FightBgConfig::load() {
    const auto document = openTable(LOADER);
    // Without a document the dictionary stays as it was, empty on a first load.
    if (!document) {
        return;
    }
    parsedRow(document->document_element()).forEachChild("bg", [this](const TableRow& row) {
        // Leaves this row only; the walk goes on with the next "bg" element.
        if (!keepsKeyedRow(row, "id")) {
            return;
        }
        auto background = std::make_shared<FightBackgroudVO>();
        background->id = row.int32("id");
        // Played from where it stands, not through the launcher.
        background->musicUrl = joined({"res/sound/", row.text("musicurl")});
        background->bgUrl = row.text("bgcname");
        fileRow(m_dict, background->id, std::move(background));
    });
}

std::shared_ptr<FightBackgroudVO> FightBgConfig::getBackgroundVO(std::int32_t id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
