/*
 * Builds the levels as running sums: load() keeps one total and one text per bonus outside the row
 * callback, changes the one a row names, and copies the whole set into that row's record. A level
 * therefore answers for itself, with nothing to add up from the levels below it. The sums follow
 * the order of the rows, not their ids, so a reordered table would change them. Stages are worked
 * out from the level number alone and need no loaded table.
 */
#include "configs/TechConfig.h"

#include "configs/TableRow.h"
#include "global/GlobalString.h"
#include "models/vo/TechVO.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"

#include <algorithm>
#include <array>
#include <string>

namespace vexar {
namespace {

// Codes below this are shares in ten-thousandths, from it flat amounts.
constexpr std::int32_t kFlatCodes = 100;

// The order is that of the bonus numbers, bonus 1 at index 0. Addresses are kept instead of
// copies, so the text is read when a row is built, not when this array is first set up.
const std::array<const std::string*, TechVO::EFFECT_COUNT>& labels() {
    static const std::array<const std::string*, TechVO::EFFECT_COUNT> keys = {
        &GlobalString::HP_FRONT,      &GlobalString::FORCE_MID,   &GlobalString::FORCE_BACK,
        &GlobalString::SUBHURT_FRONT, &GlobalString::ADDHURT_MID, &GlobalString::HIT_BACK,
        &GlobalString::DEF_FRONT,     &GlobalString::HP_MID,      &GlobalString::SPPED_BACK};
    return keys;
}

// A total of 250 reads "2.5%" under code 3 and "250" under code 103.
std::string amountText(std::int32_t total, std::int32_t code) {
    if (code < kFlatCodes) {
        return platform::num::toString(total / 100.0) + "%";
    }
    return std::to_string(total);
}

} // namespace

TechConfig::TechConfig() : ConfigReader("TechConfig") {}

void TechConfig::load() {
    const OwnedAttributeName infoAttribute(localisedAttribute("txt"));
    std::array<std::int32_t, TechVO::EFFECT_COUNT> totals{};
    std::array<std::string, TechVO::EFFECT_COUNT> texts{};
    readKeyedRows(LOADER, "advance", "id", [&](const TableRow& row) {
        auto tech = std::make_shared<TechVO>();
        tech->id = row.int32("id");
        tech->star = row.int32("costStar");
        tech->silver = row.int32("costSilver");
        tech->effType = row.int32("effectType");
        std::string info(row.text(infoAttribute));
        for (char& c : info) {
            c = c == '\\' ? '\n' : c;
        }
        tech->info = std::move(info);
        // The last two digits name the bonus, so codes 3 and 103 both mean bonus 3, at index 2.
        // Codes such as 0, 10 or 100 name none; the level is still filed, with the totals of the
        // row before.
        const std::int32_t bonus = tech->effType % kFlatCodes;
        if (bonus >= 1 && bonus <= static_cast<std::int32_t>(TechVO::EFFECT_COUNT)) {
            const auto index = static_cast<std::size_t>(bonus - 1);
            totals[index] += row.int32("param");
            texts[index] = *labels()[index] + "+" + amountText(totals[index], tech->effType);
        } else {
            platform::logWarning("TechConfig: level " + std::to_string(tech->id) + " has the effect code " +
                                 std::to_string(tech->effType) + ", which names no bonus; it adds nothing");
        }
        // Both arrays are copied whole, so later rows leave this level's figures as they are.
        tech->vecParam = totals;
        tech->vecInfo = texts;
        fileRow(m_dict, tech->id, std::move(tech));
    });
}

std::shared_ptr<TechVO> TechConfig::getTechByID(std::int32_t id) const {
    return lookup(m_dict, id);
}

// Relies on ids that start at 1 and rise without gaps: a missing id reads as the end of the table.
std::shared_ptr<TechVO> TechConfig::nextTech(const std::shared_ptr<TechVO>& reached) const {
    return getTechByID(reached ? reached->id + 1 : 1);
}

// Level 6 is stage 1 with 6 holes lit, level 7 is stage 2 with 1, and level 70 passes every end
// and is stage 8 with 1. Level 0 gives stage 1 with none lit; a negative level is held at 0 holes.
TechConfig::Stage TechConfig::stageOf(std::int32_t level) {
    // The last level of each stage but the last.
    static constexpr std::array<std::int32_t, STAGE_COUNT - 1> kStageEnds = {6, 12, 21, 30, 42, 54, 69};
    std::int32_t before = 0;
    std::int32_t stage = 1;
    for (const std::int32_t end : kStageEnds) {
        if (level <= end) {
            break;
        }
        before = end;
        ++stage;
    }
    return {stage, std::max(0, level - before)};
}

} // namespace vexar
