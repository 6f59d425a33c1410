/*
 * Fills one prize row from a slot record: the constructor finds the fields once, and commitData()
 * rewrites them for each slot the row is given. bonusOf() is shared with the record window, so the
 * player's own award reads the same as in the list.
 */
#include "uis/lottery/LotteryListItemRenderer.h"

#include "models/vo/RankInfoVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"


namespace vexar {
namespace {

constexpr double SILVER_X = 510;
constexpr double SILVER_Y = 8;

void shrinkToFit(const std::shared_ptr<platform::TextField>& field) {
    if (field) {
        field->setAutoScale(true);
    }
}

} // namespace

LotteryListItemRenderer::LotteryListItemRenderer(MySwf& layout) {
    const auto item = layout.createSprite("spr_lottery_list_item");
    addQuiackChild(item);
    const auto silver = BaseWnd::s_commSwf().createSprite("spr_silver");
    // Named and attached before the lookup below, which reaches the award field through the path
    // sprsilver.txtnum.
    silver->setName("sprsilver");
    silver->setPosition(SILVER_X, SILVER_Y);
    item->addQuiackChild(silver);
    const LayoutParts parts(item, "LotteryListItemRenderer");
    m_txtRank = parts.find<platform::TextField>("txtRank");
    m_txtName = parts.find<platform::TextField>("txtName");
    m_txtAward = parts.find<platform::TextField>("sprsilver.txtnum");
    m_digits = LotteryTexts::findDigits(parts);
    for (const auto& field : {m_txtRank, m_txtName, m_txtAward}) {
        shrinkToFit(field);
    }
}

std::string LotteryListItemRenderer::bonusOf(const RankInfoVO& slot) {
    const std::string* bonus = slot.silverBonus();
    // A missing bonus and an empty one both read "0", so the award is not left blank.
    return bonus && !bonus->empty() ? *bonus : std::string("0");
}

void LotteryListItemRenderer::commitData() {
    const auto slot = record();
    setVisible(slot != nullptr);
    if (!slot) {
        return;
    }
    const RankInfoVO& row = *slot;
    LotteryTexts::showRank(m_txtRank, row.rank);
    if (m_txtName) {
        m_txtName->setText(row.name);
    }
    // Decides digits and award alike: with userdbid 0, a number or bonus the slot may still hold
    // is not shown.
    const bool won = row.userdbid != 0;
    if (won) {
        LotteryTexts::showDigits(m_digits, LotteryTexts::digitsOf(row.rankValue));
    } else {
        LotteryTexts::clearDigits(m_digits);
    }
    if (m_txtAward) {
        m_txtAward->setText(won ? bonusOf(row) : std::string("0"));
    }
}

} // namespace vexar
