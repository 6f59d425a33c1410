// The guild titles. Read once from "guildtitleconf"; no window shows them.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <memory>

namespace vexar {

class GuildTitleVO;

class GuildTitleConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "guildtitleconf";

    GuildTitleConfig();

    // The title's row, or null.
    std::shared_ptr<GuildTitleVO> getGuildTitleByID(std::int32_t id) const;

private:
    void load() override;

    std::map<std::int32_t, std::shared_ptr<GuildTitleVO>> m_dict;
};

} // namespace vexar
