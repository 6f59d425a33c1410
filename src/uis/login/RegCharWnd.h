// Character creation for a role that enters the game without a head: ten pilot portraits to
// choose the head from, marked by a cyan glow, and a name field that the mediator fills with
// random names from the name table. "btnrandom" raises CLICK with CLICK_RANDOM, "btnstart" with
// CLICK_START and a NameAndHeadVO. Modal with no way back: the player leaves it only by a
// successful naming. Opened by the game-server login answer; RegCharWndMediator serves it.
#pragma once

#include "platform/display/Sprite.h"
#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class TextInput;
}

namespace vexar {

class NameAndHeadVO;

class RegCharWnd : public BaseWnd {
public:
    // The name the window is defined under in the application's class space.
    static constexpr const char* CLASS_NAME = "uis.login.RegCharWnd";
    static constexpr ClickKind<> CLICK_RANDOM{"CLICK_RANDOM"};
    // Carries the chosen head and the name as typed.
    static constexpr ClickKind<NameAndHeadVO> CLICK_START{"CLICK_START"};
    // The pilots whose portraits are offered as heads, in display order.
    static constexpr std::array<std::int32_t, 10> HEADS = {1424, 1408, 1409, 1553, 1310,
                                                           1417, 1418, 1425, 1314, 1312};
    static constexpr std::uint32_t GLOW_COLOUR = 0x00FFFF;
    static constexpr std::int32_t HEAD_SIZE = 116;

    RegCharWnd();

    // Puts the text into the name field.
    void setRandamName(const std::string& name);

    // The index (0 to 9) of the chosen head.
    std::size_t selectedHead() const { return m_selected; }
    // The picture path of a head's pilot, as its icon loads it (before the launcher resolves it).
    static std::string headPicture(std::int32_t pilotId);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void setUpNameInput();
    void buildHead(const std::shared_ptr<platform::Sprite>& slot, std::size_t index);
    void selectHead(std::size_t index);
    std::shared_ptr<platform::Sprite> makeGlow() const;

    std::shared_ptr<platform::TextInput> m_txtName;
    std::array<std::shared_ptr<platform::Sprite>, HEADS.size()> m_slots;
    std::shared_ptr<platform::Sprite> m_glow;
    std::size_t m_selected = 0;
};

} // namespace vexar
