/*
 * Fills one ranking row from its record. The constructor looks up the four text fields once;
 * commitData then writes the rank, name, whole damage and health share into them, or hides the row
 * when it has no record.
 */
#include "uis/boss/BossRankRanderer.h"

#include "models/vo/RankInfoVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/layout/LayoutLibrary.h"
#include "platform/num/Number.h"
#include "uis/common/CardParts.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vexar {

BossRankRanderer::BossRankRanderer(platform::LayoutLibrary& bossLayout) {
    const auto skin = bossLayout.createSprite("spr_bossrank_grid");
    skin->setTouchable(false);
    addQuiackChild(skin);
    const auto& helper = SwfHelper::getInstance();
    m_txtRank = helper.getTextFieldByName(skin, "txtRank", false);
    m_txtName = helper.getTextFieldByName(skin, "txtName", false);
    m_txtHurt = helper.getTextFieldByName(skin, "txtHurt");
    m_txtPercent = helper.getTextFieldByName(skin, "txtPercent");
}

std::string BossRankRanderer::shareText(double share) {
    // The share comes first because std::min returns its first argument when a comparison with NaN
    // is false, so NaN reaches the check below. A share of 0.25 becomes "25.00%", and 1.7 is cut
    // to "100.00%".
    const double percent = std::min(share * 100, 100.0);
    if (std::isnan(percent)) {
        return "0.00%";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2f%%", percent);
    return text;
}

void BossRankRanderer::commitData() {
    const auto shown = record();
    setVisible(shown != nullptr);
    if (!shown) {
        return;
    }
    setText(m_txtRank, std::to_string(shown->rank));
    // Server text: names are shown as they stand, in fields that read no markup.
    setText(m_txtName, shown->name);
    setText(m_txtHurt, platform::num::toString(std::trunc(shown->rankValue)));
    setText(m_txtPercent, shareText(shown->hpShare()));
}

} // namespace vexar
