/*
 * Shows the title the player holds beside the one picked in a list, and offers the upgrade when
 * the picked one ranks higher. setTitles fills the list and setData the player's side; both move
 * the selection through selectRow. The list's change signal leads to updateNewTitle, which
 * refreshes the picked side and the upgrade button. A click on that button sends the selected
 * title itself.
 */
#include "uis/arena/TitleUpgradeWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TitleVO.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/ui/List.h"
#include "platform/ui/ListCollection.h"
#include "uis/arena/TitleItemRenderer.h"
#include "uis/common/CardParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr double LIST_X = 40;
constexpr double LIST_Y = 90;
constexpr double LIST_HEIGHT = 500;
constexpr double OWN_HONOR_X = 360;
constexpr double OWN_HONOR_Y = 96;
constexpr double CURR_HONOR_X = 360;
constexpr double NEW_HONOR_X = 660;
constexpr double HONOR_Y = 300;
constexpr double UPGRADE_X = 590;
constexpr double UPGRADE_Y = 530;

std::string salaryText(std::int32_t salary) {
    return std::to_string(salary) + GlobalString::SILVER;
}

} // namespace

// Starts as an empty collection, so selectedTitle and selectRow can ask for its length before
// setTitles has run.
TitleUpgradeWnd::TitleUpgradeWnd() : m_titles(std::make_shared<platform::ListCollection>()) {
    _swf = createSwf(ARENA_LAYOUT);
    const auto frame = _swf->createSprite(getResName("spr_title"));
    frame->setTouchable(false);
    addQuiackChild(frame);
    const auto& helper = SwfHelper::getInstance();
    m_txtRank = helper.getTextFieldByName(frame, "txtrank");
    m_txtTitle = helper.getTextFieldByName(frame, "txttitle");
    m_txtCurrTitle = helper.getTextFieldByName(frame, "txtcurrtitle");
    m_txtCurrSalary = helper.getTextFieldByName(frame, "txtcurrsalary");
    m_txtCurrInfo = helper.getTextFieldByName(frame, "txtcurrinfo");
    m_txtNewTitle = helper.getTextFieldByName(frame, "txtnewtitle");
    m_txtNewSalary = helper.getTextFieldByName(frame, "txtnewsalary");
    m_txtNewInfo = helper.getTextFieldByName(frame, "txtnewinfo");
    m_ownHonor = badge(OWN_HONOR_X, OWN_HONOR_Y);
    m_currHonor = badge(CURR_HONOR_X, HONOR_Y);
    m_newHonor = badge(NEW_HONOR_X, HONOR_Y);
    m_btnUpgrade = s_commSwf().createButton("btn_blue");
    m_btnUpgrade->setName("btnupgrade");
    helper.setCaption(*m_btnUpgrade, GlobalString::BTNNAME_UPGRADE);
    m_btnUpgrade->setPosition(UPGRADE_X, UPGRADE_Y);
    m_btnUpgrade->triggered.add(clickListener());
    addQuiackChild(m_btnUpgrade);
    // The row factory keeps this plain pointer, so _swf must stay in place for as long as the list
    // may build rows.
    platform::LayoutLibrary* arenaLayout = _swf.get();
    m_list =
        std::make_shared<platform::List>(juggler(), TitleItemRenderer::ROW_WIDTH, LIST_HEIGHT, [arenaLayout] {
            return std::make_shared<TitleItemRenderer>(*arenaLayout);
        });
    m_list->setName("lsttitles");
    m_list->setPosition(LIST_X, LIST_Y);
    m_list->setGap(ROW_GAP);
    m_list->change.add([this](platform::List&) { updateNewTitle(); });
    addQuiackChild(m_list);
}

// Returns the number field inside the new badge; the badge itself is held by the window as a
// child.
std::shared_ptr<platform::TextField> TitleUpgradeWnd::badge(double x, double y) {
    const auto honor = s_commSwf().createSprite("spr_honor");
    honor->setPosition(x, y);
    honor->setTouchable(false);
    addQuiackChild(honor);
    return SwfHelper::getInstance().getTextFieldByName(honor, "txtnum");
}

void TitleUpgradeWnd::setTitles(const std::vector<std::shared_ptr<TitleVO>>& titles) {
    // Replaced before the list receives it, so a change signal is read against the new rows. With
    // an empty list selectRow does nothing.
    m_titles = TitleItemRenderer::listOf(titles);
    m_list->setDataProvider(m_titles);
    selectRow(0);
}

void TitleUpgradeWnd::setData(std::int32_t rank, const std::shared_ptr<PlayerVO>& player) {
    // Stored before the check: a null player leaves the texts as they are, but updateNewTitle then
    // treats the player as holding no title.
    m_player = player;
    if (!player) {
        return;
    }
    setText(m_txtRank, std::to_string(rank));
    setText(m_ownHonor, std::to_string(player->honor));
    const auto& held = player->title;
    setText(m_txtTitle, held ? held->name : GlobalString::NONE);
    setText(m_txtCurrTitle, held ? held->name : GlobalString::NONE);
    setText(m_currHonor, std::to_string(held ? held->needHonor : 0));
    setText(m_txtCurrSalary, held ? salaryText(held->salary) : "0");
    setText(m_txtCurrInfo, held ? bonusText(*held) : "");
    // The jump is made only from row 0, so another row already picked survives a refill. The
    // length check also keeps the clamp valid, as an empty list would give it an upper bound of
    // -1.
    if (held && m_list->selectedIndex() == 0 && m_titles->length() > 0) {
        // The title's id serves as a row index here: id 3 picks row 3, and id 12 in a list of 10
        // picks row 9.
        selectRow(std::clamp(held->id, 0, m_titles->length() - 1));
    }
    // Called even when the selection has not moved, because the upgrade button also depends on the
    // title held.
    updateNewTitle();
}

std::string TitleUpgradeWnd::bonusText(const TitleVO& title) {
    // Whole percents only: a buff of 1250 gives 12, and the same figure is used for both lines.
    const std::int32_t percent = title.buff / 100;
    return GlobalString::generateString(GlobalString::INCREASE_DAMAGE, percent) + "\n" +
           GlobalString::generateString(GlobalString::DECREASE_DAMAGE, percent);
}

std::shared_ptr<TitleVO> TitleUpgradeWnd::selectedTitle() const {
    const std::int32_t index = m_list->selectedIndex();
    // No selection, or an index past the rows, gives null, which the callers take as nothing to
    // show or send.
    if (index < 0 || index >= m_titles->length()) {
        return nullptr;
    }
    const auto* title = m_titles->itemAs<std::shared_ptr<TitleVO>>(index);
    return title ? *title : nullptr;
}

void TitleUpgradeWnd::selectRow(std::int32_t index) {
    if (index < 0 || index >= m_titles->length()) {
        return;
    }
    m_list->setSelectedIndex(index);
    const double rowTop = static_cast<double>(index) * (TitleItemRenderer::ROW_HEIGHT + ROW_GAP);
    // Scrolls just far enough to bring the row's bottom edge to the bottom of the list. Row 0
    // works out at 60 - 500 = -440, which is raised to 0, so rows that fit from the top do not
    // scroll.
    m_list->setVerticalScrollPosition(std::max(0.0, rowTop + TitleItemRenderer::ROW_HEIGHT - LIST_HEIGHT));
}

void TitleUpgradeWnd::updateNewTitle() {
    const auto title = selectedTitle();
    if (!title) {
        return;
    }
    setText(m_txtNewTitle, title->name);
    setText(m_newHonor, std::to_string(title->needHonor));
    setText(m_txtNewSalary, salaryText(title->salary));
    setText(m_txtNewInfo, bonusText(*title));
    // The two arms differ in type, so this makes a new pointer, which the reference keeps alive to
    // the end of the method.
    const auto& held = m_player ? m_player->title : nullptr;
    // While title 3 is held, picking 3 or lower hides the button and picking 4 shows it; with no
    // title held any pick shows it.
    m_btnUpgrade->setVisible(!held || title->id > held->id);
}

void TitleUpgradeWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    WithReturnWnd::clickHandler(click);
    if (click->targetName == "btnupgrade") {
        // Without a selected title the click sends nothing.
        if (const auto title = selectedTitle()) {
            dispatchClick(click, CLICK_UPGRADE, title);
        }
    }
}

void TitleUpgradeWnd::dispose() {
    // The list lets go of its rows' data while the window is still whole, before the base class
    // disposes the rest.
    m_list->setDataProvider(nullptr);
    WithReturnWnd::dispose();
}

} // namespace vexar
