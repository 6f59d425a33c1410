// What SHOW_VIEWGIFT carries to the gift viewer: the bundle of rewards and the title above it.
// Raisers read the title from a text key (GOODS_SHOW for rewards just received, GIFT_SHOW for
// gift-pack previews, AWARD, GUILD_SIGNUP_AWARD, FLOOR_AWARD, KILL_BOSS_AWARD) and build the
// payload with of(), which keeps the key: the viewer pops in by the key, since texts of different
// keys may read alike (every text is empty in the Chinese editions).
#pragma once

#include "global/GlobalString.h"
#include "models/vo/GiftGroupVO.h"

#include <memory>
#include <optional>
#include <string>

namespace vexar {

struct ViewGiftParam {
    static ViewGiftParam of(std::shared_ptr<GiftGroupVO> gift, TextKey title) {
        return {std::move(gift), GlobalString::text(title), title};
    }

    std::shared_ptr<GiftGroupVO> gift;
    std::string title;
    // The key the title was read from; none for a title of another source.
    std::optional<TextKey> titleKey;
};

} // namespace vexar
