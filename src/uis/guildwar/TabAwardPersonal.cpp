/*
 * Builds the tab with its four claim buttons hidden, then fills it from the award data and turns
 * clicks into award ids. setData writes both sides' gifts, decides which side is on offer, lets
 * showSide reveal and dim, and then handles the rank reward. It leaves its two decisions in
 * m_winning and m_rank, which awardOf reads when a button is clicked. The buttons therefore mean
 * whatever the latest setData decided.
 */
#include "uis/guildwar/TabAwardPersonal.h"

#include "common/ClickVO.h"
#include "configs/ItemConfig.h"
#include "enums/EnumGiftType.h"
#include "enums/EnumGuildWarAward.h"
#include "global/GlobalString.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/guildwar/GuildWarAwardData.h"

#include <algorithm>

namespace vexar {
namespace {

struct Place {
    std::int32_t x;
    std::int32_t y;
};
// btn1 to btn3 beside the side's three rewards, btn4 under the rank chest.
constexpr std::array<Place, 4> BUTTONS = {{{560, 140}, {560, 230}, {560, 320}, {735, 372}}};

// The order member, pioneer, kill is shared by btn1 to btn3 and by the text fields ending in _1 to
// _3. idsOf turns it into an array so that one index serves all of them.
struct SideAwards {
    std::int32_t member;
    std::int32_t pioneer;
    std::int32_t kill;
};
constexpr SideAwards WINNER{EnumGuildWarAward::gwa_win_member, EnumGuildWarAward::gwa_win_pioneer,
                            EnumGuildWarAward::gwa_win_kill};
constexpr SideAwards LOSER{EnumGuildWarAward::gwa_lose_member, EnumGuildWarAward::gwa_lose_pioneer,
                           EnumGuildWarAward::gwa_lose_kill};

std::array<std::int32_t, 3> idsOf(const SideAwards& side) { return {side.member, side.pioneer, side.kill}; }

bool holds(const std::vector<std::int32_t>& list, std::int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

std::shared_ptr<GiftGroupVO> groupOf(const GuildWarAwardData& data, std::int32_t id) {
    const auto found = data.vgift.find(id);
    return found == data.vgift.end() ? nullptr : found->second;
}

// A missing group and an empty one count the same: the text shows NO_GIFT and no claim button
// appears.
bool hasGifts(const std::shared_ptr<GiftGroupVO>& group) { return group && !group->vecGift.empty(); }

// Tries the record types in turn and takes the name of the first that fits. With none fitting the
// name is empty, and giftText then shows just the count.
std::string recordName(const GiftItemVO& gift) {
    if (const auto mech = gift.itemAs<VexarBaseVO>()) {
        return mech->name;
    }
    if (const auto pilot = gift.itemAs<PilotBaseVO>()) {
        return pilot->name;
    }
    if (const auto equip = gift.itemAs<EquipBaseVO>()) {
        return equip->name;
    }
    if (const auto item = gift.itemAs<ItemBaseVO>()) {
        return item->name;
    }
    if (const auto crisp = gift.itemAs<CrispVO>()) {
        return crisp->name;
    }
    return {};
}

std::string labelOf(const GiftItemVO& gift) {
    // These types are named by a fixed text. Any other type gets its name from the record the gift
    // carries.
    switch (gift.type) {
    case EnumGiftType::ENERGY:
        return GlobalString::ENERGY;
    case EnumGiftType::EXP:
        return GlobalString::EXP;
    case EnumGiftType::GOLD:
        return GlobalString::GOLD;
    case EnumGiftType::HONOR:
        return GlobalString::HONOR;
    case EnumGiftType::PRESTIGE:
        return GlobalString::PRESTIGE;
    case EnumGiftType::SILVER:
        return GlobalString::SILVER;
    case EnumGiftType::YUELI:
        return GlobalString::YUELI;
    case EnumGiftType::GUILDDEVOTE:
        return GlobalString::GUILD_DEVOTE;
    default:
        return recordName(gift);
    }
}

} // namespace

TabAwardPersonal::TabAwardPersonal() {
    _swf = createSwf(GUILDWAR_LAYOUT);
    m_body = _swf->createSprite(getResName("spr_award_personal"));
    addQuiackChild(m_body);
    const SwfHelper& swf = SwfHelper::getInstance();
    for (std::size_t at = 0; at < m_buttons.size(); ++at) {
        // The names "btn1" to "btn4" given here are the ones awardOf compares with, so both places
        // must change together.
        m_buttons[at] = swf.createPinkBtn(s_commSwf(), GlobalString::BTNNAME_AWARD, "btn" + std::to_string(at + 1),
                                          BUTTONS[at].x, BUTTONS[at].y, clickListener(), this);
        m_buttons[at]->setVisible(false);
    }
    // Without the holder in the layout m_chest stays null, and setData then skips the icon.
    if (const auto holder =
            platform::child<platform::Sprite>(m_body, "sprAwardRank.icon", "TabAwardPersonal")) {
        m_chest = std::make_shared<IconProxy>();
        holder->addQuiackChild(m_chest);
    }
}

std::shared_ptr<platform::Button> TabAwardPersonal::button(std::string_view name) const {
    for (const auto& control : m_buttons) {
        if (control && control->name() == name) {
            return control;
        }
    }
    return nullptr;
}

// Null gifts are skipped. The two spaces follow the last gift too, so the text ends with them.
std::string TabAwardPersonal::giftText(const GiftGroupVO& group) {
    std::string text;
    for (const auto& gift : group.vecGift) {
        if (gift) {
            text += labelOf(*gift) + "×" + std::to_string(gift->count) + "  ";
        }
    }
    return text;
}

// Places 3 and 4 share a chest, as do 5 to 8: rank 6 gives 3644. Everything else falls to 3645,
// which for the ranks setData passes means 9 to 16.
std::int32_t TabAwardPersonal::chestOf(std::int32_t rank) {
    switch (rank) {
    case 1:
        return 3641;
    case 2:
        return 3642;
    case 3:
    case 4:
        return 3643;
    default:
        return rank >= 5 && rank <= 8 ? 3644 : 3645;
    }
}

void TabAwardPersonal::setData(const GuildWarAwardData& data) {
    const LayoutParts parts(m_body, "TabAwardPersonal");
    setText(parts.text("txtKills"), std::to_string(data.kills));
    const std::array<const char*, 3> winTexts = {"txtAwardS_1", "txtAwardS_2", "txtAwardS_3"};
    const std::array<const char*, 3> loseTexts = {"txtAwardF_1", "txtAwardF_2", "txtAwardF_3"};
    const auto winIds = idsOf(WINNER);
    const auto loseIds = idsOf(LOSER);
    // Both sides' gifts are written whatever the player may claim; showSide afterwards changes
    // only the fields' alpha and the buttons.
    for (std::size_t at = 0; at < 3; ++at) {
        const auto won = groupOf(data, winIds[at]);
        const auto lost = groupOf(data, loseIds[at]);
        setText(parts.text(winTexts[at]), hasGifts(won) ? giftText(*won) : NO_GIFT);
        setText(parts.text(loseTexts[at]), hasGifts(lost) ? giftText(*lost) : NO_GIFT);
    }
    // One winning id in the claimable list is enough. With none the losing side is taken, even if
    // the list holds no losing id either; then all six texts are dimmed and btn1 to btn3 stay
    // hidden.
    m_winning = std::any_of(winIds.begin(), winIds.end(), [&](std::int32_t id) { return holds(data.vaward, id); });
    showSide(data, m_winning);

    // NOTE: only the ids of final places, 1 to 16, are a rank on offer.
    m_buttons[3]->setVisible(false);
    const auto rankSprite = SwfHelper::getInstance().getChildByName(m_body, "sprAwardRank");
    const auto rankNo = SwfHelper::getInstance().getChildByName(m_body, "txtAwardRankNo");
    if (rankSprite) {
        rankSprite->setVisible(false);
    }
    if (rankNo) {
        rankNo->setVisible(true);
    }
    // Cleared before the search, so that a refill without a rank does not leave btn4 claiming the
    // earlier one.
    m_rank = 0;
    // Takes the first rank in list order, not the best: a list with 7 before 3 offers 7.
    const auto first = std::find_if(data.vaward.begin(), data.vaward.end(),
                                    [](std::int32_t id) { return EnumGuildWarAward::isRank(id); });
    if (first == data.vaward.end()) {
        return;
    }
    m_rank = *first;
    // From here the rank sprite takes the place of the "no rank" field, undoing the defaults set
    // above.
    m_buttons[3]->setVisible(true);
    if (rankSprite) {
        rankSprite->setVisible(true);
    }
    if (rankNo) {
        rankNo->setVisible(false);
    }
    setText(parts.text("sprAwardRank.txtRank"),
            GlobalString::generateString(GlobalString::RANK_COUNT, m_rank));
    const std::int32_t chest = chestOf(m_rank);
    const auto item = data.itemConf ? data.itemConf->getItemByID(chest) : nullptr;
    // The icon changes only if the configuration knows the chest; rank 2 loads the url of item
    // 3642 under the key "Item3642".
    if (item && m_chest) {
        m_chest->setUrl(item->url, "Item" + std::to_string(chest));
    }
}

void TabAwardPersonal::showSide(const GuildWarAwardData& data, bool winning) {
    const LayoutParts parts(m_body, "TabAwardPersonal");
    const std::array<const char*, 3> winTexts = {"txtAwardS_1", "txtAwardS_2", "txtAwardS_3"};
    const std::array<const char*, 3> loseTexts = {"txtAwardF_1", "txtAwardF_2", "txtAwardF_3"};
    const auto ids = idsOf(winning ? WINNER : LOSER);
    const auto& offered = winning ? winTexts : loseTexts;
    const auto& other = winning ? loseTexts : winTexts;
    for (std::size_t at = 0; at < 3; ++at) {
        // Being on the claimable list is not enough: an award without gifts gets no button and
        // stays dimmed.
        const bool claimable = holds(data.vaward, ids[at]) && hasGifts(groupOf(data, ids[at]));
        m_buttons[at]->setVisible(claimable);
        if (const auto field = parts.text(offered[at])) {
            // Full alpha is set explicitly because an earlier call may have dimmed this field.
            field->setAlpha(claimable ? 1.0 : DIMMED);
        }
        if (const auto field = parts.text(other[at])) {
            field->setAlpha(DIMMED);
        }
    }
}

std::int32_t TabAwardPersonal::awardOf(std::string_view name) const {
    const SideAwards& side = m_winning ? WINNER : LOSER;
    if (name == "btn1") {
        return side.member;
    }
    if (name == "btn2") {
        return side.pioneer;
    }
    if (name == "btn3") {
        return side.kill;
    }
    if (name == "btn4") {
        // Rank awards use the final place itself as their id, so the rank can be returned as it
        // is. It is 0 when no rank is on offer.
        return m_rank;
    }
    return 0;
}

void TabAwardPersonal::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::int32_t id = awardOf(click->targetName);
    // 0 means that the click came from another control, or from btn4 without a rank, and no event
    // is raised.
    if (id != 0) {
        dispatchEventWith(CLICK_AWARD_EVENT.name(), true, id);
    }
}

} // namespace vexar
