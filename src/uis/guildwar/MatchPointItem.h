// One point of the guild war map over its layout sprite ("item_N" with its button "btn"): the
// point's map row, its latest tile record and the pioneer markers standing on it, stacked in a
// column 24 px apart about the point's centre. A tap on the button goes to the window's handler,
// which tells the point by the button; a disabled point takes no taps and shows at 80 % opacity.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Button;
class DisplayObject;
class DisplayObjectContainer;
} // namespace platform

namespace vexar {

class GuildWarMapPosVO;
class GuildWarTileVO;

class MatchPointItem {
public:
    using TapHandler = std::function<void(platform::Button&)>;
    static constexpr double MARKER_STEP = 24;
    static constexpr double DISABLED_ALPHA = 0.8;

    // The item takes the sprite's button; a sprite without one is logged and never taps.
    MatchPointItem(std::int32_t point, std::shared_ptr<platform::DisplayObject> sprite, TapHandler onTap);
    ~MatchPointItem();

    std::int32_t point() const { return m_point; }
    const std::shared_ptr<platform::DisplayObject>& sprite() const { return m_sprite; }
    const std::shared_ptr<platform::Button>& button() const { return m_btn; }
    double x() const;
    double y() const;

    void setEnabled(bool enabled);
    bool enabled() const { return m_enabled; }

    // The markers are shown on the map, centred on the point; adding one that stands on another
    // point takes it from there (the window keeps one marker on one point).
    void addMarker(const std::shared_ptr<platform::DisplayObject>& marker);
    void removeMarkers();
    // Takes the marker off this point's list (it moves elsewhere); the others close up.
    void takeOff(const platform::DisplayObject* marker);
    bool holds(const platform::DisplayObject* marker) const;
    const std::vector<std::shared_ptr<platform::DisplayObject>>& markers() const { return m_markers; }

    // Cuts the button's handler; the item taps no more.
    void release();

    std::shared_ptr<GuildWarMapPosVO> mapData;
    std::shared_ptr<GuildWarTileVO> tileData;

private:
    void stack();

    std::int32_t m_point = 0;
    std::shared_ptr<platform::DisplayObject> m_sprite;
    std::shared_ptr<platform::Button> m_btn;
    bool m_enabled = true;
    std::vector<std::shared_ptr<platform::DisplayObject>> m_markers;
};

} // namespace vexar
