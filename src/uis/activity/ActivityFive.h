// The world boss panel (slot 4 of the activity window): the next boss's mech and picture, its
// prestige (the whole square root of its health), the player's own prestige, who killed the last
// boss and for how much, and the time to the next war. Before the boss information has come the
// panel keeps its empty layout. The button enters the war whatever its caption says.
#pragma once

#include "uis/activity/FilledActivityPanel.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>

namespace platform {
class Button;
class DisplayObject;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class BossWarVO;
class IconProxy;
class PlayerVO;

class ActivityFive : public BaseWnd, public FilledActivityPanel<ActivityBossData> {
public:
    static constexpr ClickKind<> ENTER_BOSSFIGHT{"ENTER_BOSSFIGHT"};

    ActivityFive();

    void destroyPanel() override;
    // The time to the next war, or "In Progress" once it has begun or while it runs, with the
    // button's caption to match. Nothing before a boss is shown.
    void downcount(double serverSeconds);

    // The whole part of the square root of the boss's health; 0 for a health below 0.
    static std::int32_t prestigeOf(std::int32_t maxHP);
    // The button's caption as it stands.
    std::string caption() const;
    const std::shared_ptr<IconProxy>& bossPicture() const { return m_picture; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    // Nothing while the record has no next boss; else fills the panel from it.
    void fill(const Data& slot) override;

    std::shared_ptr<platform::TextField> figure(const std::string& name, std::int32_t x, std::int32_t y,
                                                platform::DisplayObjectContainer* parent);
    void setCaption(const std::string& caption);

    std::shared_ptr<platform::TextField> m_txtVexarName;
    std::shared_ptr<platform::TextField> m_txtDowncount;
    std::shared_ptr<platform::Sprite> m_sprKilled;
    std::shared_ptr<platform::TextField> m_txtPlayerName;
    std::shared_ptr<platform::DisplayObject> m_imgNotKill;
    std::shared_ptr<platform::TextField> m_txtTotalPrestige;
    std::shared_ptr<platform::TextField> m_txtOwnPrestige;
    std::shared_ptr<platform::TextField> m_txtKillerPrestige;
    std::shared_ptr<IconProxy> m_picture;
    std::shared_ptr<platform::Button> m_btnBoss;
    std::string m_caption;
    std::shared_ptr<BossWarVO> m_boss;
    std::shared_ptr<PlayerVO> m_player;
};

} // namespace vexar
