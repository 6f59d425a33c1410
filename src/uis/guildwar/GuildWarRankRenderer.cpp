#include "uis/guildwar/GuildWarRankRenderer.h"

#include "models/vo/GuildInfoVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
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

std::shared_ptr<platform::TextField> GuildWarRankRenderer::text(std::string_view name) const {
    return platform::child<platform::TextField>(m_item, name, "GuildWarRankRenderer");
}

// NOTE: a guild with fewer than three war placings shows the missing columns empty.
void GuildWarRankRenderer::commitData() {
    const auto shown = record();
    setVisible(shown != nullptr);
    if (!shown) {
        return;
    }
    setText(text("txtRank"), std::to_string(shown->nscorerank));
    setText(text("txtName"), shown->strname);
    for (std::size_t at = 0; at < PLACINGS.size(); ++at) {
        setText(text(PLACINGS[at]), at < shown->vwarrankrec.size() ? std::to_string(shown->vwarrankrec[at]) : "");
    }
    setText(text("txtTotalSource"), std::to_string(shown->warscore));
}

} // namespace vexar
