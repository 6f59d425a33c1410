// The victory window over a won fight: the panel of the fight's kind (the campaign's gains with
// its stars and dropped items, the arena's or the world boss's values), the buttons that lead
// back or fight the stage again, and the award slots that open a preview. After a campaign or
// daily-battle victory the gains slide in when the window's clip reaches its "showresult" mark.
// Made new for every won fight and disposed when it closes; FightWinWndMediator decides.
#pragma once

#include "models/vo/FightResultVO.h"
#include "platform/signal/Connection.h"
#include "uis/fight/FightResultDialog.h"

#include <array>
#include <memory>

namespace platform {
struct Event;
class MovieClip;
} // namespace platform

namespace vexar {

class IconProxy;

class FightWinWnd : public FightResultDialog {
public:
    static constexpr ClickKind<> CLICK_LEFT{"CLICK_LEFT"};
    static constexpr ClickKind<> CLICK_RIGHT{"CLICK_RIGHT"};
    static constexpr ClickKind<FightAwardEntry> CLICK_AWARD{"CLICK_AWARD"};
    static constexpr const char* MC_EVENT = "MC_EVENT";
    static constexpr const char* SHOW_RESULT = "showresult";
    static constexpr std::size_t AWARD_SLOTS = 4;

    FightWinWnd();

    // Fills the window for the result's kind and plays its clip from the start.
    void setData(std::shared_ptr<FightResultVO> result);
    const std::shared_ptr<FightResultVO>& result() const { return m_result; }
    platform::MovieClip& clip() { return *m_clip; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    struct AwardSlot {
        std::shared_ptr<platform::Sprite> slot;
        std::shared_ptr<IconProxy> icon;
    };

    void fillTranscript(const FightResultVO& result);
    void fillAwards(const FightResultVO& result);
    AwardSlot& slotAt(std::size_t index);
    void onClipEvent(const platform::Event& event);
    void reveal();

    std::shared_ptr<FightResultVO> m_result;
    std::shared_ptr<platform::MovieClip> m_rank;
    std::shared_ptr<platform::MovieClip> m_items;
    ValueLine m_yueli;
    ValueLine m_silver;
    ValueLine m_exp;
    ValueLine m_arenaExp;
    ValueLine m_arenaSilver;
    ValueLine m_arenaHonor;
    ValueLine m_bossSilver;
    ValueLine m_bossPrestige;
    std::array<AwardSlot, AWARD_SLOTS> m_slots;
    // Connected while the clip's reveal mark is awaited.
    platform::ScopedConnection m_revealListener;
};

} // namespace vexar
