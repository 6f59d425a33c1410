// The technology pane of the formation window: the stage picture of the player's technology
// level with its lit holes, the nine bonuses reached (without their band words), the next level's
// description, silver and stars, the player's stars and the upgrade button, which raises
// CLICK_UPGRADE. Crossing into a new stage shrinks the old picture into its centre over 0.5 s
// while the upgrade clip plays there; a level the pane has not shown before plays the light on
// the last lit hole.
#pragma once

#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {
class Button;
class MovieClip;
class Sprite;
class TextField;
class Tween;
} // namespace platform

namespace vexar {

class PlayerVO;
class TechStageView;
class TechVO;

class TabTech : public BaseWnd {
public:
    static constexpr ClickKind<> CLICK_UPGRADE{"CLICK_UPGRADE"};
    static constexpr double STAGE_CHANGE_SECONDS = 0.5;

    TabTech();
    ~TabTech() override;

    // Redraws from the next level's row (null past the last) and the player.
    void setData(const std::shared_ptr<TechVO>& next, const std::shared_ptr<PlayerVO>& player);
    void dispose() override;

    const TechStageView& stage() const { return *m_stage; }
    const std::shared_ptr<platform::MovieClip>& light() const { return m_light; }
    const std::shared_ptr<platform::MovieClip>& upgrade() const { return m_upgrade; }
    // Whether an old stage picture is shrinking now.
    bool changingStage() const { return m_stageTween != nullptr; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void shrinkStage(const std::shared_ptr<TechVO>& next, const std::shared_ptr<PlayerVO>& player);
    void drawLevel(const std::shared_ptr<TechVO>& next, const PlayerVO& player);
    void showBonuses(const TechVO& reached);
    void playLight(std::int32_t level);
    // Places the clip over the object, in this pane's coordinates and above everything in it,
    // and plays it from its start.
    void playAt(const std::shared_ptr<platform::MovieClip>& clip, const platform::DisplayObject& over);

    std::shared_ptr<platform::Sprite> m_layout;
    std::shared_ptr<platform::TextField> m_txtNext;
    std::shared_ptr<platform::TextField> m_txtSilver;
    std::shared_ptr<platform::TextField> m_txtStar;
    std::shared_ptr<platform::TextField> m_txtCurrStar;
    std::array<std::shared_ptr<platform::TextField>, 9> m_txtInfo;
    std::shared_ptr<platform::MovieClip> m_light;
    std::shared_ptr<platform::MovieClip> m_upgrade;
    std::shared_ptr<platform::Button> m_btnUpgrade;
    std::unique_ptr<TechStageView> m_stage;
    std::shared_ptr<platform::Tween> m_stageTween;
    // The level shown last; nothing before the first level shown.
    std::optional<std::int32_t> m_shownLevel;
};

} // namespace vexar
