// One line of the chat panel's list: the layout symbol "spr_chat_item" with the talker's name in
// "txtname", coloured by channel, and the line in "txtcontent", which grows downwards to fit, so
// rows differ in height. Both are shown as plain text, never read as markup. A filled row is
// flattened into one picture until it is handed another line.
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

class ChatVO;

class ChatItemRenderer : public RecordItemRenderer<ChatVO> {
public:
    static constexpr std::uint32_t SYSTEM_COLOUR = 0xFFCC00;
    static constexpr std::uint32_t GUILD_COLOUR = 0xFA54EF;
    static constexpr std::uint32_t WORLD_COLOUR = 0x00FFFF;

    explicit ChatItemRenderer(platform::LayoutLibrary& layout);

    double rowHeight() const override;

    static std::uint32_t nameColour(std::int32_t model);

protected:
    void commitData() override;

private:
    std::shared_ptr<platform::Sprite> m_skin;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtContent;
};

} // namespace vexar
