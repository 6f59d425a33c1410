#include "protocol/FieldTable.h"

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace vexar {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

// The classes met lately, found by address before the map is searched.
constexpr std::size_t kRecentSlots = 64;
// Numbers up to this many are looked up directly; the protocol's run from 1 to a few dozen.
constexpr std::uint32_t kMaxDense = 256;

} // namespace

const FieldTable& FieldTable::of(const Descriptor& descriptor) {
    static const FieldTable* recent[kRecentSlots] = {};
    const FieldTable*& slot = recent[(reinterpret_cast<std::uintptr_t>(&descriptor) >> 4) % kRecentSlots];
    if (!slot || slot->descriptor != &descriptor) {
        slot = &made(descriptor);
    }
    return *slot;
}

bool FieldTable::canRepeatSingular() const {
    if (m_canRepeatSingular < 0) {
        std::vector<const FieldTable*> met;
        m_canRepeatSingular = reachesSingular(met) ? 1 : 0;
    }
    return m_canRepeatSingular == 1;
}

// Over the records not met yet, so that classes holding each other end.
bool FieldTable::reachesSingular(std::vector<const FieldTable*>& met) const {
    if (singularCount > 0) {
        return true;
    }
    met.push_back(this);
    for (const Field& field : fields) {
        if (field.record && std::find(met.begin(), met.end(), field.record) == met.end() &&
            field.record->reachesSingular(met)) {
            return true;
        }
    }
    return false;
}

const FieldTable& FieldTable::made(const Descriptor& descriptor) {
    static std::unordered_map<const Descriptor*, std::unique_ptr<FieldTable>> tables;
    auto& table = tables[&descriptor];
    if (!table) {
        // Filed before it is filled, so that a class nesting itself finds its own table.
        table = std::make_unique<FieldTable>();
        table->fill(descriptor);
    }
    return *table;
}

void FieldTable::fill(const Descriptor& message) {
    descriptor = &message;
    std::uint32_t highest = 0;
    for (int i = 0; i < message.field_count(); ++i) {
        const auto number = static_cast<std::uint32_t>(message.field(i)->number());
        if (number < kMaxDense) {
            highest = std::max(highest, number);
        }
    }
    denseBound = highest + 1;
    fields.resize(denseBound);
    for (int i = 0; i < message.field_count(); ++i) {
        const FieldDescriptor& descriptorOfField = *message.field(i);
        const auto number = static_cast<std::uint32_t>(descriptorOfField.number());
        Field field;
        field.descriptor = &descriptorOfField;
        field.wireType = WireFormatLite::WireTypeForFieldType(
            static_cast<WireFormatLite::FieldType>(descriptorOfField.type()));
        if (!descriptorOfField.is_repeated()) {
            field.singular = true;
            ++singularCount;
            if (number >= FAST_NUMBERS) {
                field.highIndex = highSingularCount++;
            }
        }
        if (number < denseBound) {
            fields[number] = field;
        } else {
            fields.push_back(field);
        }
    }
    // Any tag of a number from 1 to 63: a value of its wire type to pass over, unless it is a
    // field's own.
    for (std::uint32_t tag = 8; tag < steps.size(); ++tag) {
        steps[tag] = stepOf(tag & 7);
    }
    for (Field& field : fields) {
        if (field.descriptor && field.descriptor->type() == FieldDescriptor::TYPE_MESSAGE) {
            field.record = &of(*field.descriptor->message_type());
        }
        if (!field.descriptor || static_cast<std::uint32_t>(field.descriptor->number()) >= FAST_NUMBERS) {
            continue;
        }
        const auto number = static_cast<std::uint32_t>(field.descriptor->number());
        const std::uint32_t tag = number << 3 | field.wireType;
        steps[tag] = static_cast<std::uint8_t>((field.record ? std::uint8_t{RECORD} : stepOf(field.wireType)) |
                                               (field.singular ? SINGULAR : 0));
        records[number] = field.record;
    }
}

} // namespace vexar
