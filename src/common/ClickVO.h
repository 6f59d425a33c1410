// One click of a window, as its click signal carries it to the mediator: the kind of click the
// window chose, the data it attached and the object that was tapped. Windows borrow one from its
// pool for each tap (BaseWnd::onClick) and give it back once the signal has been handled, so a
// listener that needs the data later copies it during the call. Windows fill it through their
// click kinds and mediators read it through them (as(kind)), never by the data's type alone.
#pragma once

#include "common/ClickKind.h"

#include <any>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace vexar {

class ClickVO {
public:
    ClickVO(std::string type = {}, std::any data = {},
            std::shared_ptr<platform::DisplayObject> target = nullptr);

    // Sets the type and the data, keeps the target; returns this record, so that a window can
    // fill it and hand it on in one step.
    ClickVO& init(std::string type, std::any data = {});
    // Empties the record (the target too); the pool calls it when the record comes back.
    void clear();

    const std::shared_ptr<platform::DisplayObject>& target() const { return m_target; }
    // Also sets targetName: the object's name, or "" without one.
    void setTarget(std::shared_ptr<platform::DisplayObject> target);

    // The record carried by a click signal's value, or nullptr when the value is something else
    // (list items raise the signal with their own records).
    static std::shared_ptr<ClickVO> of(const std::any& signalValue);

    // Whether this is a click of that kind.
    template <typename T> bool is(const ClickKind<T>& kind) const { return type == kind.name(); }
    // The data of a click of that kind, or nullptr when this is another kind of click or its data
    // is not of the kind's type.
    template <typename T> const T* as(const ClickKind<T>& kind) const {
        return is(kind) ? std::any_cast<T>(&data) : nullptr;
    }

    // The kind of click: BaseWnd::CLICK_CLOSE, MessageBox::CLICK_OK or a constant of the window.
    std::string type;
    // The click's payload chosen by the window (a record, an index, an id); empty when none.
    std::any data;
    // The name of the tapped object; "" when there is none.
    std::string targetName;

private:
    std::shared_ptr<platform::DisplayObject> m_target;
};

} // namespace vexar
