// One entry of the gift viewer: a picture, the reward's name in its quality colour and the count.
// Currencies show their own picture and name; mechs, pilots, equipment, items and fragments show
// their record's icon and name, and a tap on the picture raises the bubbling display event
// "giftitemclick" with the reward, from which the viewer's mediator opens that thing's preview.
#pragma once

#include "platform/display/TextField.h"
#include "platform/events/EventKey.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/BlankButton.h"
#include "uis/common/IconProxy.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

class GiftItemVO;

class GiftItem : public BaseWnd {
public:
    static constexpr platform::EventKey<std::shared_ptr<GiftItemVO>> GIFT_ITEM_CLICK{"giftitemclick"};

    GiftItem();

    // Fills the entry for the reward's kind. A kind without a picture of its own (friend points,
    // or a reward that lacks its record) shows only its count.
    void setData(std::shared_ptr<GiftItemVO> data);
    const std::shared_ptr<GiftItemVO>& data() const { return _data; }

protected:
    std::shared_ptr<platform::TextField> _txtName;
    std::shared_ptr<platform::TextField> _txtCount;
    std::shared_ptr<IconProxy> _icon;
    // Over the picture; shown only where a preview exists.
    std::shared_ptr<BlankButton> _btn;
    std::shared_ptr<GiftItemVO> _data;

private:
    // Name and colour index (quality - 1) of the thing given, its picture, and whether it previews.
    void show(const std::string& name, std::int32_t quality, const std::string& url,
              const std::string& loaderName, bool crisp = false);
    bool showCurrency(std::int32_t type);
    bool showRecord(const GiftItemVO& gift);
    void showNothing();
};

} // namespace vexar
