/*
 * Turns a reward variant into a name, an icon location and a cache key, and puts the result into
 * an icon. Both overloads of of() visit the variant and pick a key format by record type at
 * compile time; mechs and fragments share helpers, so their icons are named alike in both. A null
 * record gives an empty picture, which showIn() treats as nothing to show.
 */
#include "uis/transcriptsel/AwardPicture.h"

#include "models/vo/CrispVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/VexarVO.h"
#include "uis/common/IconProxy.h"

#include <type_traits>
#include <variant>

namespace vexar {
namespace {

AwardPicture mechPicture(std::string name, const VexarBaseVO& mech, bool crisp) {
    return AwardPicture{std::move(name), mech.urlSmallIcon, IconProxy::vexarSmallIconName(mech), crisp};
}

// A fragment borrows the icon of the mech it belongs to. Without that mech only the name is kept,
// and the empty loader name makes showIn() clear the icon.
AwardPicture crispPicture(const CrispVO& crisp) {
    if (!crisp.vexar) {
        return AwardPicture{crisp.name, {}, {}, true};
    }
    return mechPicture(crisp.name, *crisp.vexar, true);
}

} // namespace

AwardPicture AwardPicture::of(const BattleAward& award) {
    return std::visit(
        [](const auto& record) -> AwardPicture {
            using Record = typename std::decay_t<decltype(record)>::element_type;
            if (!record) {
                return {};
            }
            if constexpr (std::is_same_v<Record, EquipBaseVO>) {
                // Type and id both enter the key: type 3 with id 12 gives "EquipIcon_3_12",
                // whereas the dropped equipment below would give "Equip12".
                return {record->name, record->url,
                        "EquipIcon_" + std::to_string(record->type) + "_" + std::to_string(record->id), false};
            } else if constexpr (std::is_same_v<Record, VexarBaseVO>) {
                return mechPicture(record->name, *record, false);
            } else if constexpr (std::is_same_v<Record, ItemBaseVO>) {
                return {record->name, record->url, "Item" + std::to_string(record->id), false};
            } else {
                // The last branch takes whatever type remains, so a new alternative in the variant
                // needs its own branch above unless it converts to CrispVO.
                return crispPicture(*record);
            }
        },
        award);
}

AwardPicture AwardPicture::of(const AutoBattleAwardVO::Reward& reward) {
    return std::visit(
        [](const auto& record) -> AwardPicture {
            using Record = typename std::decay_t<decltype(record)>::element_type;
            if (!record) {
                return {};
            }
            if constexpr (std::is_same_v<Record, VexarVO>) {
                return mechPicture(record->name, *record, false);
            } else if constexpr (std::is_same_v<Record, PilotVO>) {
                return {record->name, record->url, "Pilot" + std::to_string(record->id), false};
            } else if constexpr (std::is_same_v<Record, EquipVO>) {
                return {record->name, record->url, "Equip" + std::to_string(record->id), false};
            } else if constexpr (std::is_same_v<Record, ItemVO>) {
                return {record->name, record->url, "Item" + std::to_string(record->id), false};
            } else {
                return crispPicture(*record);
            }
        },
        reward);
}

void AwardPicture::showIn(IconProxy& icon) const {
    // The loader name decides, not the url. Clearing matters because callers reuse their icons,
    // which would otherwise keep the previous picture.
    if (loaderName.empty()) {
        icon.clear();
        return;
    }
    icon.setUrl(url, loaderName, IconProxy::TOP_LEFT, crisp);
}

} // namespace vexar
