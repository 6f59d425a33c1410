// The typed name of a kind of click: the text a window puts into ClickVO::type, bound at compile
// time to the type of the data it carries (platform::NoData for a click without any). A window
// declares its kinds as constants (`static constexpr ClickKind<Account> CLICK_BIND{"CLICK_BIND"}`),
// raises its clicks through them (BaseWnd::dispatchClick) and its mediator routes them by kind
// (WndMediator::onClick), so a click raised or read with data of the wrong type fails to compile.
#pragma once

#include "platform/events/EventKey.h"

namespace vexar {

template <typename T = platform::NoData> class ClickKind {
public:
    using Data = T;

    constexpr explicit ClickKind(const char* name) : m_name(name) {}

    // The click type as the window's clicks carry it.
    constexpr const char* name() const { return m_name; }

private:
    const char* m_name;
};

} // namespace vexar
