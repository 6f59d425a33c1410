// One row of the points ranking: the guild's place by war score, its name, its first three war
// placings and its war score, from the war layout's "spr_source_rank_item".
#pragma once

#include "uis/common/RecordItemRenderer.h"

#include <memory>

namespace platform {
class Sprite;
}

namespace vexar {

class GuildInfoVO;
class MySwf;

class GuildWarRankRenderer : public RecordItemRenderer<GuildInfoVO> {
public:
    static constexpr double ROW_HEIGHT = 56;

    explicit GuildWarRankRenderer(MySwf& layout);

    double rowHeight() const override { return ROW_HEIGHT; }
    const std::shared_ptr<platform::Sprite>& item() const { return m_item; }

protected:
    void commitData() override;

private:
    std::shared_ptr<platform::Sprite> m_item;
};

} // namespace vexar
