// The nineteen points of the war map by id ("guildwar_mapconf"), read once at start-up: each
// point's kind and name, the points per second it yields and its neighbours. The war log quotes
// names and values; the map window lays the points out and moves along the neighbours.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace vexar {

class GuildWarMapPosVO;

class GuildWarMapConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "guildwar_mapconf";
    using Dict = std::map<std::int32_t, std::shared_ptr<GuildWarMapPosVO>>;

    GuildWarMapConfig();

    // The point, or null.
    std::shared_ptr<GuildWarMapPosVO> getPosByID(std::int32_t id) const;
    const Dict& dict() const { return m_dict; }

    // The neighbours written as "2,3,4": each piece an integer (0 when it is none), [0] for an
    // empty text.
    static std::vector<std::int32_t> readNear(std::string_view text);

private:
    void load() override;

    Dict m_dict;
};

} // namespace vexar
