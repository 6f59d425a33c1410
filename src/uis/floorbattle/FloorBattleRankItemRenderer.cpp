/*
 * Draws one ranking row. The constructor finds the skin's fields and adds a separate digit display
 * for the level; commitData then writes the current record into them and can run again for another
 * record. Skin parts are tested for null, while the digits, made here, are used directly.
 */
#include "uis/floorbattle/FloorBattleRankItemRenderer.h"

#include "global/GlobalString.h"
#include "models/vo/RankInfoVO.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/layout/LayoutLibrary.h"
#include "platform/num/Number.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/NumberGold.h"

#include <cmath>
#include <string>

namespace vexar {
namespace {

constexpr double kLevelX = 290;
constexpr double kLevelY = 4;
// The digits' spacing, wider than the default so the enlarged digits stand apart.
constexpr std::int32_t kLevelGad = 18;

} // namespace

FloorBattleRankItemRenderer::FloorBattleRankItemRenderer(platform::LayoutLibrary& towerLayout) {
    const auto skin = towerLayout.createSprite(BaseWnd::getResName("spr_rank_item"));
    skin->setTouchable(false);
    addQuiackChild(skin);
    const LayoutParts parts(skin, "FloorBattleRankItemRenderer");
    m_mcBg = parts.find<platform::MovieClip>("mcBg");
    m_txtRank = parts.find<platform::TextField>("txtRank");
    m_txtName = parts.find<platform::TextField>("txtName");
    m_txtBattleLv = parts.find<platform::TextField>("txtBattleLv");
    m_level = std::make_shared<NumberGold>();
    m_level->setScale(LEVEL_SCALE);
    m_level->setGad(kLevelGad);
    m_level->setPosition(kLevelX, kLevelY);
    m_level->setTouchable(false);
    addQuiackChild(m_level);
}

void FloorBattleRankItemRenderer::commitData() {
    const auto shown = record();
    // Without a record the row keeps what it last showed.
    if (!shown) {
        return;
    }
    // Rank 2 picks frame 1 and leaves the number blank; rank 7 picks frame 3 and writes "7". A
    // rank of 0 also counts as an ordinary place and is written out.
    const bool topThree = shown->rank >= 1 && shown->rank <= 3;
    if (m_mcBg) {
        m_mcBg->gotoAndStop(topThree ? shown->rank - 1 : OTHER_PLACE_FRAME);
    }
    if (m_txtRank) {
        m_txtRank->setText(topThree ? std::string() : std::to_string(shown->rank));
    }
    if (m_txtName) {
        m_txtName->setText(shown->name);
    }
    if (m_txtBattleLv) {
        // The fraction of rankValue is cut off, not rounded: 12.9 shows as 12.
        m_txtBattleLv->setText(
            GlobalString::generateString(GlobalString::COUNT_FLOOR, platform::num::toInt32(std::trunc(shown->rankValue))));
    }
    m_level->setData(shown->level);
}

} // namespace vexar
