// Answers the message box: on a tap of OK or cancel it closes the box (hidden for reuse), runs
// what the shown record names for that button (raises the event with its parameter, or calls the
// function with it), gives the record back to its pool and then shows the next boxed alert that
// waited for the box, if any. It listens to the box from its first show until it leaves the
// display tree.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/common/MessageBox.h"

#include <memory>

namespace vexar {

class MessageVO;

class MessageBoxMediator : public WndMediator<MessageBox> {
public:
    MessageBoxMediator();

private:
    void answer(const std::shared_ptr<MessageVO>& shown, bool ok);
    // The oldest alert that waited in the box, once the box is free again.
    void showWaitingAlert();
};

} // namespace vexar
