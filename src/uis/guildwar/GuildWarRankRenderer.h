// One row of the points ranking: the guild's place by war score, its name, its first three war
// placings and its war score, from the war layout's "spr_source_rank_item".
#pragma once

#include "platform/ui/ListItemRenderer.h"

#include <memory>
#include <string_view>

namespace platform {
class TextField;
}

namespace vexar {

class GuildInfoVO;
class MySwf;

class GuildWarRankRenderer : public platform::ListItemRenderer {
public:
    static constexpr double ROW_HEIGHT = 56;

    explicit GuildWarRankRenderer(MySwf& layout);

    std::shared_ptr<GuildInfoVO> guild() const;
    double rowHeight() const override { return ROW_HEIGHT; }
    std::shared_ptr<platform::TextField> text(std::string_view name) const;

protected:
    void commitData() override;

private:
    std::shared_ptr<platform::Sprite> m_item;
};

} // namespace vexar
