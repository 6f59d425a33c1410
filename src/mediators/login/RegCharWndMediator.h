// The character creation window's mediator: it fills the name field with a random name from the
// name table when the window comes and on CLICK_RANDOM, and hands CLICK_START's name and head on
// as U2CHANEL_NMID_SetNameAndHead. An empty name table offers no name: the field keeps its text.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/login/RegCharWnd.h"

#include <memory>

namespace vexar {

class NameConfig;

class RegCharWndMediator : public WndMediator<RegCharWnd> {
public:
    RegCharWndMediator();

protected:
    void onInject(platform::Injector& injector) override;
    void onRegister() override;

private:
    void offerName();

    std::shared_ptr<NameConfig> m_nameConfig;
};

} // namespace vexar
