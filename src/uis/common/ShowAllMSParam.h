// What SHOW_ALLMS carries to the hangar or the mech picker: the caption of the picker's button,
// the pane to open ("0" the all-mechs pane, "-1" the pane it showed last) and which of them to
// open, chosen by its mode rather than by comparing the caption; the opener adds the player and
// the bag's fragments and the mech book's lists. The picker's modes read the slot, the troop, the
// absorbing mech with its materials or the pilot to seat, and the picker writes the choice back.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace vexar {

class ItemVO;
class PlayerVO;
class VexarVO;
class VexarWithPilotVO;

struct ShowAllMSParam {
    static constexpr const char* ALLMS_PANE = "0";
    static constexpr const char* NOT_CHANGE_PANE = "-1";

    // What the request opens: the hangar, or the picker for one of its uses.
    enum class Mode { Hangar, Absorb, Training, OnBattle, Drive };

    // The choice: the pair's database id (on-battle, 0 for none), the pair (training) or the
    // mech (absorb, and the drive mode's preview).
    using Target = std::variant<std::monostate, std::uint32_t, std::shared_ptr<VexarWithPilotVO>,
                                std::shared_ptr<VexarVO>>;

    std::string btn;
    std::string idx;
    Mode mode = Mode::Hangar;
    std::shared_ptr<PlayerVO> player = nullptr;
    // The bag's fragment stacks, for the hangar's fragments tab.
    std::vector<std::shared_ptr<ItemVO>> fragments = {};
    // The mech book's four series lists and the configurations owned and seen, for its tab.
    std::array<std::vector<std::shared_ptr<VexarVO>>, 4> series = {};
    std::vector<std::int32_t> owned = {};
    std::vector<std::int32_t> see = {};

    // The picker's slot (the hangar's pane is idx): the absorb slot, the training slot or the
    // troop position from 0 that is being filled.
    std::int32_t slot = 0;
    // On-battle: the help troop when 3, the main troop otherwise.
    std::int32_t troopid = 0;
    // Absorb: the mech that absorbs and the materials chosen so far (the absorb tab's own list,
    // which the picker leaves out).
    std::shared_ptr<VexarVO> absorbVexar = nullptr;
    std::shared_ptr<std::vector<std::shared_ptr<VexarVO>>> vecVexar = nullptr;
    // Drive: the pilot to seat, and the chosen mech's database id.
    std::int32_t pilot = 0;
    std::uint32_t ms = 0;
    Target target = {};
    // On-battle: the chosen mech's pair stands at the served position and leaves it.
    bool bDown = false;
};

} // namespace vexar
