/*
 * Lays out the ranking once in the constructor and fills it from a war record. setData keeps the
 * record, derives the award button's state from the war's flags and the server clock, and then
 * replaces the list's rows and the texts if the record has a ranking. setAwardState also reads the
 * kept record, so the record has to be stored before the state is set. A tap on the award button
 * leaves as GET_AWARD, and the button does not change until a state is set again.
 */
#include "uis/boss/BossFightRankWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/BossWarVO.h"
#include "models/vo/RankInfoVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/Button.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "uis/boss/BossRankRanderer.h"
#include "uis/common/CardParts.h"
#include "uis/common/DesignSize.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <cmath>

namespace vexar {
namespace {

constexpr const char* BOSS_LAYOUT = "bosslayout";
constexpr double LIST_X = 40;
constexpr double LIST_Y = 90;
constexpr double LIST_HEIGHT = 290;
constexpr double ROW_GAP = 4;
constexpr double PANEL_PAD = 8;
constexpr double CLOSE_X = 600;
constexpr double CLOSE_Y = -10;
constexpr double AWARD_X = 460;
constexpr double AWARD_Y = 440;

} // namespace

BossFightRankWnd::BossFightRankWnd() : m_rows(std::make_shared<platform::ListCollection>()) {
    setPosition((DesignSize::kDesignWidth - WIDTH) / 2, (DesignSize::kDesignHeight - HEIGHT) / 2);
    _swf = createSwf(BOSS_LAYOUT);
    auto& common = s_commSwf();
    const auto background = common.createS9Image("s9_dlg_bg");
    background->setSize(WIDTH, HEIGHT);
    background->setTouchable(false);
    addQuiackChild(background);
    const auto panel = _swf->createS9Image("s9_square3");
    // The panel reaches PANEL_PAD beyond the list on each side: a list at 40, 90 and 290 high gets
    // a panel at 32, 82 and 306 high.
    panel->setSize(BossRankRanderer::ROW_WIDTH + 2 * PANEL_PAD, LIST_HEIGHT + 2 * PANEL_PAD);
    panel->setPosition(LIST_X - PANEL_PAD, LIST_Y - PANEL_PAD);
    panel->setTouchable(false);
    addQuiackChild(panel);
    const auto frame = _swf->createSprite(getResName("spr_bossrank"));
    frame->setTouchable(false);
    addQuiackChild(frame);
    const auto& helper = SwfHelper::getInstance();
    m_txtHurt = helper.getTextFieldByName(frame, "txtHurt");
    m_txtPencent = helper.getTextFieldByName(frame, "txtPencent");
    m_txtName = helper.getTextFieldByName(frame, "txtName");

    // The row factory keeps this bare pointer, so _swf must neither be replaced nor released while
    // the list can still make rows.
    platform::LayoutLibrary* bossLayout = _swf.get();
    m_list = std::make_shared<platform::List>(juggler(), BossRankRanderer::ROW_WIDTH, LIST_HEIGHT, [bossLayout] {
        return std::make_shared<BossRankRanderer>(*bossLayout);
    });
    m_list->setName("lstrank");
    m_list->setPosition(LIST_X, LIST_Y);
    m_list->setGap(ROW_GAP);
    m_list->setClipRect(platform::Rect{0, 0, BossRankRanderer::ROW_WIDTH, LIST_HEIGHT});
    addQuiackChild(m_list);

    m_btnAward = common.createButton("btn_blue");
    m_btnAward->setName("btnaward");
    helper.setCaption(*m_btnAward, GlobalString::BTNNAME_AWARD);
    m_btnAward->setPosition(AWARD_X, AWARD_Y);
    m_btnAward->triggered.add(clickListener());
    addQuiackChild(m_btnAward);
    m_awardBg = helper.getChildByName(m_btnAward, "bg");

    const auto close = common.createButton("btn_dlg_close");
    close->setName("btnclose");
    close->setPosition(CLOSE_X, CLOSE_Y);
    close->triggered.add(clickListener());
    addQuiackChild(close);
}

// The cast keeps the division from being done in integers, which would turn any share below one
// into 0. A hurt of 250 against a maxHP of 1000 passes 0.25 to shareText.
std::string BossFightRankWnd::ownShare(const BossWarVO& record) {
    if (!record.boss) {
        return "0%";
    }
    return BossRankRanderer::shareText(static_cast<double>(record.hurt) / record.boss->maxHP);
}

// A null record is stored but changes nothing on screen; from then on setAwardState hides the
// button whatever state it is given.
void BossFightRankWnd::setData(const std::shared_ptr<BossWarVO>& record) {
    m_record = record;
    if (!record) {
        return;
    }
    const double now = GlobalVar::g_ServerTime;
    // Both conditions are needed for a running war. With begintime 1000 and now 1200, an open war
    // hides the button, while a closed one shows it as claimed or claimable according to baward.
    if (now > record->begintime && record->bopen) {
        setAwardState(RUNNING);
    } else {
        setAwardState(record->baward ? CLAIMED : CLAIMABLE);
    }
    if (!record->vecRank) {
        return;
    }
    // The rows go into a new collection, so the list has to be given it again. Until the first
    // ranking, m_rows is the empty collection from the constructor and rowCount gives 0.
    m_rows = BossRankRanderer::listOf(*record->vecRank);
    m_list->setDataProvider(m_rows);
    setText(m_txtHurt, std::to_string(record->hurt));
    setText(m_txtPencent, ownShare(*record));
    setText(m_txtName, record->killerName);
}

// A state outside the enum leaves the button as it was, apart from the damage check at the end.
void BossFightRankWnd::setAwardState(std::int32_t state) {
    const auto& helper = SwfHelper::getInstance();
    switch (state) {
    case RUNNING:
        m_btnAward->setVisible(false);
        break;
    case CLAIMABLE:
        m_btnAward->setVisible(true);
        m_btnAward->setTouchable(true);
        if (m_awardBg) {
            m_awardBg->setVisible(true);
        }
        helper.setCaption(*m_btnAward, GlobalString::BTNNAME_AWARD);
        break;
    case CLAIMED:
        m_btnAward->setVisible(true);
        m_btnAward->setTouchable(false);
        if (m_awardBg) {
            m_awardBg->setVisible(false);
        }
        helper.setCaption(*m_btnAward, GlobalString::BTNNAME_ALREADYAWARD);
        break;
    default:
        break;
    }
    // This check has to follow the switch, because the claimable and claimed cases have just made
    // the button visible.
    if (!m_record || m_record->hurt == 0) {
        m_btnAward->setVisible(false);
    }
}

std::size_t BossFightRankWnd::rowCount() const { return m_rows ? static_cast<std::size_t>(m_rows->length()) : 0; }

// The list lets go of its rows before the base class takes the window down.
void BossFightRankWnd::dispose() {
    m_list->setDataProvider(nullptr);
    BaseWnd::dispose();
}

void BossFightRankWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnaward") {
        dispatchClick(click, GET_AWARD);
    }
}

} // namespace vexar
