// The guild home: the player's head-up display, the guild's head data (level, name, the player's
// contribution, prosperity, members, declaration), the four buildings with their levels and
// level-up buttons, the menu, the guild list button and the city's chat panel. Every press raises
// CLICK with a kind of the control pressed. Cached as "GuildWnd"; ShowGuildCMD opens and fills it,
// GuildWndMediator answers it.
#pragma once

#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DisplayObject;
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class ChatPanel;
class GuildBuildVO;
class GuildInfoVO;
class GuildMemberVO;
class IconProxy;
class PlayerVO;

class GuildWnd : public BaseWnd {
public:
    static constexpr const char* GUILD_LAYOUT = "guildlayout";
    static constexpr std::size_t BUILDINGS = 4;

    static constexpr ClickKind<> CLICK_OTHER{"btnother"};
    static constexpr ClickKind<> CLICK_HALL{"btnhall"};
    static constexpr ClickKind<> CLICK_JUNXU{"btnjunxu"};
    static constexpr ClickKind<> CLICK_SHOP{"btnshop"};
    static constexpr ClickKind<> CLICK_SHIP{"btnship"};
    static constexpr ClickKind<> CLICK_MANAGE{"btnmanage"};
    static constexpr ClickKind<> CLICK_MEMBER{"btnmember"};
    static constexpr ClickKind<> CLICK_INFO{"btninfo"};
    static constexpr ClickKind<> CLICK_RETURN{"btnreturn"};
    // The building type (0 hall, 1 supplies, 2 shop, 3 battleship) of the level-up button.
    static constexpr ClickKind<std::int32_t> CLICK_UPGRADE{"CLICK_UPGRADE"};

    GuildWnd();

    // Fills every value; the slots are the model's five building slots by type.
    void setData(const std::shared_ptr<PlayerVO>& player, const std::shared_ptr<GuildInfoVO>& guild,
                 const std::shared_ptr<GuildMemberVO>& self,
                 const std::array<std::shared_ptr<GuildBuildVO>, 5>& buildings);
    // Puts the shared chat panel on top of the window and starts it.
    void initChat(const std::shared_ptr<ChatPanel>& chatPanel);
    // Lets go of the chat panel without disposing it (the city owns it), then disposes.
    void dispose() override;

    const std::shared_ptr<platform::Sprite>& body() const { return m_body; }
    // Whether the level-up button of the building type shows.
    bool upgradeShown(std::size_t type) const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void showHud(const PlayerVO& player);
    void showGuild(const GuildInfoVO& guild, const GuildMemberVO& self);
    void showBuilding(std::size_t type, const std::shared_ptr<GuildBuildVO>& building, const GuildInfoVO& guild);
    void clipBar(const std::shared_ptr<platform::DisplayObject>& bar, double fullWidth, double value,
                 double maximum) const;
    void applyWideShift();

    std::shared_ptr<platform::Sprite> m_body;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::MovieClip> m_mcVip;
    std::shared_ptr<platform::DisplayObject> m_energyBar;
    std::shared_ptr<platform::DisplayObject> m_expBar;
    double m_energyWidth = 0;
    double m_expWidth = 0;
    std::array<std::shared_ptr<platform::TextField>, BUILDINGS> m_txtLevels;
    std::array<std::shared_ptr<platform::Button>, BUILDINGS> m_btnUps;
    std::shared_ptr<ChatPanel> m_chat;
};

} // namespace vexar
