// The six battles of one daily-battle kind over the activity window: a picture per battle
// (dimmed below the battle's level, still tappable), the battles left today and the kind's
// cooldown. Tapping picture k raises CLICK_BATTLE with its battle; "btnclose" raises CLICK_CLOSE.
// The counter shown is the model's own record of the kind, so a refresh reads its current values.
#pragma once

#include "models/DailyBattleModel.h"
#include "uis/common/BaseWnd.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class TextField;
}

namespace vexar {

class DailyBattleDataVO;
class DailyBattleVO;
class IconProxy;
class PlayerVO;

class DailyBattleSelectWnd : public BaseWnd {
public:
    static constexpr ClickKind<std::shared_ptr<DailyBattleVO>> CLICK_BATTLE{"CLICK_BATTLE"};
    static constexpr std::size_t SLOT_COUNT = 6;
    // The pictures' side and their opacity below the battle's level.
    static constexpr std::int32_t ICON_SIZE = 100;
    static constexpr double DIMMED_ALPHA = 0.5;

    DailyBattleSelectWnd();

    void setData(const DailyBattleModel::Dict& dict, std::int32_t type,
                 const DailyBattleModel::Counters& data, const std::shared_ptr<PlayerVO>& playervo);
    // Takes the shown kind's record of the counters (there may be none before the server's first
    // counter push) and redraws the battles left today.
    void update(const DailyBattleModel::Counters& data);
    // Redraws the cooldown at the server time, in whole seconds.
    void downcount(std::int32_t serverSeconds);

    // The shown kind's counter; null before the server's first counter push.
    const std::shared_ptr<DailyBattleDataVO>& data() const { return m_data; }
    // The kind's battles in ascending id order.
    const std::vector<std::shared_ptr<DailyBattleVO>>& battles() const { return m_battles; }
    // The picture of slot k (0 to 5), null when the layout lacks its holder.
    const std::shared_ptr<IconProxy>& icon(std::size_t slot) const { return m_icons.at(slot); }

    // The picture of a battle in this edition ("dailybattle_7_en.png" outside the Chinese ones).
    static std::string iconPath(std::int32_t battleId);
    // What the cooldown shows for the seconds left: minutes and seconds, then ")".
    static std::string cooldownText(std::int32_t secondsLeft);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void buildSlots(const std::shared_ptr<platform::Sprite>& layout);
    void showPictures();

    std::shared_ptr<PlayerVO> m_player;
    std::int32_t m_type = 0;
    std::vector<std::shared_ptr<DailyBattleVO>> m_battles;
    std::shared_ptr<DailyBattleDataVO> m_data;
    std::array<std::shared_ptr<IconProxy>, SLOT_COUNT> m_icons{};
    std::array<std::shared_ptr<DailyBattleVO>, SLOT_COUNT> m_slotBattles{};
    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<platform::TextField> m_txtDowncount;
};

} // namespace vexar
