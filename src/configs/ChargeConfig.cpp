/*
 * Loads four independent groups of one document into four dictionaries: positions, charge kinds,
 * and the energy that mechs and items offer. The lookups then answer from those dictionaries; the
 * first two give a shared record, the energy ones a number.
 */
#include "configs/ChargeConfig.h"

#include "configs/TableRow.h"
#include "global/GlobalConfig.h"
#include "models/vo/ChargePosVO.h"
#include "models/vo/ChargeQualityBaseVO.h"

#include <cmath>
#include <string>

namespace vexar {
namespace {

// The name attribute of the current language; the simplified Chinese one is spelt "efectName".
const char* effectNameAttribute() {
    // Any language without a branch here, simplified Chinese included, takes the last name.
    const std::string& language = GlobalConfig::g_language;
    if (language == "cn_t") {
        return "twEffectName";
    }
    if (language == "en") {
        return "enEffectName";
    }
    if (language == "de") {
        return "geEffectName";
    }
    if (language == "es") {
        return "esEffectName";
    }
    return "efectName";
}

// The rows named child below every element named group under the root.
template <typename Visit> void forEachEntry(const TableRow& root, const char* group, const char* child,
                                            Visit&& visit) {
    // Several sections of one group name are read one after the other, as if they were one.
    root.forEachChild(group, [&](const TableRow& section) { section.forEachChild(child, visit); });
}

} // namespace

ChargeConfig::ChargeConfig() : ConfigReader("ChargeConfig") {}

void ChargeConfig::load() {
    const auto document = openTable(LOADER);
    if (!document) {
        return;
    }
    const TableRow root = parsedRow(document->document_element());
    forEachEntry(root, "pos", "index", [this](const TableRow& row) {
        if (!keepsKeyedRow(row, "pos")) {
            return;
        }
        auto position = std::make_shared<ChargePosVO>();
        // Table positions count from 1 and the stored ones from 0, so table position 1 is found
        // with getChargePosByPos(0).
        position->pos = row.int32("pos") - 1;
        position->advanceLevel = row.int32("advanceLevel");
        forEachPiece(row.text("costItem"), '|', [&](std::string_view piece) {
            // A cost piece must have exactly two parts: of "3001,5|3002" the first becomes the
            // pair 3001 and 5, and the second is dropped. The check also guarantees the comma that
            // the split below relies on.
            if (pieceCount(piece, ',') != 2) {
                return;
            }
            const std::size_t comma = piece.find(',');
            position->costItem.emplace_back(TableRow::toInt32(piece.substr(0, comma)),
                                            TableRow::toInt32(piece.substr(comma + 1)));
        });
        fileRow(m_positions, position->pos, std::move(position));
    });
    const AttributeName nameAttribute(effectNameAttribute());
    forEachEntry(root, "charge", "chargeLevel", [&](const TableRow& row) {
        if (!keepsKeyedRow(row, "id")) {
            return;
        }
        auto kind = std::make_shared<ChargeQualityBaseVO>();
        kind->id = row.int32("id");
        kind->effectType = row.int32("effectType");
        kind->maxLevel = row.int32("maxLevel");
        kind->quality = row.int32("quality");
        kind->efectName = row.text(nameAttribute);
        row.forEachChild("level", [&](const TableRow& level) {
            // A param that reads as NaN is stored as 0, since NaN would spread through any
            // calculation made with it.
            const double param = level.real("param");
            kind->vecLevel->push_back(
                {level.int32("level"), std::isnan(param) ? 0.0 : param, level.int32("levelUpEnergy")});
        });
        fileRow(m_kinds, kind->id, std::move(kind));
    });
    forEachEntry(root, "vexar2Energy", "materialVexar", [this](const TableRow& row) {
        if (keepsKeyedRow(row, "vexarId")) {
            fileRow(m_vexarEnergy, row.int32("vexarId"), row.int32("offerEnergy"));
        }
    });
    forEachEntry(root, "crisp2Energy", "materialCrisp", [this](const TableRow& row) {
        if (keepsKeyedRow(row, "itemId")) {
            fileRow(m_itemEnergy, row.int32("itemId"), row.int32("offerEnergy"));
        }
    });
}

std::shared_ptr<ChargePosVO> ChargeConfig::getChargePosByPos(std::int32_t pos) const {
    return lookup(m_positions, pos);
}

std::shared_ptr<ChargeQualityBaseVO> ChargeConfig::getChargeByID(std::int32_t id) const {
    return lookup(m_kinds, id);
}

// A mech absent from the table offers 0 energy, which the caller can't tell from a row that lists
// 0.
std::int32_t ChargeConfig::getVexarEnergyByVexar(std::int32_t vexarId) const {
    const auto found = m_vexarEnergy.find(vexarId);
    return found == m_vexarEnergy.end() ? 0 : found->second;
}

// As for mechs, an unlisted item offers 0.
std::int32_t ChargeConfig::getItemEnergyByID(std::int32_t itemId) const {
    const auto found = m_itemEnergy.find(itemId);
    return found == m_itemEnergy.end() ? 0 : found->second;
}

} // namespace vexar
