/*
 * Loads the war length and start slots from the root element's attributes in one pass.
 */
#include "configs/BossConfig.h"

#include "configs/TableRow.h"
#include "models/vo/BossTimeVO.h"

#include <string>

namespace vexar {

BossConfig::BossConfig() : ConfigReader("BossConfig") {}

void BossConfig::load() {
    readTable(LOADER, [&](const TableRow& root) {
        m_warTime = root.int32("minute");
        std::int32_t id = 0;
        forEachPiece(root.text("begintime"), ',', [&](std::string_view piece) {
            auto slot = std::make_shared<BossTimeVO>();
            // Ids count from 0 in list order: "12,20" gives slot 0 at 12 and slot 1 at 20.
            slot->id = id++;
            slot->timeStr = std::string(piece);
            slot->time = TableRow::toInt32(piece);
            m_vec.push_back(std::move(slot));
        });
    });
}

} // namespace vexar
