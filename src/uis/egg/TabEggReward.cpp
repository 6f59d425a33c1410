/*
 * Builds the reward page once from the egg layout, then refills it in place when board data
 * arrives. The constructor adds the picture, quality mark, gold fields and claim buttons to the
 * layout and puts the rows in a neutral state. setData returns the rows to that state before it
 * writes the winners, so no earlier winner stays on show. Both end by flattening the layout. Taps
 * go the other way: clickHandler checks the button's name through rowOf and passes it on as
 * CLICK_REWARD.
 */
#include "uis/egg/TabEggReward.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/VexarBaseVO.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/egg/TabEgg.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

constexpr double QUALITY_X = 72;
constexpr double QUALITY_Y = 120;
// The three rows start at 130, 280 and 430, and the DY offsets are added to these: the second row
// has its gold at 352 and its button at 320.
constexpr std::int32_t ROW_Y = 130;
constexpr std::int32_t ROW_STEP = 150;
constexpr std::int32_t GOLD_X = 490;
constexpr std::int32_t GOLD_DY = 72;
constexpr std::int32_t BUTTON_X = 742;
constexpr std::int32_t BUTTON_DY = 40;
// A taken row's button shows faded.
constexpr double DISABLED_ALPHA = 0.5;

} // namespace

TabEggReward::TabEggReward() {
    _swf = createSwf(TabEgg::EGG_LAYOUT);
    m_layout = _swf->createSprite(getResName("spr_reward"));
    addQuiackChild(m_layout);
    const LayoutParts parts(m_layout, "TabEggReward");
    // The icon is made only when the layout has this holder, which is why setData and dispose test
    // m_icon first.
    if (const auto holder = parts.find<platform::Sprite>("ms")) {
        m_icon = std::make_shared<IconProxy>();
        holder->addQuiackChild(m_icon);
    }
    const SwfHelper& helper = SwfHelper::getInstance();
    m_txtName = helper.getTextFieldByName(m_layout, "txtname");
    if (m_txtName) {
        m_txtName->setVisible(false);
    }
    m_quality = s_commSwf().createMovieClip("mc_quality");
    m_quality->setPosition(QUALITY_X, QUALITY_Y);
    m_quality->setTouchable(false);
    m_quality->setVisible(false);
    m_layout->addQuiackChild(m_quality);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        Row& row = m_rows[i];
        const auto y = static_cast<std::int32_t>(ROW_Y + ROW_STEP * static_cast<std::int32_t>(i));
        row.name = helper.getTextFieldByName(m_layout, "txtplayer" + std::to_string(i + 1));
        const auto gold = helper.createMoney(s_commSwf(), 0, true, GOLD_X, y + GOLD_DY, m_layout.get());
        row.gold = helper.getTextFieldByName(gold, "txtnum");
        // The number in the name counts from 1, like the txtplayer fields; rowOf turns it back
        // into an index from 0.
        row.button = helper.createBtn(*_swf, "btn_blue2", REWARD_BUTTON + std::to_string(i + 1), BUTTON_X,
                                      y + BUTTON_DY, clickListener(), this);
        resetRow(row);
    }
    m_layout->flatten();
}

void TabEggReward::resetRow(Row& row) {
    if (row.name) {
        row.name->setText(GlobalString::NO_AWARD_WINNER);
    }
    if (row.gold) {
        row.gold->setText("0");
    }
    if (row.button) {
        row.button->setEnabled(true);
        row.button->setAlpha(1);
        SwfHelper::getInstance().setCaption(*row.button, GlobalString::BTNNAME_GETAWARD);
    }
}

void TabEggReward::setData(const std::shared_ptr<VexarBaseVO>& target,
                           const std::optional<std::vector<EggModel::BingoUser>>& winners) {
    // Changes to the layout's parts belong between this call and the flatten at the end.
    m_layout->unflatten();
    if (target) {
        // Qualities count from 1 and frames from 0, so quality 3 stops at frame 2. The range test
        // keeps the frame number within the clip.
        if (m_quality && target->quality >= 1 && static_cast<int>(target->quality) <= m_quality->totalFrames()) {
            m_quality->gotoAndStop(static_cast<int>(target->quality) - 1);
            m_quality->setVisible(true);
        } else if (m_quality) {
            platform::logWarning("TabEggReward: no quality mark " + std::to_string(target->quality));
        }
        if (m_txtName) {
            m_txtName->setText(target->name);
            m_txtName->setVisible(true);
        }
        if (m_icon) {
            m_icon->setVexarBigIcon(*target);
        }
    }
    for (Row& row : m_rows) {
        resetRow(row);
    }
    if (winners) {
        // The smaller count bounds both lists: five winners fill three rows and the last two are
        // dropped, while a single winner leaves the other two rows as resetRow set them.
        const std::size_t shown = std::min(winners->size(), m_rows.size());
        for (std::size_t i = 0; i < shown; ++i) {
            const EggModel::BingoUser& winner = (*winners)[i];
            Row& row = m_rows[i];
            if (row.name) {
                row.name->setText(winner.strname);
            }
            if (row.gold) {
                row.gold->setText(std::to_string(winner.ncost));
            }
            // The reset above has already enabled the button, so only a taken reward needs
            // handling here.
            if (row.button && winner.baward != 0) {
                row.button->setEnabled(false);
                row.button->setAlpha(DISABLED_ALPHA);
                SwfHelper::getInstance().setCaption(*row.button, GlobalString::BTNNAME_ALREADYAWARD);
            }
        }
    }
    m_layout->flatten();
}

std::optional<std::size_t> TabEggReward::rowOf(std::string_view buttonName) {
    const std::string_view prefix = REWARD_BUTTON;
    // Exactly one character may follow the prefix, so "btnreward" and "btnreward12" both fail
    // here.
    if (buttonName.size() != prefix.size() + 1 || !buttonName.starts_with(prefix)) {
        return std::nullopt;
    }
    const char digit = buttonName.back();
    // With three rows, '1' to '3' pass, and "btnreward2" gives index 1. A single digit can name
    // nine rows at most.
    if (digit < '1' || digit > static_cast<char>('0' + EggModel::BOARD_ROWS)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(digit - '1');
}

void TabEggReward::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    // The index is used only as a test; the event carries the name, from which a listener can get
    // the row through rowOf.
    if (rowOf(click->targetName)) {
        dispatchClick(click, CLICK_REWARD, click->targetName);
    }
}

void TabEggReward::dispose() {
    if (m_icon) {
        m_icon->dispose();
        m_icon.reset();
    }
    BaseWnd::dispose();
}

} // namespace vexar
