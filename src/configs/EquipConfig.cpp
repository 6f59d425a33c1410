/*
 * Loads five equipment tables of the same shape through one routine, driven by a table of file and
 * attribute names. The kind number indexes both that table and m_dicts, so the two must keep the
 * same order. Extra attributes are resolved through the ExAttrConfig bean while rows are read.
 */
#include "configs/EquipConfig.h"

#include "configs/ExAttrConfig.h"
#include "configs/TableRow.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/ExAttrVO.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"

namespace vexar {

namespace {

// The file of one equipment kind and the attributes of the kind's own stat.
struct KindTable {
    const char* loader;
    const char* rowName;
    AttributeName baseAttribute;
    AttributeName growthAttribute;
};

// In EnumEquip order.
constexpr std::array<KindTable, EnumEquip::SLOT_COUNT> kKindTables{{
    {"weaponconf", "weapon", "baseAtk", "atkStrGrowth"},
    {"mechanearconf", "mecha", "nearDefBace", "nearDefStrGrowth"},
    {"mechafarconf", "mecha", "farDefBace", "farDefStrGrowth"},
    {"powerconf", "power", "basespeed", "speedStrGrowth"},
    {"energyconf", "energy", "baseHp", "hpStrGrowth"},
}};

} // namespace

EquipConfig::EquipConfig() : ConfigReader("EquipConfig") {}

void EquipConfig::injectTables(platform::Injector& injector) {
    // Needed before load(), because readExAttrs looks up each attribute type there.
    injector.inject(m_exAttrConfig);
}

void EquipConfig::load() {
    for (std::int32_t kind = EnumEquip::WEAPON; kind <= EnumEquip::ENERGY; ++kind) {
        loadKind(kind);
    }
}

void EquipConfig::loadKind(std::int32_t kind) {
    const KindTable& table = kKindTables[static_cast<std::size_t>(kind)];
    const OwnedAttributeName nameAttribute(localisedAttribute("name"));
    Dict& dict = m_dicts[static_cast<std::size_t>(kind)];
    readKeyedRows(table.loader, table.rowName, "id", [&](const TableRow& row) {
        auto equip = std::make_shared<EquipBaseVO>();
        equip->id = row.int32("id");
        equip->name = reviewName("裝備", "装备", equip->id).value_or(std::string(row.text(nameAttribute)));
        equip->type = kind;
        equip->url = getUrl(joined({"res/equip/equip", std::to_string(equip->id), ".png"}));
        equip->quality = row.int32("quality");
        // The attack type is read for weapons only; other kinds keep the record's initial value.
        if (kind == EnumEquip::WEAPON) {
            equip->attackType = row.int32("attackType");
        }
        equip->baseAttr = row.real(table.baseAttribute);
        equip->attrStrGrowth = row.real(table.growthAttribute);
        readExAttrs(*equip, row.text("exAttr"));
        equip->sellSilver = row.int32("sellSilver");
        fileRow(dict, equip->id, std::move(equip));
    });
}

void EquipConfig::readExAttrs(EquipBaseVO& equip, std::string_view text) const {
    // A lone "0" stands for no extra attributes. An empty text ends the same way, as its single
    // empty piece is skipped below.
    if (text == "0") {
        return;
    }
    // An upper bound, since empty pieces are counted but add nothing.
    equip.exAttr->reserve(pieceCount(text, '|'));
    forEachPiece(text, '|', [&](std::string_view piece) {
        // A trailing "|" leaves an empty last piece, and "||" one in between; neither names an
        // attribute.
        if (piece.empty()) {
            return;
        }
        // A piece is a type, then an optional parameter. In "3,25,7" the type is 3 and the
        // parameter 25; what follows the second comma is ignored.
        const std::size_t comma = piece.find(',');
        const std::int32_t type = TableRow::toInt32(piece.substr(0, comma));
        auto attribute = std::make_shared<ExAttrVO>(m_exAttrConfig->getExAttrByType(type).get());
        if (comma != std::string_view::npos) {
            // Without a second comma the length comes out huge and substr cuts it at the end, so
            // "3,25" also gives 25.
            attribute->param =
                TableRow::toInt32(piece.substr(comma + 1, piece.find(',', comma + 1) - comma - 1));
        }
        equip.exAttr->push_back(std::move(attribute));
    });
}

std::shared_ptr<EquipBaseVO> EquipConfig::getEquip(std::int32_t kind, std::int32_t id) const {
    // The check comes before the cast, because an unknown kind would index past the dictionaries.
    if (kind < EnumEquip::WEAPON || kind > EnumEquip::ENERGY) {
        platform::logWarning("EquipConfig::getEquip: equipment kind " + std::to_string(kind) +
                             " has no table");
        return nullptr;
    }
    return lookup(m_dicts[static_cast<std::size_t>(kind)], id);
}

// Searches the kinds in table order, so an id used by two kinds gives the earlier one; use
// getEquip when the kind is known.
std::shared_ptr<EquipBaseVO> EquipConfig::getEquipByID(std::int32_t id) const {
    for (const Dict& dict : m_dicts) {
        if (auto equip = lookup(dict, id)) {
            return equip;
        }
    }
    return nullptr;
}

} // namespace vexar
