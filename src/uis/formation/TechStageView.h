// The troop technology's stage picture, as the embattle and technology tabs show it: the layout
// sprite "spr_level" + stage with its holes "hole01".."hole19" and its "center", and a running
// fire (particle description "firebin", texture "fire") in each lit hole. A level lights as many
// holes as it is past its stage's start, at most the holes the picture has.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class ParticleEmitter;
class Sprite;
} // namespace platform

namespace vexar {

class MySwf;

class TechStageView {
public:
    static constexpr std::int32_t MAX_HOLES = 19;

    TechStageView(MySwf& swf, platform::DisplayObjectContainer& holder, double x, double y);
    ~TechStageView();
    TechStageView(const TechStageView&) = delete;
    TechStageView& operator=(const TechStageView&) = delete;

    // The picture of the level's stage, building it when another or none is shown, with fires in
    // its lit holes.
    void show(std::int32_t level);
    // Stops the fires and takes the picture away.
    void clear();

    // The stage shown, 0 for none.
    std::int32_t stage() const { return m_stage; }
    const std::shared_ptr<platform::Sprite>& picture() const { return m_picture; }
    // The picture's "center", or the picture itself without one; null without a picture.
    std::shared_ptr<platform::DisplayObject> center() const;
    // The last lit hole; null when none burns.
    std::shared_ptr<platform::DisplayObject> lastLitHole() const;
    std::int32_t holeCount() const { return static_cast<std::int32_t>(m_holes.size()); }
    std::int32_t litCount() const { return static_cast<std::int32_t>(m_fires.size()); }

private:
    void build(std::int32_t stage);
    void light(std::int32_t count);
    std::shared_ptr<platform::ParticleEmitter> makeFire() const;

    MySwf& m_swf;
    platform::DisplayObjectContainer& m_holder;
    double m_x;
    double m_y;
    std::int32_t m_stage = 0;
    std::shared_ptr<platform::Sprite> m_picture;
    std::vector<std::shared_ptr<platform::DisplayObject>> m_holes;
    // The fire of each lit hole, in hole order.
    std::vector<std::shared_ptr<platform::ParticleEmitter>> m_fires;
};

} // namespace vexar
