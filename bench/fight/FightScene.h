// A full fight on the three playback layers for the display-frame benchmark: nine units a side
// built from the sample art of content/, an attack step always in play (the next starts when
// one ends), each with a skill cut-in, fire and hurt effects and numbers; for the display-frame
// benchmark without drawing, and for the renderer's drawn from real pictures.
#pragma once

#include "platform/anim/Juggler.h"
#include "platform/app/Application.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/layout/TextureFactory.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/signal/Connection.h"
#include "platform/time/Clock.h"

#include <memory>

namespace vexar {
class FightLayer;
class GridLayer;
class MySwf;
class VexarLayer;
struct WindowEnvironment;
} // namespace vexar

namespace benchfight {

class FightScene {
public:
    // The art's pages made by the factory given; by default only their sizes are read.
    explicit FightScene(std::shared_ptr<platform::TextureFactory> pictures = nullptr);
    ~FightScene();

    // One display frame of 16 ms and a touch; whether the touch found anything.
    bool frame();
    int nodes() const;
    const platform::Stage& stage() const { return *m_stage; }

private:
    void loadArt(std::shared_ptr<platform::TextureFactory> pictures);
    void nextAttack();

    platform::ManualClock m_time;
    platform::Application m_application{m_time};
    platform::Juggler m_juggler;
    platform::ScopedConnection m_frames;
    platform::LoaderQueue m_loaders;
    std::shared_ptr<vexar::WindowEnvironment> m_windows;
    std::shared_ptr<platform::Stage> m_stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> m_scene = std::make_shared<platform::Sprite>();
    std::shared_ptr<vexar::MySwf> m_swf;
    std::shared_ptr<vexar::GridLayer> m_grid;
    std::shared_ptr<vexar::VexarLayer> m_units;
    std::shared_ptr<vexar::FightLayer> m_effects;
    platform::ScopedConnection m_attackEnd;
    platform::ScopedConnection m_fireEnd;
    int m_step = 0;
};

} // namespace benchfight
