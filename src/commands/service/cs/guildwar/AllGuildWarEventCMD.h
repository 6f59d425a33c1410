// The whole list of war events in force ("4505"): accepted and left alone; the map shows only
// the single events pushed as they happen.
#pragma once

#include "services/MessageCommand.h"

namespace protocol {
class Channel2U_AllWarEvent;
}

namespace vexar {

class AllGuildWarEventCMD : public MessageCommand<protocol::Channel2U_AllWarEvent> {
public:
    void execute(const protocol::Channel2U_AllWarEvent&) override {}
};

} // namespace vexar
