/*
 * Shows the steps of an automatic strengthening run as rows in a vertically scrolling list. The
 * constructor builds the dialog, the list and the buttons once; setData then swaps the rows, each
 * built by makeRow. The rows live in the list's content and nowhere else, so rows() reads them
 * back from there and dispose clears them there. The confirm button's click goes out as
 * CLICK_CLOSE, leaving the closing to the listener.
 */
#include "uis/equip/ViewAutoStrongWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "platform/ui/ScrollContainer.h"
#include "uis/common/DesignSize.h"
#include "uis/common/MySwf.h"
#include "uis/common/NumberGold.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

constexpr double DIALOG_WIDTH = 440;
constexpr double DIALOG_HEIGHT = 480;
constexpr double LIST_X = 20;
constexpr double LIST_Y = 60;
constexpr double LIST_WIDTH = 400;
constexpr double LIST_HEIGHT = 330;
// Used with ROW_GAP to place the rows; it doesn't resize the row sprite.
constexpr double ROW_HEIGHT = 60;
constexpr std::int32_t CONFIRM_X = 155;
constexpr std::int32_t CONFIRM_Y = 410;
constexpr std::int32_t CLOSE_X = 400;
constexpr std::int32_t CLOSE_Y = -16;
constexpr double COUNT_X = 30;
constexpr double COUNT_Y = 14;

} // namespace

ViewAutoStrongWnd::ViewAutoStrongWnd() {
    m_dialog = s_commSwf().createSprite(getResName("spr_autostrong"));
    // Halving the space left over centres the dialog on the design area. The list and button
    // positions below are relative to the dialog, as its children.
    m_dialog->setPosition((DesignSize::kDesignWidth - DIALOG_WIDTH) / 2, (DesignSize::kDesignHeight - DIALOG_HEIGHT) / 2);
    addQuiackChild(m_dialog);
    m_list = std::make_shared<platform::ScrollContainer>(juggler(), LIST_WIDTH, LIST_HEIGHT);
    m_list->setPosition(LIST_X, LIST_Y);
    m_list->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    m_list->setVerticalScrollPolicy(platform::ScrollPolicy::On);
    m_dialog->addQuiackChild(m_list);
    const SwfHelper& swf = SwfHelper::getInstance();
    swf.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_OK, "btnsimbut", CONFIRM_X, CONFIRM_Y, clickListener(),
                      m_dialog.get());
    swf.createCloseBtn(s_commSwf(), CLOSE_X, CLOSE_Y, clickListener(), m_dialog.get());
}

std::shared_ptr<platform::Sprite> ViewAutoStrongWnd::makeRow(const AutoStrongVO& step) const {
    const auto row = s_commSwf().createSprite(getResName("spr_strong_item"));
    const SwfHelper& swf = SwfHelper::getInstance();
    // Shown as the game prints a sum of whole numbers: a level one past the largest reads 2147483648.
    const auto show = [&](const char* name, double value) {
        if (const auto field = swf.getTextFieldByName(row, name, false)) {
            field->setText(platform::num::toString(value));
        }
    };
    // Stored levels count from 0, so a step from 4 to 7 reads 5 and 8. The cast comes before the
    // addition, which keeps the sum out of integer arithmetic.
    show("txtLevel", static_cast<double>(step.lastLevel) + 1);
    show("txtNextLevel", static_cast<double>(step.level) + 1);
    show("txtPower", step.lastPower);
    show("txtNextPower", step.power);
    // The levels gained need no added 1, as it would cancel out: from 4 to 7 is 3.
    show("txtCrit", static_cast<double>(step.level) - step.lastLevel);
    show("txtSilver", step.silver);
    const auto number = std::make_shared<NumberGold>(step.count, NumberGold::CENTER);
    number->setPosition(COUNT_X, COUNT_Y);
    row->addQuiackChild(number);
    return row;
}

void ViewAutoStrongWnd::setData(const std::vector<AutoStrongVO>& steps) {
    // Old rows go first, or a second call would lay new rows over them. With no steps the list
    // stays empty.
    m_list->content()->removeChildren(true);
    double y = 0;
    for (const AutoStrongVO& step : steps) {
        const auto row = makeRow(step);
        row->setY(y);
        m_list->content()->addChild(row);
        // Rows start 67 apart, the height of 60 plus the gap of 7: 0, 67, 134.
        y += ROW_HEIGHT + ROW_GAP;
    }
}

std::vector<std::shared_ptr<platform::Sprite>> ViewAutoStrongWnd::rows() const {
    std::vector<std::shared_ptr<platform::Sprite>> shown;
    for (const auto& child : m_list->content()->children()) {
        // Children that aren't sprites are skipped; the rest keep the content's child order, which
        // is the order setData added them in.
        if (auto row = std::dynamic_pointer_cast<platform::Sprite>(child)) {
            shown.push_back(std::move(row));
        }
    }
    return shown;
}

void ViewAutoStrongWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnsimbut") {
        dispatchClick(click, CLICK_CLOSE);
    }
}

void ViewAutoStrongWnd::dispose() {
    if (m_list) {
        // The rows are cleared before the base class disposes the window.
        m_list->content()->removeChildren(true);
    }
    BaseWnd::dispose();
}

} // namespace vexar
