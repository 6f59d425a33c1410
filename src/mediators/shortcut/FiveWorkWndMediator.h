// The daily shortcuts' mediator: every button first hides the window for its next opening, then
// leads to its feature behind the same level gates as the city's buttons for it (the capsule
// and world-boss shortcuts have none).
#pragma once

#include "mediators/WndMediator.h"
#include "platform/events/DeferredEvent.h"
#include "uis/shortcut/FiveWorkWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class SelfModel;

class FiveWorkWndMediator : public WndMediator<FiveWorkWnd> {
public:
    FiveWorkWndMediator();

protected:
    void onInject(platform::Injector& injector) override;

private:
    // Hides the window, then runs the action.
    template <typename Action> void shortcut(const ClickKind<>& kind, Action action) {
        onClick(kind, [this, action] {
            closeView({.keepHidden = true});
            action();
        });
    }
    std::int32_t level() const;
    // True at or above the level; below it the alert, and false.
    bool reaches(std::int32_t required, const std::string& alert);
    void loadGroup(const std::string& group, platform::DeferredEvent followUp);
    void openCampaign();

    std::shared_ptr<SelfModel> m_selfModel;
};

} // namespace vexar
