// The mail box: a dialog over the city listing the mails of the mail model, newest first, each
// row with its title, date and read mark. A tap on a row raises CLICK_MAIL with its index;
// "btnclose" raises CLICK_CLOSE. The list is bound once to the model's own live list, so
// every change of it shows at once.
#pragma once

#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>

namespace platform {
class List;
class ListCollection;
} // namespace platform

namespace vexar {

class MailBoxWnd : public BaseWnd {
public:
    static constexpr ClickKind<std::int32_t> CLICK_MAIL{"CLICK_MAIL"};
    static constexpr double X = 239;
    static constexpr double Y = 37;

    MailBoxWnd();

    // Binds the list the first time; later calls change nothing.
    void setData(const std::shared_ptr<platform::ListCollection>& mails);
    platform::List& list() { return *m_list; }
    // Detaches the list's data first.
    void dispose() override;

private:
    void onRowSelected();

    std::shared_ptr<platform::List> m_list;
};

} // namespace vexar
