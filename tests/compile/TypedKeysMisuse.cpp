// What the compile checks build (tests/compile/CMakeLists.txt). As it stands it compiles, which
// shows the checks' flags and includes are right; each CASE_ macro swaps in one misuse that a
// typed key must refuse: data of another type for an event, an answer command bound to the id
// of another message, a message sent under the id of another one, a tab whose panel takes
// another record than its window shows.
#include "enums/EnumEventType.h"
#include "platform/container/CommandBinding.h"
#include "platform/events/EventDispatcher.h"
#include "protocol/login.pb.h"
#include "protocol/player.pb.h"
#include "services/MessageCommand.h"
#include "services/SocketService.h"
#include "services/ids/LoginIds.h"
#include "services/ids/PlayerIds.h"
#include "uis/common/RecordTabs.h"
#include "uis/common/WithReturnTabWnd.h"

#include <string>

namespace compilecheck {

class CoinCMD : public vexar::MessageCommand<protocol::Channel2U_UserCoin> {
public:
    void execute(const protocol::Channel2U_UserCoin&) override {}
};

void raiseAnError(platform::EventDispatcher& dispatcher) {
#if defined(CASE_EVENT_DATA)
    dispatcher.dispatch(vexar::EnumEventType::ERROR_CODE, std::string("10"));
#else
    dispatcher.dispatch(vexar::EnumEventType::ERROR_CODE, 10);
#endif
}

platform::CommandBinding bindTheCoins() {
#if defined(CASE_COMMAND_MESSAGE)
    return platform::CommandBinding::of<CoinCMD>(vexar::EnumProto::CHANEL2U_NMID_UserData);
#else
    return platform::CommandBinding::of<CoinCMD>(vexar::EnumProto::CHANEL2U_NMID_MONEY);
#endif
}

void chooseARole(vexar::SocketService& service) {
    protocol::U2LS_RoleLogin login;
#if defined(CASE_SENT_MESSAGE)
    service.send(vexar::EnumProto::U2CHANEL_NMID_SetNameAndHead, login);
#else
    service.send(vexar::EnumProto::U2LS_NMID_ChooseRoleLogin, login);
#endif
}

class CountPanel : public vexar::BaseWnd {
public:
    void setData(const int&) {}
};

class CaptionPanel : public vexar::BaseWnd {
public:
    void setData(const std::string&) {}
};

class CountTabsWnd : public vexar::RecordTabs<vexar::WithReturnTabWnd, int> {
public:
    CountTabsWnd() {
#if defined(CASE_TAB_RECORD)
        addTab("captions", RecordTab::of<CaptionPanel>());
#else
        addTab("counts", RecordTab::of<CountPanel>());
#endif
    }
};

} // namespace compilecheck
