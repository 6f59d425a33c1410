/*
 * Sorts a reward id into a kind by its numeric range, looks the record up in that kind's table and
 * returns a new gift entry with type, count and record. The currency ids are tested first because
 * they lie inside the open-ended last range. Between calls only the injected tables are held, so
 * ids can be converted in any order.
 */
#include "commands/service/cs/item/OpenItemAwards.h"

#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/VexarConfig.h"
#include "enums/EnumGiftType.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/container/Injector.h"

#include <array>

namespace vexar {
namespace {

constexpr std::int32_t FIRST_CURRENCY = 8000;
// The position is the mapping: index n stands for id 8000 + n, so 8003 gives YUELI. Reordering
// changes what ids mean, while appending widens the currency range, as award takes its bound from
// size().
constexpr std::array<std::int32_t, 6> CURRENCIES = {EnumGiftType::GOLD,  EnumGiftType::SILVER,
                                                    EnumGiftType::ENERGY, EnumGiftType::YUELI,
                                                    EnumGiftType::HONOR, EnumGiftType::FRIENDPOINT};

// A record of one kind, or nothing (an empty record) when its table lacks the id.
template <typename T> GiftItemVO::Item recordOf(std::shared_ptr<T> record) {
    // A null pointer returned as it is would still count as a record of type T; monostate marks
    // the absence instead.
    if (!record) {
        return std::monostate{};
    }
    return record;
}

} // namespace

OpenItemAwards::OpenItemAwards(platform::Injector& injector) {
    injector.inject(m_vexarConf);
    injector.inject(m_pilotConf);
    injector.inject(m_equipConf);
    injector.inject(m_itemConf);
    injector.inject(m_crispConf);
}

std::shared_ptr<GiftItemVO> OpenItemAwards::award(std::int32_t id, std::int32_t count) const {
    auto gift = std::make_shared<GiftItemVO>();
    gift->count = count;
    // Id 7999 gives -1 and 8006 gives 6, one past the last index; both miss the currencies and go
    // on to the ranges, where they end as CRISP.
    const std::int32_t currency = id - FIRST_CURRENCY;
    if (currency >= 0 && currency < static_cast<std::int32_t>(CURRENCIES.size())) {
        gift->type = CURRENCIES[static_cast<std::size_t>(currency)];
    } else if (id < 1001) {
        gift->type = EnumGiftType::VEXAR;
        // Ids of 0 and below reach this branch too. They skip the lookup, since the cast would
        // turn -1 into 4294967295, and get an empty record.
        gift->item = recordOf(id > 0 ? m_vexarConf->getVexar(static_cast<std::uint32_t>(id))
                                     : std::shared_ptr<VexarBaseVO>());
    } else if (id <= 2000) {
        gift->type = EnumGiftType::PILOT;
        gift->item = recordOf(m_pilotConf->getPilotByID(id));
    } else if (id <= 3000) {
        gift->type = EnumGiftType::EQUIP;
        gift->item = recordOf(m_equipConf->getEquipByID(id));
    } else if (id <= 5000) {
        gift->type = EnumGiftType::ITEM;
        gift->item = recordOf(m_itemConf->getItemByID(id));
    } else {
        gift->type = EnumGiftType::CRISP;
        gift->item = recordOf(m_crispConf->getCrispByID(static_cast<std::uint32_t>(id)));
    }
    return gift;
}

} // namespace vexar
