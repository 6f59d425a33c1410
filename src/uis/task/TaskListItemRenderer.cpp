/*
 * Draws one task as a list row and rebuilds its changing parts whenever the list binds a record.
 * The constructor creates the fixed parts once and looks up the text fields; commitData then fills
 * them, chooses the state text and button from the task's state, and replaces the award badge. The
 * timed energy task comes last, because its hours overrule what the state has chosen. A press of
 * the button reads the row's current record and hands it to pressed.
 */
#include "uis/task/TaskListItemRenderer.h"

#include "enums/EnumTaskState.h"
#include "enums/EnumTaskType.h"
#include "global/GlobalString.h"
#include "models/vo/TaskVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/layout/LayoutLibrary.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/task/TaskTabs.h"

#include <array>
#include <string>

namespace vexar {
namespace {

// Where the icon, the button and the award badge stand on the row.
constexpr double ICON_X = 24;
constexpr double ICON_Y = 22;
constexpr double BUTTON_X = 716;
constexpr double BUTTON_Y = 62;
constexpr double BADGE_X = 560;
constexpr double BADGE_Y = 86;

// The types whose target the row does not show: the goal is in their description.
constexpr std::array<std::int32_t, 13> NO_TARGET_TYPES = {1, 11, 12, 101, 102, 111, 112, 113, 121, 122, 201, 202, 203};

// Type 12 is in the array, so its target label is blank; type 2 is not, so its param1 is shown.
// The progress text contains param1 for both.
bool showsTarget(std::int32_t type) {
    return std::find(NO_TARGET_TYPES.begin(), NO_TARGET_TYPES.end(), type) == NO_TARGET_TYPES.end();
}

// A null field is skipped, so a row that lacks one label still fills the others.
void setText(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
    if (field) {
        field->setText(text);
    }
}

} // namespace

TaskListItemRenderer::TaskListItemRenderer(platform::LayoutLibrary& pilotLayout, std::function<std::int32_t()> hour)
    : m_hour(std::move(hour)) {
    // The parts are added from back to front: background, item, icon. All three are untouchable,
    // which leaves touches on the row to its button.
    const auto background = pilotLayout.createS9Image("s9_pilot_talent_normal");
    background->setSize(ROW_WIDTH, ROW_HEIGHT);
    background->setTouchable(false);
    addQuiackChild(background);
    m_item = pilotLayout.createSprite(BaseWnd::getResName("spr_task_item"));
    m_item->setTouchable(false);
    addQuiackChild(m_item);
    // Over the layout's icon frame.
    m_icon = std::make_shared<IconProxy>();
    m_icon->setPosition(ICON_X, ICON_Y);
    m_icon->setTouchable(false);
    addQuiackChild(m_icon);
    const LayoutParts parts(m_item, "TaskListItemRenderer");
    m_txtName = parts.find<platform::TextField>("_txtName");
    m_txtContext = parts.find<platform::TextField>("_txtContext");
    m_txtState = parts.find<platform::TextField>("txtState");
    m_txtProgress = parts.find<platform::TextField>("_txtProgress");
    m_txtTotal = parts.find<platform::TextField>("_txtTotal");
    if (m_txtContext) {
        m_txtContext->setVAlign(platform::VAlign::Top);
    }
}

void TaskListItemRenderer::commitData() {
    const auto shown = task();
    setVisible(shown != nullptr);
    // The old button goes before the check for an empty record, so no button of the previous task
    // stays on a reused row. The badge can wait for the next showBadge, since an empty row is
    // hidden.
    removeButton();
    if (!shown) {
        return;
    }
    const TaskVO& task = *shown;
    setText(m_txtName, task.name);
    setText(m_txtContext, task.desc);
    setText(m_txtTotal, showsTarget(task.type) ? std::to_string(task.param1) : std::string());
    const bool mainStory = EnumTaskType::isMainStory(task.type);
    if (m_txtProgress) {
        // The text is set even while hidden, as the row may be bound to a task of another type
        // later. With taskParam 3 and param1 10 it ends in "3/10".
        m_txtProgress->setVisible(!mainStory);
        m_txtProgress->setText(GlobalString::PROGRESS + std::to_string(task.taskParam) + "/" +
                               std::to_string(task.param1));
    }
    // An awarded task has a text and no button, a finished one a button and no text. Of the rest,
    // a daily task has the help button and a blank text, a total one the text TASK_ING and no
    // button.
    if (task.state == EnumTaskState::taskstate_awarded) {
        setText(m_txtState, GlobalString::TASK_COMPLETE);
    } else if (task.state == EnumTaskState::taskstate_finished) {
        setText(m_txtState, "");
        makeButton("btn_pink2", GlobalString::BTNNAME_GETAWARD);
    } else {
        setText(m_txtState, task.dailyOrTotal == TaskBaseVO::TOTAL ? GlobalString::TASK_ING : std::string());
        if (task.dailyOrTotal == TaskBaseVO::DAILY) {
            makeButton("btn_blue2", GlobalString::BTNNAME_TASKHELP);
        }
    }
    m_icon->setUrl(task.url, "task" + std::to_string(task.type));
    showBadge(task);
    // This has to follow the state branches, because it overwrites the progress they leave and,
    // out of hours, also the state text and the button. With param1 18, hour 17 gives "0/1" and no
    // button even if the task is finished. A row built without an hour function counts as hour 0.
    if (task.type == EnumTaskType::tasktype_day_getenergy_intime_count) {
        if (TaskTabs::outOfHours(task, m_hour ? m_hour() : 0)) {
            setText(m_txtProgress, "0/1");
            setText(m_txtState, GlobalString::NOT_TIME);
            removeButton();
        } else {
            setText(m_txtProgress, "1/1");
        }
    }
}

void TaskListItemRenderer::makeButton(const char* symbol, const std::string& caption) {
    m_button = BaseWnd::s_commSwf().createButton(symbol);
    m_button->setName(symbol);
    m_button->setPosition(BUTTON_X, BUTTON_Y);
    SwfHelper::getInstance().setCaption(*m_button, caption);
    // The record is read at the press and not captured here, so the press concerns the task the
    // row holds at that moment, and an empty row raises nothing.
    m_button->triggered.add([this](platform::Button&) {
        if (const auto shown = task()) {
            pressed.dispatch(shown);
        }
    });
    addChild(m_button);
}

void TaskListItemRenderer::removeButton() {
    if (m_button) {
        // Dropping m_button alone would leave the button standing on the row, so it is taken off
        // the display first.
        m_button->removeFromParent(true);
        m_button.reset();
    }
}

void TaskListItemRenderer::showBadge(const TaskVO& task) {
    if (m_badge) {
        m_badge->removeFromParent(true);
        m_badge.reset();
    }
    // One award only: the first of silver, gold, experience and energy that the task pays.
    const std::array<std::pair<const char*, std::int32_t>, 4> awards = {
        std::pair{"spr_silver", task.addSilver}, std::pair{"spr_gold", task.addGold},
        std::pair{"spr_exp", task.addExp}, std::pair{"spr_hp", task.addEnergy}};
    // With addSilver 0, addGold 50 and addExp 200 the silver entry is skipped, gold makes the
    // badge with "50", and the return leaves experience unshown. If no amount is above zero,
    // m_badge stays null.
    for (const auto& award : awards) {
        if (award.second <= 0) {
            continue;
        }
        m_badge = BaseWnd::s_commSwf().createSprite(award.first);
        m_badge->setName(award.first);
        m_badge->setPosition(BADGE_X, BADGE_Y);
        m_badge->setTouchable(false);
        if (const auto amount =
                platform::child<platform::TextField>(m_badge, "txtnum", "TaskListItemRenderer")) {
            amount->setText(std::to_string(award.second));
        }
        addQuiackChild(m_badge);
        return;
    }
}

} // namespace vexar
