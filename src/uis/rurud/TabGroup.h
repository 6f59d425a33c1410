// The combo tab of the mech detail window: one row per combo bonus (fate) of the shown mech, at
// most six, lit when the player meets its condition now. It only shows: no clicks, no mediator.
#pragma once

#include "uis/common/BaseWnd.h"

#include <array>
#include <memory>
#include <string>

namespace platform {
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class FateVO;
class PlayerVO;
struct RurudTabData;
class VexarVO;

class TabGroup : public BaseWnd {
public:
    static constexpr std::size_t ROW_COUNT = 6;

    TabGroup();

    // Fills the rows from the mech and its player; one without either changes nothing.
    void setData(const RurudTabData& data);

    // A pilot or equipment fate: the pair's pilot or a worn piece matches. A fate of fielded
    // mechs: the mech stands in a troop and the other listed configurations fill enough troop
    // places (one that stands twice counts twice; the mech's own configuration never counts).
    static bool isLit(const FateVO& fate, const PlayerVO& player, const VexarVO& mech);
    static std::string rowText(const FateVO& fate);
    // A plain number as an integer, a percentage in hundredths as "2.5%".
    static std::string valueText(const FateVO& fate);

    // Shown rows and their lit state, for the tests and the screenshots.
    bool rowShown(std::size_t row) const;
    bool rowLit(std::size_t row) const;
    std::string rowCaption(std::size_t row) const;

private:
    // One row: a two-frame background (unlit, lit) and its text, shown and hidden together.
    struct ItemUI {
        std::shared_ptr<platform::MovieClip> bg;
        std::shared_ptr<platform::TextField> txt;
        std::shared_ptr<FateVO> fate;
        bool visible = false;
        bool lit = false;
    };

    static void setRowVisible(ItemUI& row, bool visible);

    std::shared_ptr<platform::Sprite> m_frame;
    std::array<ItemUI, ROW_COUNT> m_rows{};
};

} // namespace vexar
