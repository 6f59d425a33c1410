// The base of an activity panel filled with one kind of slot record (its Data): fillSlot takes
// that record out of the slot and hands it to the panel's fill; a slot holding another record,
// or a record without the player where the panel needs one, is logged and ignored.
#pragma once

#include "platform/log/Log.h"
#include "uis/activity/ActivityPanel.h"

#include <string>
#include <variant>

namespace vexar {

// How a panel names itself and its record when it refuses a slot, and whether its record must
// carry the player.
struct SlotRecordKind {
    const char* panel;
    const char* record;
    bool needsPlayer = false;
};

template <typename Record>
class FilledActivityPanel : public ActivityPanel {
public:
    // The record the panel is filled with.
    using Data = Record;

    void fillSlot(const ActivitySlotData& data) final {
        const auto* record = std::get_if<Record>(&data);
        if (!record || !hasPlayer(*record)) {
            platform::logError(std::string(m_kind.panel) + ": the slot's record is no " + m_kind.record);
            return;
        }
        fill(*record);
    }

protected:
    explicit FilledActivityPanel(SlotRecordKind kind) : m_kind(kind) {}

    virtual void fill(const Record& record) = 0;

private:
    bool hasPlayer(const Record& record) const {
        if constexpr (requires { record.playervo; }) {
            return !m_kind.needsPlayer || record.playervo;
        } else {
            return true;
        }
    }

    SlotRecordKind m_kind;
};

} // namespace vexar
