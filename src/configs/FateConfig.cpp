/*
 * Reads the fates and ties each one to records of other tables: an extra attribute, an equipment
 * piece, a pilot and the mechs it names. The tie to the mechs runs both ways, so loading this
 * table also changes the mech records. The fates tied like that are remembered in m_hung, which
 * the destructor uses to undo the cycle.
 */
#include "configs/FateConfig.h"

#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/PilotConfig.h"
#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "enums/EnumEquip.h"
#include "models/vo/ExAttrVO.h"
#include "models/vo/FateVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/container/Injector.h"

#include <utility>

namespace vexar {

FateConfig::FateConfig() : ConfigReader("FateConfig") {}

// Walks m_hung and not m_dict, because a replaced fate has left the dictionary while its mechs
// still hold it. Emptying one side of the cycle is enough for the reference counts to fall to
// zero.
FateConfig::~FateConfig() {
    for (const auto& fate : m_hung) {
        fate->vecVexar.clear();
    }
}

void FateConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_pilotConfig);
    injector.inject(m_vexarConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_exAttrConfig);
}

void FateConfig::load() {
    readKeyedRows(LOADER, "fate", "id", [&](const TableRow& row) {
        auto fate = std::make_shared<FateVO>();
        fate->id = row.int32("id");
        fate->type = row.int32("type");
        fate->buffType = row.int32("buffType");
        fate->exAttr = std::make_shared<ExAttrVO>(m_exAttrConfig->getExAttrByType(fate->buffType).get());
        fate->param = row.int32("param");
        findEquip(*fate, row.int32("equipID"));
        fate->pilot = m_pilotConfig->getPilotByID(row.int32("pilotID"));
        // Has to come before fileRow, which is given the pointer by move.
        hangOnVexars(fate, row.text("vexarID"));
        fileRow(m_dict, fate->id, std::move(fate));
    });
}

void FateConfig::findEquip(FateVO& fate, std::int32_t id) const {
    // Stops at the first kind that has the id, and relies on fate.equip being null on entry; it
    // stays null when no kind has it.
    for (std::int32_t kind = EnumEquip::WEAPON; kind <= EnumEquip::ENERGY && !fate.equip; ++kind) {
        fate.equip = m_equipConfig->getEquip(kind, id);
    }
}

void FateConfig::hangOnVexars(const std::shared_ptr<FateVO>& fate, std::string_view ids) {
    fate->vecVexar.reserve(pieceCount(ids, ','));
    // For "3,7,9" vecVexar becomes 9, 7, 3. Ids without a mech are left out, so the list can be
    // shorter than the text.
    forEachPieceBackwards(ids, ',', [&](std::string_view id) {
        if (std::shared_ptr<VexarBaseVO> vexar = m_vexarConfig->getVexar(TableRow::toUint32(id))) {
            vexar->vecGroup->push_back(fate);
            fate->vecVexar.push_back(std::move(vexar));
        }
    });
    if (!fate->vecVexar.empty()) {
        m_hung.push_back(fate);
    }
}

std::shared_ptr<FateVO> FateConfig::getFate(std::int32_t id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
