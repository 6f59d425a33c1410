/*
 * Reads two sections of one table: the modes go into a single list, and each slot record then
 * receives a pointer to that list. All slots thus offer the same modes, and a change to the list
 * shows in every one of them. Slots are found by the id of their row.
 */
#include "configs/TrainingConfig.h"

#include "configs/TableRow.h"
#include "models/vo/TrainingModeVO.h"
#include "platform/num/Number.h"

#include <string>

namespace vexar {
namespace {

// addExp is divided by this and cut to a whole number: 250 becomes 2.
constexpr double kEffectScale = 100;
// exAddRate stays a fraction: 2500 becomes 0.25.
constexpr double kRateScale = 10000;

} // namespace

TrainingConfig::TrainingConfig() : ConfigReader("TrainingConfig") {}

void TrainingConfig::load() {
    const OwnedAttributeName nameAttribute(localisedAttribute("name"));
    readTable(LOADER, [&](const TableRow& root) {
        root.child("modes").forEachChild("mode", [&](const TableRow& row) {
            auto mode = std::make_shared<TrainingModeVO>();
            mode->id = row.int32("id");
            mode->name = row.text(nameAttribute);
            mode->time = row.int32("time");
            mode->silver = row.int32("silver");
            mode->gold = row.int32("gold");
            mode->addExpRate = platform::num::toInt32(row.real("addExp") / kEffectScale);
            mode->exAddRate = row.real("exAddRate") / kRateScale;
            m_modes->push_back(std::move(mode));
        });
        root.child("trains").forEachChild("train", [&](const TableRow& row) {
            auto slot = std::make_shared<TrainingBaseVO>();
            slot->id = row.int32("id");
            slot->reqLevel = row.int32("level");
            slot->silver = row.int32("silver");
            slot->gold = row.int32("gold");
            // Shares the list, without copying it. m_modes has to stay the same object, as slots
            // already filed would keep pointing at a replaced one.
            slot->vecMode = m_modes;
            fileRow(m_rows, slot->id, std::move(slot));
        });
    });
}

std::shared_ptr<TrainingBaseVO> TrainingConfig::getTrainingByIndex(std::int32_t index) const {
    return lookup(m_rows, index);
}

} // namespace vexar
