// One pilot's card in the pilot strengthening window: the totals of fight, shot and agile, the
// portrait and up to four talents with their short names and icons. Each shown talent's icon has
// a button "btntalent1" .. "btntalent4", whose taps go to the handler the window gives. The
// window slides a new card in for each pilot it shows.
#pragma once

#include "platform/display/Sprite.h"

#include <array>
#include <functional>
#include <memory>

namespace platform {
class Button;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class MySwf;
class PilotVO;
class TalentVO;

namespace pilotstrong {

class Pilot : public platform::Sprite {
public:
    static constexpr std::size_t TALENT_SLOTS = 4;

    using ButtonHandler = std::function<void(platform::Button&)>;

    // Built from "spr_pilot" of the pilot layout (in the language's variant).
    Pilot(MySwf& layout, const ButtonHandler& onTalent);

    void setData(const std::shared_ptr<PilotVO>& pilot);
    const std::shared_ptr<PilotVO>& pilot() const { return m_pilot; }

private:
    struct TalentSlot {
        std::shared_ptr<platform::TextField> txtName;
        std::shared_ptr<IconProxy> icon;
        std::shared_ptr<platform::Button> button;
    };

    void showTalent(TalentSlot& slot, const std::shared_ptr<TalentVO>& talent);

    std::shared_ptr<platform::TextField> m_txtFight;
    std::shared_ptr<platform::TextField> m_txtShoot;
    std::shared_ptr<platform::TextField> m_txtAgile;
    std::shared_ptr<IconProxy> m_portrait;
    std::array<TalentSlot, TALENT_SLOTS> m_talents;
    std::shared_ptr<PilotVO> m_pilot;
};

} // namespace pilotstrong
} // namespace vexar
