// The one popup that lists a bundle of rewards: what the player has just received and what a gift
// pack holds. Entries stand in two columns in a vertical scroll container; OK (the window's only
// button) raises CLICK with CLICK_CLOSE. Opened by ShowViewGiftCMD over everything else; its
// mediator turns the OK into the tutorial's next step and an entry's "giftitemclick" into the
// preview of what it gives.
#pragma once

#include "global/GlobalString.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/ui/ScrollContainer.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/GiftItem.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexar {

class GiftGroupVO;

class ViewGiftWnd : public BaseWnd {
public:
    static constexpr double COLUMN_STEP = 368;
    static constexpr double ROW_STEP = 138;
    static constexpr double POP_IN_SECONDS = 1;

    // Built centred on the 960 x 640 design screen.
    ViewGiftWnd();

    // One entry per reward, in order, two to a row. Entries are made on first use and kept.
    void setData(const GiftGroupVO& gift);
    // Sets the title. Rewards just received (GOODS_SHOW) and the guild sign-in award
    // (GUILD_SIGNUP_AWARD) pop in from the screen's centre; any other title shows the window at
    // rest at once. The key decides where the raiser gives it, else the text is compared with
    // those two texts.
    void setTitle(const std::string& title, std::optional<TextKey> key = std::nullopt);

    const std::vector<std::shared_ptr<GiftItem>>& entries() const { return _vecItem; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

    std::shared_ptr<platform::TextField> _txtTitle;
    std::shared_ptr<platform::Button> _btnOK;
    std::shared_ptr<platform::ScrollContainer> _scroll;
    // The entries; inside the scroll container.
    std::shared_ptr<platform::Sprite> _sprBox;
    std::vector<std::shared_ptr<GiftItem>> _vecItem;

private:
    std::shared_ptr<GiftItem> entryAt(std::size_t index);
    platform::Point restingPlace() const;
    void popIn();
    void showAtRest();
};

} // namespace vexar
