// Opens MailReadWnd on SHOW_MAIL with the mail at that position of the mail list, a dialog over
// the mail box: the mail is marked read, its row shows it at once, and the read ids are saved
// before the list is refreshed. A position the list does not have is logged and opens nothing.
#pragma once

#include "platform/container/TypedCommand.h"

#include <cstdint>
#include <memory>

namespace vexar {

class MailModel;
class TQViewManager;

class ShowMailReadCMD : public platform::TypedCommand<std::int32_t> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const std::int32_t& index) override;

private:
    std::shared_ptr<TQViewManager> m_viewManager;
    std::shared_ptr<MailModel> m_mailModel;
};

} // namespace vexar
