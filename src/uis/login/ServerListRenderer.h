// One row of the server selection's zone list: the layout symbol "spr_server" (named "server")
// with the zone's name in "txtname" and, in "txtstate", "New Server" in green for a recommended
// zone or "Full" in red for the others. The list makes a handful and hands them the zones that
// scroll into view.
#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/RecordItemRenderer.h"

#include <cstdint>
#include <memory>

namespace platform {
class LayoutLibrary;
}

namespace vexar {

class ZoneVO;

class ServerListRenderer : public RecordItemRenderer<ZoneVO> {
public:
    static constexpr std::uint32_t NEW_COLOUR = 0x54FF91;
    static constexpr std::uint32_t FULL_COLOUR = 0xF74D8E;

    // The skin comes from the login windows' layout.
    explicit ServerListRenderer(platform::LayoutLibrary& layout);

protected:
    void commitData() override;

private:
    std::shared_ptr<platform::Sprite> m_skin;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtState;
};

} // namespace vexar
