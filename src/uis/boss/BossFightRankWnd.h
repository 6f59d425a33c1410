// The world boss's damage ranking: the players who hurt the boss in the current or last war, in
// the server's order, with the player's own damage and share, the killer, and the button that
// claims the end-of-war award. Kept in the window cache; ShowBossRankCMD fills it and
// BossFightRankWndMediator follows the ranking and the claim.
#pragma once

#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>

namespace platform {
class Button;
class DisplayObject;
class List;
class ListCollection;
class TextField;
} // namespace platform

namespace vexar {

class BossWarVO;

class BossFightRankWnd : public BaseWnd {
public:
    static constexpr ClickKind<> GET_AWARD{"GET_AWARD"};
    static constexpr double WIDTH = 640;
    static constexpr double HEIGHT = 540;

    // The award button: hidden while the war runs, claimable, or claimed.
    enum AwardState : std::int32_t { RUNNING = 0, CLAIMABLE = 1, CLAIMED = 2 };

    BossFightRankWnd();

    // Fills the window: the award state from the war's flags, and when a ranking is known the
    // rows, the own damage and share and the killer; without one the texts keep what they showed.
    void setData(const std::shared_ptr<BossWarVO>& record);
    // The button of the state; hidden whatever the state while the own damage is 0.
    void setAwardState(std::int32_t state);
    void dispose() override;

    // The rows shown.
    std::size_t rowCount() const;
    // The own share as the window shows it.
    static std::string ownShare(const BossWarVO& record);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<BossWarVO> m_record;
    std::shared_ptr<platform::List> m_list;
    std::shared_ptr<platform::ListCollection> m_rows;
    std::shared_ptr<platform::Button> m_btnAward;
    std::shared_ptr<platform::DisplayObject> m_awardBg;
    std::shared_ptr<platform::TextField> m_txtHurt;
    std::shared_ptr<platform::TextField> m_txtPencent;
    std::shared_ptr<platform::TextField> m_txtName;
};

} // namespace vexar
