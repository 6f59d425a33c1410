// The new-server activities' quota counts ("4461"): each entry sets the count of every row of its
// activity and raises UPDATE_NEWSERVACT once per row changed; an entry for an activity the table
// lacks changes nothing, and the rows the push leaves out keep their counts.
#pragma once

#include "services/MessageCommand.h"

#include <memory>

namespace platform {
class EventDispatcher;
}

namespace protocol {
class Channel2U_ActivityInfo;
}

namespace vexar {

class NewServerActModel;

class ActivityInfoCMD : public MessageCommand<protocol::Channel2U_ActivityInfo> {
public:
    void inject(platform::Injector& injector) override;
    void execute(const protocol::Channel2U_ActivityInfo& message) override;

private:
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<NewServerActModel> m_newServerActModel;
};

} // namespace vexar
