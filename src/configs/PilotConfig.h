// The pilots: one configuration record per pilot kind with its attributes and portraits, and the
// default pilot (1999) that stands in a mech slot without a pilot of the player's. Read from
// "pilotconf".
#pragma once

#include "configs/ConfigReader.h"
#include "configs/IdMap.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class PilotBaseVO;
class PilotVO;

class PilotConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "pilotconf";
    static constexpr std::int32_t DEFAULT_PILOT_ID = 1999;
    // The pilot whose pictures the default pilot shows, and from which it is made when the table
    // has no row of its own for it.
    static constexpr std::int32_t DEFAULT_PILOT_MODEL_ID = 1101;

    PilotConfig();

    // The pilot, or null.
    std::shared_ptr<PilotBaseVO> getPilotByID(std::int32_t id) const;
    // An owned record of pilot 1999; null when the table has neither pilot 1999 nor 1101.
    std::shared_ptr<PilotVO> defaultPilot() const { return m_defaultPilot; }

private:
    void load() override;
    // The picture number of a pilot's three portraits.
    static std::string pictureOf(std::int32_t id);
    void setPictures(PilotBaseVO& pilot) const;
    void makeDefaultPilot();

    IdMap<std::int32_t, std::shared_ptr<PilotBaseVO>> m_dict;
    std::shared_ptr<PilotVO> m_defaultPilot;
};

} // namespace vexar
