// A list row that shows records of one kind, each item a std::shared_ptr<Record>: record() is
// the row's item as that record. listOf makes the list such rows read from the records, so a list
// and its rows name their record once, in the row's type.
#pragma once

#include "platform/ui/ListCollection.h"
#include "platform/ui/ListItemRenderer.h"

#include <any>
#include <memory>
#include <vector>

namespace vexar {

template <typename Record> class RecordItemRenderer : public platform::ListItemRenderer {
public:
    // The record shown, or null while the row waits to be reused.
    std::shared_ptr<Record> record() const {
        const auto* shown = std::any_cast<std::shared_ptr<Record>>(&data());
        return shown ? *shown : nullptr;
    }

    // A list of the records, in their order, as rows of this kind read them.
    template <typename Records> static std::shared_ptr<platform::ListCollection> listOf(const Records& records) {
        std::vector<std::any> items;
        for (const auto& each : records) {
            items.emplace_back(std::shared_ptr<Record>(each));
        }
        return std::make_shared<platform::ListCollection>(std::move(items));
    }
};

} // namespace vexar
