// The war events by id ("guildwar_eventconf"), read once at start-up. The war event pushes copy
// a row into each event they receive; the map window plays an event's effect by its id.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <memory>

namespace vexar {

class GuildWarEventBaseVO;

class GuildWarEventConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "guildwar_eventconf";

    GuildWarEventConfig();

    // The row, or null.
    std::shared_ptr<GuildWarEventBaseVO> getEventByID(std::int32_t id) const;

private:
    void load() override;

    std::map<std::int32_t, std::shared_ptr<GuildWarEventBaseVO>> m_dict;
};

} // namespace vexar
