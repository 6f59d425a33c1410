#include "uis/guildwar/GuildWarRankRenderer.h"

#include "models/vo/GuildInfoVO.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <array>
#include <string>

namespace vexar {
namespace {

// The columns of the first three war placings.
constexpr std::array<const char*, 3> PLACINGS = {"txtFirst", "txtSecond", "txtThird"};

} // namespace

GuildWarRankRenderer::GuildWarRankRenderer(MySwf& layout) {
    m_item = layout.createSprite("spr_source_rank_item");
    m_item->setTouchable(false);
    addQuiackChild(m_item);
}

// NOTE: a guild with fewer than three war placings shows the missing columns empty.
void GuildWarRankRenderer::commitData() {
    const LayoutParts parts(m_item, "GuildWarRankRenderer");
    const auto shown = record();
    setVisible(shown != nullptr);
    if (!shown) {
        return;
    }
    setText(parts.text("txtRank"), std::to_string(shown->nscorerank));
    setText(parts.text("txtName"), shown->strname);
    for (std::size_t at = 0; at < PLACINGS.size(); ++at) {
        setText(parts.text(PLACINGS[at]),
                at < shown->vwarrankrec.size() ? std::to_string(shown->vwarrankrec[at]) : "");
    }
    setText(parts.text("txtTotalSource"), std::to_string(shown->warscore));
}

} // namespace vexar
