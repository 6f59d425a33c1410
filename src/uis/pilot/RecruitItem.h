// One slot card of a page of the pilot school: the parts of the page's grid whose names end in
// the card's place (1 to 4): the background, and one of three faces: the offered pilot with its
// attributes, talent, prices and the recruit and refresh buttons; the waiting face with the
// countdown and "Finish Now"; the locked face with the level that opens the slot.
#pragma once

#include "platform/signal/Connection.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Button;
class DisplayObject;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class RecruitVO;

class RecruitItem {
public:
    enum class Face { Hidden, Recruit, Wait, Lock };

    // Prices the school shows in gold: refreshing a slot, and finishing a cooldown.
    static constexpr std::int32_t REFRESH_GOLD = 20;
    static constexpr std::int32_t FINISH_GOLD = 100;
    // The invisible button over the talent icon.
    static constexpr std::int32_t TALENT_BUTTON_SIZE = 80;

    // Finds the card's parts in the grid; place counts from 1.
    RecruitItem(platform::Sprite& grid, std::int32_t place);

    // Shows the slot (nullptr hides the card).
    void fill(const std::shared_ptr<RecruitVO>& slot);
    // Writes the countdown to the slot's end time when the card waits.
    void updateServerTime(double serverTime);
    // Attaches the handler to the talent, refresh, recruit and finish buttons, or cuts it.
    void attach(const BaseWnd::ButtonHandler& handler);
    void detach();

    const std::shared_ptr<RecruitVO>& data() const { return m_data; }
    Face face() const { return m_face; }
    // What the slot adds to the price of refreshing all: 20 for an offer below rank 4 or one
    // already recruited, else 0.
    std::int32_t refreshAllShare() const;

    const std::shared_ptr<platform::Button>& btnRefresh() const { return m_btnRefresh; }
    const std::shared_ptr<platform::Button>& btnRecruit() const { return m_btnRecruit; }
    const std::shared_ptr<platform::Button>& btnFinish() const { return m_btnFinish; }
    const std::shared_ptr<platform::Button>& btnTalent() const { return m_btnTalent; }
    const std::shared_ptr<platform::TextField>& txtCD() const { return m_txtCD; }
    const std::shared_ptr<platform::TextField>& txtUnlock() const { return m_txtUnlock; }
    const std::shared_ptr<platform::TextField>& txtRefreshGold() const { return m_txtRefreshGold; }
    const std::shared_ptr<platform::TextField>& txtTalent() const { return m_txtTalent; }

private:
    void setFace(Face face);
    void showOffer(const RecruitVO& slot);

    std::shared_ptr<RecruitVO> m_data;
    Face m_face = Face::Hidden;
    std::shared_ptr<platform::Sprite> m_spBG;
    std::shared_ptr<platform::Sprite> m_spRecruit;
    std::shared_ptr<platform::MovieClip> m_mcQuality;
    std::shared_ptr<IconProxy> m_pilotIcon;
    std::shared_ptr<platform::Sprite> m_spTalentIcon;
    std::shared_ptr<IconProxy> m_talentIcon;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtTalent;
    std::shared_ptr<platform::TextField> m_txtFight;
    std::shared_ptr<platform::TextField> m_txtShot;
    std::shared_ptr<platform::TextField> m_txtAgile;
    std::shared_ptr<platform::TextField> m_txtSilver;
    std::shared_ptr<platform::TextField> m_txtRefreshGold;
    std::shared_ptr<platform::Button> m_btnTalent;
    std::shared_ptr<platform::Button> m_btnRefresh;
    std::shared_ptr<platform::Button> m_btnRecruit;
    std::shared_ptr<platform::DisplayObject> m_recruitBG;
    std::shared_ptr<platform::Sprite> m_spWait;
    std::shared_ptr<platform::TextField> m_txtGold;
    std::shared_ptr<platform::TextField> m_txtCD;
    std::shared_ptr<platform::Button> m_btnFinish;
    std::shared_ptr<platform::Sprite> m_spLock;
    std::shared_ptr<platform::TextField> m_txtUnlock;
    platform::ConnectionBag m_handlers;
};

} // namespace vexar
