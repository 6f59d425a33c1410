/*
 * Builds a row of member cards and hands it to the pooled page base. The grid is made by a free
 * function because the base needs it before the page itself exists.
 */
#include "uis/guildwar/MemberSelectItems.h"

#include "platform/display/Sprite.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/MySwf.h"

#include <string>

namespace vexar {
namespace {

// The grid of four cards "item1" to "item4", side by side.
std::shared_ptr<platform::Sprite> makeGrid(MySwf& layout) {
    auto grid = std::make_shared<platform::Sprite>();
    for (std::size_t place = 1; place <= MemberSelectItems::CARD_COUNT; ++place) {
        const auto card = layout.createSprite(BaseWnd::getResName("spr_guild_member_item"));
        // MemberSelectItem looks its card up by this name, so both must count from 1.
        card->setName("item" + std::to_string(place));
        // The four cards stand at x 0, 218, 436 and 654.
        card->setX(static_cast<double>(place - 1) * MemberSelectItems::CARD_STEP);
        grid->addQuiackChild(card);
    }
    return grid;
}

} // namespace

MemberSelectItems::MemberSelectItems(MySwf& layout) : PooledPage(makeGrid(layout)) {}

} // namespace vexar
