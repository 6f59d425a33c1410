// What the three answers about a mech's charge positions share once the server has granted them:
// the mech the answer is about with the position, the kind and the level it names,
// each checked (a missing field, a position outside 0 to 7, a kind the charge table does not hold
// or a level outside the kind's rows is logged and changes nothing).
#pragma once

#include "configs/ChargeConfig.h"
#include "models/vo/ChargeQualityBaseVO.h"
#include "models/vo/ChargeQualityVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/log/Log.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vexar {

struct ChargeAnswer {
    static constexpr std::int32_t POSITION_COUNT = 8;

    std::shared_ptr<VexarVO> mech;
    std::int32_t pos = 0;
    std::int32_t level = 0;
    // The kind named, when the answer's kind is read.
    std::shared_ptr<ChargeQualityBaseVO> kind;

    // A new charge of the kind and level at the position, replacing what it held.
    void storeCharge() const {
        auto charge = std::make_shared<ChargeQualityVO>(kind.get());
        charge->level = level;
        mech->dictCharge[pos] = std::move(charge);
    }

    // The checked answer, or nothing. withKind: the answer's kind id is read and must name a
    // kind of the table; without it, the level is checked against the kind already at the
    // position.
    template <typename Answer>
    static std::optional<ChargeAnswer> read(const Answer& answer, const char* command, const PlayerVO& player,
                                            const ChargeConfig& charges, bool withKind) {
        const auto refuse = [command](const std::string& why) {
            platform::logWarning(std::string(command) + ": " + why + "; no charge changed");
            return std::nullopt;
        };
        ChargeAnswer checked;
        checked.mech = player.getVexarByDBID(static_cast<std::uint32_t>(answer.norgandbid()));
        if (!checked.mech) {
            return refuse("no mech " + std::to_string(answer.norgandbid()));
        }
        if (!answer.has_npos() || !answer.has_nslotlv() || (withKind && !answer.has_nslotid())) {
            return refuse("a success without its position, kind or level");
        }
        checked.pos = answer.npos();
        checked.level = answer.nslotlv();
        if (checked.pos < 0 || checked.pos >= POSITION_COUNT) {
            return refuse("no charge position " + std::to_string(checked.pos));
        }
        const ChargeQualityBaseVO* rows = nullptr;
        if (withKind) {
            checked.kind = charges.getChargeByID(answer.nslotid());
            if (!checked.kind) {
                return refuse("no charge kind " + std::to_string(answer.nslotid()));
            }
            rows = checked.kind.get();
        } else {
            const auto held = checked.mech->dictCharge.find(checked.pos);
            if (held == checked.mech->dictCharge.end() || !held->second) {
                return refuse("position " + std::to_string(checked.pos) + " holds no charge");
            }
            rows = held->second.get();
        }
        const auto levels = rows->vecLevel ? static_cast<std::int32_t>(rows->vecLevel->size()) : 0;
        if (checked.level < 1 || checked.level > levels) {
            return refuse("level " + std::to_string(checked.level) + " of a kind with " + std::to_string(levels) + " rows");
        }
        return checked;
    }
};

} // namespace vexar
