// The new-server activity window: the activities listed on the left, and for the chosen one its
// description, its end date, its gold, silver and first item reward, what is left of its quota
// and its claim button, or in its place a disabled button naming why there is no claim. The
// list's data is the model's own collection; the window writes the records' selection and
// reached marks. "btnaward" raises CLICK_AWARD and "btnitem" CLICK_ITEM with the selected
// activity; "btnclose" CLICK_CLOSE. Cached as "NewServerActWnd"; ShowNewServActWnd opens it.
#pragma once

#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class List;
class ListCollection;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class NewServerActVO;

class NewServerActWnd : public BaseWnd {
public:
    static constexpr const char* VIP_LAYOUT = "viplayout";
    static constexpr ClickKind<std::shared_ptr<NewServerActVO>> CLICK_AWARD{"CLICK_AWARD"};
    static constexpr ClickKind<std::shared_ptr<NewServerActVO>> CLICK_ITEM{"CLICK_ITEM"};

    NewServerActWnd();

    // Binds the list the first time only, then marks and shows the selected activity.
    void setData(const std::shared_ptr<platform::ListCollection>& activities);
    // The claimed and the reached gift ids; refreshes the claim state.
    void setArrGift(std::vector<std::int32_t> claimed, std::vector<std::int32_t> reached);
    // Refreshes the claim state of the selected activity.
    void updateState();

    std::int32_t selectedIndex() const { return m_selected; }
    std::shared_ptr<NewServerActVO> selected() const;
    const std::shared_ptr<platform::List>& list() const { return m_list; }
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void select(std::int32_t index);
    void fillDetails();
    void showReward(const NewServerActVO& activity);
    void redraw(std::int32_t index);

    std::shared_ptr<platform::Sprite> m_layout;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::shared_ptr<platform::TextField> m_txtTime;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::shared_ptr<platform::TextField> m_txtItemCount;
    std::shared_ptr<platform::TextField> m_txtGold;
    std::shared_ptr<platform::TextField> m_txtSilver;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::Button> m_btnAward;
    std::shared_ptr<platform::Button> m_btnDisable;
    std::shared_ptr<platform::List> m_list;
    // The end-date label's prefix, as the layout wrote it.
    std::string m_timePrefix;
    std::int32_t m_selected = 0;
    std::vector<std::int32_t> m_claimed;
    std::vector<std::int32_t> m_reached;
};

} // namespace vexar
