/*
 * Builds one gift bundle per table row by resolving the ids written in the row against four other
 * config tables. Silver comes straight from a number, while pilots, mechs and listed things pass
 * through helpers that append a reward only when its record exists. The injected tables must
 * therefore be loaded before this one, or their rewards would be missing from the bundles. Once
 * loaded, a lookup just returns the finished bundle.
 */
#include "configs/VipitemConfig.h"

#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "enums/EnumGiftType.h"
#include "global/GlobalFunction.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/RewardList.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/container/Injector.h"

namespace vexar {
namespace {

// An equipment id lies above this and up to LAST_EQUIP_ID; an item id above LAST_EQUIP_ID.
constexpr std::int32_t FIRST_EQUIP_ID = 2000;
constexpr std::int32_t LAST_EQUIP_ID = 3000;

// The reward of a record, or nullptr for a record its table lacks.
template <typename Record>
std::shared_ptr<GiftItemVO> rewardOf(std::int32_t type, std::int32_t count, std::shared_ptr<Record> record) {
    // A null result tells the caller to leave the reward out, so an id without a record never
    // becomes an entry with an empty item.
    if (!record) {
        return nullptr;
    }
    auto reward = std::make_shared<GiftItemVO>();
    reward->type = type;
    reward->count = count;
    reward->item = std::move(record);
    return reward;
}

// Appends at the end of the bundle, so the order of the calls is the order of the rewards.
template <typename Record> void addReward(GiftGroupVO& bundle, std::int32_t type, std::int32_t count,
                                          std::shared_ptr<Record> record) {
    if (auto reward = rewardOf(type, count, std::move(record))) {
        bundle.vecGift.push_back(std::move(reward));
    }
}

} // namespace

VipitemConfig::VipitemConfig() : ConfigReader("VipitemConfig") {}

// The add helpers use these pointers without a null check, so they must be set before load runs.
void VipitemConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_itemConfig);
}

void VipitemConfig::load() {
    readKeyedRows(LOADER, "item", "id", [&](const TableRow& row) {
        auto bundle = std::make_shared<GiftGroupVO>();
        bundle->id = row.int32("id");
        bundle->info = GlobalFunction::stringWrapTransform(row.text("txt"));
        bundle->need = row.int32("needVipLv");
        // Zero or negative silver adds no entry. The silver reward is built by hand because it has
        // no table record, and rewardOf would return null without one.
        if (const std::int32_t silver = row.int32("silver"); silver > 0) {
            auto reward = std::make_shared<GiftItemVO>();
            reward->type = EnumGiftType::SILVER;
            reward->count = silver;
            bundle->vecGift.push_back(std::move(reward));
        }
        addPilots(*bundle, row.text("pilot"));
        addMechs(*bundle, row.text("vexar"));
        addThings(*bundle, row.text("item"));
        fileRow(m_dict, bundle->id, std::move(bundle));
    });
}

void VipitemConfig::addPilots(GiftGroupVO& bundle, std::string_view ids) const {
    forEachPiece(ids, ',', [&](std::string_view piece) {
        // Ids of zero or less are dropped before the lookup. Each id listed gives a count of 1, so
        // an id written twice yields two separate entries.
        if (const std::int32_t id = TableRow::toInt32(piece); id > 0) {
            addReward(bundle, EnumGiftType::PILOT, 1, m_pilotConfig->getPilotByID(id));
        }
    });
}

void VipitemConfig::addMechs(GiftGroupVO& bundle, std::string_view ids) const {
    forEachPiece(ids, ',', [&](std::string_view piece) {
        // The test for a positive id also keeps a negative number from turning into a huge
        // unsigned one in the cast below.
        if (const std::int32_t id = TableRow::toInt32(piece); id > 0) {
            addReward(bundle, EnumGiftType::VEXAR, 1, m_vexarConfig->getVexar(static_cast<std::uint32_t>(id)));
        }
    });
}

// The pack's own bounds over the one reward-list reader: equipment above 2000 up to 3000, items
// above; any other id gives nothing.
void VipitemConfig::addThings(GiftGroupVO& bundle, std::string_view pairs) const {
    // The shared reader handles the list's text and this callback only chooses the table. Id 2000
    // gives null, 2001 and 3000 are looked up as equipment, and 3001 as an item.
    RewardList::appendGifts(bundle, pairs, RewardList::Mode::CountOptional,
                            [this](const RewardList::Entry& entry) -> std::shared_ptr<GiftItemVO> {
                                if (entry.id > FIRST_EQUIP_ID && entry.id <= LAST_EQUIP_ID) {
                                    return rewardOf(EnumGiftType::EQUIP, entry.count, m_equipConfig->getEquipByID(entry.id));
                                }
                                if (entry.id > LAST_EQUIP_ID) {
                                    return rewardOf(EnumGiftType::ITEM, entry.count, m_itemConfig->getItemByID(entry.id));
                                }
                                return nullptr;
                            });
}

std::shared_ptr<GiftGroupVO> VipitemConfig::getVipItemByID(std::int32_t id) const {
    return lookup(m_dict, id);
}

} // namespace vexar
