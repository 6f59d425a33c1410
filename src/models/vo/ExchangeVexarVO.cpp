/*
 * Answers for an offer by visiting whichever record kind its variant holds; monostate and a null
 * pointer both count as no record.
 */
#include "models/vo/ExchangeVexarVO.h"

#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ItemGroupVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/VexarBaseVO.h"

#include <type_traits>

namespace vexar {
namespace {

// The cast gives every kind one return type, since CrispVO's id is unsigned.
template <typename Record> std::int32_t idOf(const Record& record) {
    return static_cast<std::int32_t>(record.id);
}

// Being a non-template, this overload wins over the template below for item groups, whose shown
// text is txt.
std::string nameOf(const ItemGroupVO& group) {
    return group.txt;
}

template <typename Record> std::string nameOf(const Record& record) {
    return record.name;
}

} // namespace

bool ExchangeVexarVO::hasItem() const {
    return std::visit(
        [](const auto& record) {
            // The branch must be chosen at compile time: monostate cannot be compared with
            // nullptr.
            if constexpr (std::is_same_v<std::decay_t<decltype(record)>, std::monostate>) {
                return false;
            } else {
                // A typed alternative can still hold a null pointer, so the kind alone does not
                // prove a record.
                return record != nullptr;
            }
        },
        item);
}

std::int32_t ExchangeVexarVO::itemId() const {
    return std::visit(
        [](const auto& record) -> std::int32_t {
            if constexpr (std::is_same_v<std::decay_t<decltype(record)>, std::monostate>) {
                return 0;
            } else {
                return record ? idOf(*record) : 0;
            }
        },
        item);
}

std::string ExchangeVexarVO::itemName() const {
    return std::visit(
        [](const auto& record) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(record)>, std::monostate>) {
                return {};
            } else {
                return record ? nameOf(*record) : std::string();
            }
        },
        item);
}

} // namespace vexar
