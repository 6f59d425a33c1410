// The content of an alert or a confirmation: the text, what OK and cancel do, their captions and
// whether the alert must show as the message box. Every subsystem borrows one from its pool
// (ObjectPool::borrow<MessageVO>()), fills it with init() and raises SHOW_ALERT with it as a
// std::shared_ptr<MessageVO>; from then on the alert path owns it and gives it back to the pool.
#pragma once

#include "platform/events/DeferredEvent.h"

#include <any>
#include <functional>
#include <string>
#include <variant>

namespace vexar {

class MessageVO {
public:
    using Callback = std::function<void(const std::any& param)>;
    // What a button does: nothing, raise the event (made from its typed key, with its data), or
    // call the function with the button's parameter.
    using Action = std::variant<std::monostate, platform::DeferredEvent, Callback>;

    MessageVO() { init(); }

    // Stores every argument; an empty OK caption becomes BTNNAME_OK and an empty cancel caption
    // BTNNAME_CANNEL of GlobalString. Returns this record.
    MessageVO& init(std::string message = "", bool bConfirm = false, Action okEvtType = {},
                    std::any okParam = {}, Action cancelEvtType = {}, std::any cancelParam = {},
                    bool bForce = false, std::string okText = "", std::string cancelText = "");

    // Empties every field, captions included; the pool calls it when the record comes back.
    void clear();

    // The text shown; may hold font-colour markup.
    std::string message;
    Action okEvtType;
    // The parameter of an OK callback; an event carries its own data.
    std::any okParam;
    std::string okText;
    Action cancelEvtType;
    std::any cancelParam;
    std::string cancelText;
    // A confirmation: the box shows the cancel button too.
    bool bConfirm = false;
    // Always the message box, never a toast.
    bool bForce = false;
};

} // namespace vexar
