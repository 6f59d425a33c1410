// One line of the guild event log: the common layout's "spr_guildevent_item" with the acting
// player's picture and level, the time and the line's text in colours.
#pragma once

#include "uis/common/RecordItemRenderer.h"

#include <memory>

namespace platform {
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class GuildEventVO;
class IconProxy;

class GuildEventItemRenderer : public RecordItemRenderer<GuildEventVO> {
public:
    static constexpr double ROW_HEIGHT = 84;

    GuildEventItemRenderer();

    double rowHeight() const override { return ROW_HEIGHT; }
    const std::shared_ptr<platform::TextField>& txtInfo() const { return m_txtInfo; }
    const std::shared_ptr<platform::TextField>& txtTime() const { return m_txtTime; }
    const std::shared_ptr<platform::TextField>& txtLevel() const { return m_txtLevel; }
    const std::shared_ptr<IconProxy>& icon() const { return m_icon; }

protected:
    void commitData() override;

private:
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::TextField> m_txtLevel;
    std::shared_ptr<platform::TextField> m_txtTime;
    std::shared_ptr<platform::TextField> m_txtInfo;
};

} // namespace vexar
