// One row of the task list ("spr_task_item" of "pilotlayout" over its stretched background): the
// task's icon, name, description, progress and target, its state, one award badge and at most
// one button, "Receive Reward" for a finished task or "Go to" for an unfinished daily one. The
// list reuses rows as it scrolls, so each binding redraws the row; a press of its button hands
// the row's task to pressed.
#pragma once

#include "platform/signal/Signal.h"
#include "uis/common/RecordItemRenderer.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class Button;
class LayoutLibrary;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class TaskVO;

class TaskListItemRenderer : public RecordItemRenderer<TaskVO> {
public:
    static constexpr double ROW_WIDTH = 880;
    static constexpr double ROW_HEIGHT = 140;

    // hour gives the task hour at each binding (the type-12 tasks' span).
    TaskListItemRenderer(platform::LayoutLibrary& pilotLayout, std::function<std::int32_t()> hour);

    platform::Signal<const std::shared_ptr<TaskVO>&> pressed{"pressed"};

    std::shared_ptr<TaskVO> task() const { return record(); }
    // The button the row carries, or null.
    const std::shared_ptr<platform::Button>& button() const { return m_button; }
    // The badge shown ("spr_silver", ...), or null.
    const std::shared_ptr<platform::Sprite>& badge() const { return m_badge; }
    double rowHeight() const override { return ROW_HEIGHT; }

protected:
    void commitData() override;

private:
    void makeButton(const char* symbol, const std::string& caption);
    void removeButton();
    void showBadge(const TaskVO& task);

    std::function<std::int32_t()> m_hour;
    std::shared_ptr<platform::Sprite> m_item;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtContext;
    std::shared_ptr<platform::TextField> m_txtState;
    std::shared_ptr<platform::TextField> m_txtProgress;
    std::shared_ptr<platform::TextField> m_txtTotal;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::Button> m_button;
    std::shared_ptr<platform::Sprite> m_badge;
};

} // namespace vexar
