// The arena's lobby: the player's rank, title, troop power and challenges left, three
// challengers with a challenge button each, one function button whose mode follows the count and
// the cooldown (buy challenges, change opponents, clear the cooldown), and buttons to the top ten,
// the honour shop and the titles. Cached as "ArenaWnd"; ShowArenaCMD opens and fills it, and
// ArenaWndMediator turns its clicks into the arena's requests.
#pragma once

#include "uis/common/WithReturnAndHelpWnd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Button;
class DisplayObject;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class ChallengerVO;
class IconProxy;
class PlayerVO;

class ArenaWnd : public WithReturnAndHelpWnd {
public:
    // What the function button does; its click carries the mode, never its caption.
    enum class FuncMode { Buy, Change, ClearCooldown };

    static constexpr const char* ARENA_LAYOUT = "arenalayout";
    static constexpr std::size_t SLOTS = 3;
    // The challenges a day allows, shown after the count.
    static constexpr std::int32_t ALLOWANCE = 5;
    // A purchase costs this much more for each purchase counted.
    static constexpr std::int32_t PURCHASE_STEP = 50;

    // The challenger's userdbid.
    static constexpr ClickKind<std::uint32_t> CLICK_CHALLENGE{"CLICK_CHALLENGE"};
    static constexpr ClickKind<FuncMode> CLICK_FUNC{"CLICK_FUNC"};
    static constexpr ClickKind<> CLICK_LIST{"CLICK_LIST"};
    static constexpr ClickKind<> CLICK_EXCHANGE{"CLICK_EXCHANGE"};
    static constexpr ClickKind<> CLICK_TITLE{"CLICK_TITLE"};

    // One challenger's place: the head, three texts and the challenge button, shown together.
    struct Challenger {
        std::shared_ptr<platform::Sprite> head;
        std::shared_ptr<IconProxy> icon;
        std::shared_ptr<platform::TextField> txtName;
        std::shared_ptr<platform::TextField> txtRank;
        std::shared_ptr<platform::TextField> txtPower;
        std::shared_ptr<platform::Button> btnChallenge;
        void setVisible(bool visible) const;
    };

    ArenaWnd();

    // The header from the player record, the rank and the purchases counted, and the function
    // button's mode at this server time.
    void setData(const std::shared_ptr<PlayerVO>& player, std::int32_t rank, std::int32_t purchases,
                 double serverTime);
    // The cooldown's countdown; while no challenge is left nothing changes.
    void updateTime(double serverTime);
    // Fills the three places in order; an empty slot hides its place.
    void setChallengers(const std::array<std::shared_ptr<ChallengerVO>, SLOTS>& challengers);

    // The price of the next purchase of challenges.
    static std::int32_t purchasePrice(std::int32_t purchases);
    // The function button's caption of a mode in the language of the run.
    static std::string funcLabel(FuncMode mode);

    FuncMode mode() const { return m_mode; }
    const Challenger& challenger(std::size_t slot) const { return m_slots[slot]; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void buildChallenger(std::size_t slot, const std::shared_ptr<platform::DisplayObject>& frame);
    std::shared_ptr<platform::Button> addButton(const char* skin, const char* name,
                                                const std::string& caption, double x, double y);
    void setMode(FuncMode mode);
    void showCooldown(double remaining);
    void showBrief(bool shown);

    std::shared_ptr<platform::TextField> m_txtRank;
    std::shared_ptr<platform::TextField> m_txtTitle;
    std::shared_ptr<platform::TextField> m_txtPower;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<platform::TextField> m_txtBrief;
    std::shared_ptr<platform::DisplayObject> m_briefFrame;
    std::shared_ptr<platform::Button> m_btnFunc;
    std::array<Challenger, SLOTS> m_slots;
    std::array<std::shared_ptr<ChallengerVO>, SLOTS> m_challengers;
    std::shared_ptr<PlayerVO> m_player;
    FuncMode m_mode = FuncMode::Change;
};

} // namespace vexar
