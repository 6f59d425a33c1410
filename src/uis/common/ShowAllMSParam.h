// What SHOW_ALLMS carries to the hangar or the mech picker: the caption of the picker's button,
// the pane to open ("0" the all-mechs pane, "-1" the pane it showed last) and which of them to
// open, chosen by its mode rather than by comparing the caption; the opener adds the player and
// the bag's fragments and the mech book's lists.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

class ItemVO;
class PlayerVO;
class VexarVO;

struct ShowAllMSParam {
    static constexpr const char* ALLMS_PANE = "0";
    static constexpr const char* NOT_CHANGE_PANE = "-1";

    // What the request opens: the hangar, or the picker for one of its uses.
    enum class Mode { Hangar, Absorb, Training, OnBattle, Drive };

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
    // The pilot to put into the mech picked in drive mode.
    std::int32_t pilot = 0;
    // For absorbing: the mech that absorbs and the materials chosen so far (the absorb tab's own
    // list, which the picker leaves out).
    std::shared_ptr<VexarVO> absorbVexar = nullptr;
    std::shared_ptr<std::vector<std::shared_ptr<VexarVO>>> vecVexar = nullptr;
};

} // namespace vexar
