// The arena window's mediator: the challenge, purchase, change and cooldown requests (the last
// three behind their confirmations with the price), the top ten, honour shop, titles and help
// pages, the way back to the city, and the window's redraws on the arena's updates and on each
// second of server time.
// The buy, change and cooldown buttons take no tap while one of their requests waits for its
// answer.
#pragma once

#include "mediators/PaidRequestGate.h"
#include "mediators/WndMediator.h"
#include "uis/arena/ArenaWnd.h"

#include <memory>

namespace vexar {

class ArenaModel;
class CostConfig;
class MessageVO;
class PingModel;
class SelfModel;

class ArenaWndMediator : public WndMediator<ArenaWnd> {
public:
    // The price of changing the opponents.
    static constexpr std::int32_t CHANGE_PRICE = 5;
    // The cost row of clearing the cooldown.
    static constexpr const char* CLEAR_COST_ID = "SKIP_ARENA_CD";
    // The arena's page of the help pages.
    static constexpr std::int32_t HELP_PAGE = 5;

    ArenaWndMediator();

    // The confirmation of a mode, its OK raising the mode's request; none for clearing the
    // cooldown while the cost table lacks its row.
    std::shared_ptr<MessageVO> confirmation(ArenaWnd::FuncMode mode) const;

protected:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

private:
    void showHeader();
    void showChallengers();

    std::shared_ptr<ArenaModel> m_arenaModel;
    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<PingModel> m_pingModel;
    std::shared_ptr<CostConfig> m_costConfig;
    PaidRequestGate m_paidRequests;
};

} // namespace vexar
