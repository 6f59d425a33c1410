/*
 * Lays out one page of slot buttons at a time and turns presses into paging or a selection.
 * setData() and the paging buttons change m_page, then showPage() throws the old buttons away and
 * builds new ones. Each slot button is named after its place in m_shown, and clickHandler() reads
 * that name back to find the record.
 */
#include "uis/activity/ActivityList.h"

#include "common/ClickVO.h"
#include "platform/display/Button.h"
#include "platform/num/Number.h"
#include "uis/activity/ActivityVO.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

constexpr double FIRST_X = 90;
constexpr double BUTTON_STEP = 132;
constexpr double ROW_Y = 0;
constexpr double PREV_X = 0;
constexpr double NEXT_X = 940;
constexpr double ARROW_Y = 8;

// The button symbol of a slot: slot n is "btn_activity" followed by its panel's number.
std::string buttonSymbol(std::int32_t slot) {
    // The numbers do not follow the slots: slot 3 uses "btn_activity7" and slot 6 uses
    // "btn_activity4". The index is not checked here, so the caller must keep it from 0 to 10.
    static constexpr std::int32_t PANEL_NUMBERS[] = {1, 2, 3, 7, 5, 6, 4, 9, 8, 10, 11};
    return "btn_activity" + std::to_string(PANEL_NUMBERS[slot]);
}

} // namespace

ActivityList::ActivityList(MySwf& layout) : m_layout(layout) {
    const SwfHelper& helper = SwfHelper::getInstance();
    helper.createBtn(s_commSwf(), "btn_prev", "btnprev", PREV_X, ARROW_Y, clickListener(), this);
    const auto next = helper.createBtn(s_commSwf(), "btn_prev", "btnnext", NEXT_X, ARROW_Y, clickListener(), this);
    // Both arrows use the same symbol; the negative scale mirrors this one.
    next->setScaleX(-1);
}

void ActivityList::setData(std::vector<std::shared_ptr<ActivityVO>> shown) {
    m_shown = std::move(shown);
    // Starting over keeps the page valid when the new list is shorter than the old one.
    m_page = 0;
    showPage();
}

std::int32_t ActivityList::pageCount() const {
    const auto slots = static_cast<std::int32_t>(m_shown.size());
    // Rounds up: 7 slots give (7 + 5) / 6 = 2 pages. An empty list still counts as one page, so
    // the last page index never falls below 0.
    return std::max(1, (slots + PAGE_SIZE - 1) / PAGE_SIZE);
}

// The buttons leave the row before they are disposed, and the list is emptied so none is disposed
// twice.
void ActivityList::clearButtons() {
    for (const auto& button : m_buttons) {
        button->removeFromParent();
        button->dispose();
    }
    m_buttons.clear();
}

void ActivityList::showPage() {
    clearButtons();
    const SwfHelper& helper = SwfHelper::getInstance();
    const auto first = static_cast<std::size_t>(m_page * PAGE_SIZE);
    for (std::size_t place = first; place < m_shown.size() && place < first + PAGE_SIZE; ++place) {
        const std::int32_t slot = m_shown[place]->id;
        // Keeps buttonSymbol() inside its table. A skipped slot leaves a gap, because the position
        // comes from its place in the list.
        if (slot < 0 || slot > 10) {
            continue;
        }
        const double x = FIRST_X + BUTTON_STEP * static_cast<double>(place - first);
        // The name is the place in the whole list, not on the page: the first button of the second
        // page is named "6" but stands at x 90 again.
        m_buttons.push_back(helper.createBtn(m_layout, getResName(buttonSymbol(slot)), std::to_string(place),
                                             static_cast<std::int32_t>(x), static_cast<std::int32_t>(ROW_Y),
                                             clickListener(), this));
    }
}

void ActivityList::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string& name = click->targetName;
    if (name == "btnprev") {
        m_page = std::max(0, m_page - 1);
        showPage();
    } else if (name == "btnnext") {
        m_page = std::min(pageCount() - 1, m_page + 1);
        showPage();
    } else if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // The number is compared as a double before it becomes an index, so a long run of digits
        // cannot overflow or reach past the list.
        const double place = platform::num::parseInt(name, 10);
        if (place < static_cast<double>(m_shown.size()) && onSelect) {
            onSelect(m_shown[static_cast<std::size_t>(place)]);
        }
    }
}

} // namespace vexar
