// One offer of the mech exchange: the thing offered (a mech, a pilot, a piece of equipment, an
// item, an item group or mech fragments, as configured) and the bag item paid for it, with its
// count. Read by ExchangeVexConfig, shown and pressed by the exchange window's cards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace vexar {

class CrispVO;
class EquipBaseVO;
class ItemBaseVO;
class ItemGroupVO;
class PilotBaseVO;
class VexarBaseVO;

class ExchangeVexarVO {
public:
    // The configuration record of the thing offered; monostate when its id names nothing.
    using Thing = std::variant<std::monostate, std::shared_ptr<VexarBaseVO>, std::shared_ptr<PilotBaseVO>,
                               std::shared_ptr<EquipBaseVO>, std::shared_ptr<ItemBaseVO>,
                               std::shared_ptr<ItemGroupVO>, std::shared_ptr<CrispVO>>;

    // Whether a record stands behind the offer.
    bool hasItem() const;
    // The id of the thing offered as its record gives it; 0 without a record.
    std::int32_t itemId() const;
    // Its name (an item group's text); empty without a record.
    std::string itemName() const;

    Thing item;
    std::shared_ptr<ItemBaseVO> costItem;
    std::int32_t costNum = 0;
};

} // namespace vexar
