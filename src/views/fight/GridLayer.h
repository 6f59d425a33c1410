// The battlefield under the fight: the two facing 3x3 grids with their fixed cell points (own
// troop on the left, enemy on the right), the animated overlay, a square on every cell but the
// top and bottom of each front column, and the skill mask. While an attack plays, the squares
// of the attacker and its targets stay lit above the dimmed rest. Driven by GridLayerMediator.
#pragma once

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"

#include <array>
#include <memory>

namespace platform {
class LayoutLibrary;
class MovieClip;
} // namespace platform

namespace vexar {

class FightInfoVO;

class GridLayer : public platform::Sprite {
public:
    // The point a unit of the troop position (index position - 1) stands on, in the 960x640 design.
    static const std::array<platform::Point, 9> s_arrSelfPos;
    static const std::array<platform::Point, 9> s_arrEnemuPos;
    static constexpr double DIM_ALPHA = 0.3;
    static constexpr double FADE_SECONDS = 0.5;

    explicit GridLayer(platform::LayoutLibrary& swf);

    // Lights the squares of the step's attacker and targets and fades the others to DIM_ALPHA.
    void startAttack(const FightInfoVO& step);
    // Fades every square back; at the end of the fade the lit ones return among the others.
    void fireEnd();
    void showMask(bool shown);
    void dispose() override;

    // Set once the fight is skipped: the squares then stay where they are.
    bool bSkip = false;

    // The square of the side's position, or null for a cell without one.
    std::shared_ptr<platform::Sprite> square(bool own, std::int32_t pos) const;
    const std::shared_ptr<platform::Sprite>& dimmer() const { return m_dimmer; }
    const std::shared_ptr<platform::MovieClip>& mask() const { return m_mask; }

private:
    static bool hasSquare(std::size_t index);
    void returnSquares();
    void lift(const std::shared_ptr<platform::Sprite>& square);

    std::array<std::shared_ptr<platform::Sprite>, 9> m_selfSquares;
    std::array<std::shared_ptr<platform::Sprite>, 9> m_enemySquares;
    std::shared_ptr<platform::Sprite> m_dimmer = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::MovieClip> m_overlay;
    std::shared_ptr<platform::MovieClip> m_mask;
};

} // namespace vexar
