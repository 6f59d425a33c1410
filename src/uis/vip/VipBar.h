// The VIP progress both the VIP and the top-up windows show: the amount paid against the next
// level's threshold, the gold still missing, the current and the next level's badges and a bar
// that fills from the left. Shared by VipWnd and TopupWnd.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class DisplayObject;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

struct VipBar {
    std::shared_ptr<platform::TextField> txtMoney;
    std::shared_ptr<platform::DisplayObject> prog;
    double progWidth = 0;
    std::shared_ptr<platform::Sprite> gold;
    std::shared_ptr<platform::MovieClip> current;
    std::shared_ptr<platform::MovieClip> next;

    // A threshold of 0 shows the bar full rather than dividing by it.
    void show(std::int32_t paid, std::int32_t threshold, std::int32_t level, std::int32_t nextLevel) const;
    // The badge's frame of the level; a level the clip lacks is logged and leaves it as it was.
    static void showLevel(platform::MovieClip* badge, std::int32_t level);
};

} // namespace vexar
