/*
 * Sets up a fight on a display stage and keeps it running one 16 ms frame at a time. The
 * constructor loads the art, stacks the grid, unit and effect layers in one sprite, then starts
 * the first attack. From there the fight feeds itself: each frame advances the juggler, and when
 * the effects layer signals the end of an attack, the next step is built from a running counter.
 * The art must be loaded and the environment installed before the layers are made.
 */
#include "fight/FightScene.h"

#include "global/GameSession.h"
#include "global/WindowEnvironment.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/OneAttackResultVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/SkillBaseVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/layout/SizeOnlyTextureFactory.h"
#include "platform/layout/TQAssetManager.h"
#include "platform/loader/AtlasLoader.h"
#include "platform/loader/LoaderGroup.h"
#include "platform/loader/LocalFiles.h"
#include "uis/common/MySwf.h"
#include "views/fight/FightLayer.h"
#include "views/fight/FightPace.h"
#include "views/fight/GridLayer.h"
#include "views/fight/VexarLayer.h"

#include <array>
#include <functional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

namespace benchfight {
namespace {

// The order is free, but loadArt names the entries by index when it files the atlases, so an added
// entry also needs adding there.
constexpr std::array<const char*, 10> kArt = {"vexar/vexar101", "vexar/vexar102", "vexar/vexar103",
                                              "effects/effect0001", "effects/effect9999", "effects/buff",
                                              "effects/effect0003", "effects/effect1004", "effects/effect0002",
                                              "effects/effect1001"};

// Keeps what follows the first slash: "vexar/vexar101" gives "vexar101". Without a slash, find
// returns npos, npos + 1 wraps to 0 and the whole text comes back.
std::string nameOf(const char* path) {
    return std::string(path).substr(std::string(path).find('/') + 1);
}

platform::LocalFiles contentFiles() {
    platform::LocalFiles files(VEXAR_BENCH_CONTENT_DIR);
    files.addRoot("generated", VEXAR_BENCH_GENERATED_DIR);
    return files;
}

std::shared_ptr<vexar::VexarWithPilotVO> unit(std::int32_t pos) {
    auto record = std::make_shared<vexar::VexarWithPilotVO>();
    auto mech = std::make_shared<vexar::VexarVO>();
    // Positions cycle through the three sample units: 1 gives vexar102, 2 gives vexar103, 3 gives
    // vexar101. The file names used here and below all have an entry in kArt.
    const std::string art = std::to_string(101 + pos % 3);
    mech->kind = static_cast<std::uint32_t>(1 + pos % 3);
    mech->url = "res/vexar/vexar" + art + ".xatf";
    mech->urlNormalEff = "res/effects/effect0002.xatf";
    mech->urlNormalHurtEff = "res/effects/effect1001.xatf";
    mech->urlSkillEff = "res/effects/effect0003.xatf";
    mech->urlSkillHurtEff = "res/effects/effect1004.xatf";
    mech->skill = std::make_shared<vexar::SkillBaseVO>();
    record->vexar = mech;
    record->pilot = std::make_shared<vexar::PilotVO>();
    record->pos = pos;
    record->maxHP = record->currHP = 1000;
    record->maxSP = record->currSP = 100;
    return record;
}

} // namespace

// m_frames holds a callback that uses m_juggler, so the juggler is declared before it and is
// destroyed after it.
FightScene::FightScene(std::shared_ptr<platform::TextureFactory> pictures)
    : m_frames(m_application.enterFrame().add([this](double seconds) { m_juggler.advanceTime(seconds); })),
      m_loaders(nullptr, contentFiles()) {
    loadArt(pictures ? std::move(pictures) : std::make_shared<platform::SizeOnlyTextureFactory>());
    m_stage->addChild(m_scene);
    m_swf = vexar::FightPace::openLibrary("fightlayout");
    m_grid = std::make_shared<vexar::GridLayer>(*m_swf);
    m_units = std::make_shared<vexar::VexarLayer>(m_swf);
    m_scene->addChild(m_grid);
    m_scene->addChild(m_units);
    vexar::VexarLayer::Troop own;
    vexar::VexarLayer::Troop enemy;
    // Positions count from 1, troop slots from 0. Each side gets records of its own, so the two
    // never share one.
    for (std::int32_t pos = 1; pos <= 9; ++pos) {
        own[static_cast<std::size_t>(pos - 1)] = unit(pos);
        enemy[static_cast<std::size_t>(pos - 1)] = unit(pos);
    }
    m_units->showReadyAnim(own, enemy);
    m_effects = std::make_shared<vexar::FightLayer>(*m_swf, nullptr);
    m_effects->setTroops(m_units->vecSelf(), true);
    m_effects->setTroops(m_units->vecEnemy(), false);
    m_scene->addChild(m_effects);
    // Connected before the first nextAttack below, since this listener is what keeps one attack
    // following another.
    m_attackEnd = m_effects->addSignalListener(vexar::FightLayer::ATTACK_END, [this](const std::any&) {
        nextAttack();
    });
    m_fireEnd = m_effects->addSignalListener(vexar::FightLayer::FIRE_END, [this](const std::any&) {
        m_grid->fireEnd();
        m_units->fireEnd();
    });
    // Lets 80 × 16 ms = 1.28 s of the ready animation pass before the first attack.
    for (int frame = 0; frame < 80; ++frame) {
        this->frame();
    }
    nextAttack();
}

// The listeners capture this, so they are released first: a signal raised while the layers are
// being removed can then no longer start another attack.
FightScene::~FightScene() {
    m_attackEnd = {};
    m_fireEnd = {};
    m_scene->removeChildren(true);
}

void FightScene::loadArt(std::shared_ptr<platform::TextureFactory> pictures) {
    std::string xml = R"(<loaders><group name="benchfight">
      <binary name="commonlayout" url="layouts/commonlayout.json"/>
      <binary name="fightlayout" url="layouts/fightlayout.json"/>
      <atlas name="fightui" url="generated:/layouts/fightui.xatf"/>)";
    for (const char* art : kArt) {
        // For "vexar/vexar101" this adds the binary "vexar101layout" from res/vexar/vexar101.bytes
        // and the atlas "vexar101" from the generated root.
        xml += "<binary name=\"" + nameOf(art) + "layout\" url=\"res/" + art + ".bytes\"/>";
        xml += "<atlas name=\"" + nameOf(art) + "\" url=\"generated:/res/" + art + ".xatf\"/>";
    }
    xml += "</group></loaders>";
    pugi::xml_document config;
    config.load_string(xml.c_str());
    m_loaders.addConfiguration(config);
    const auto group = m_loaders.group("benchfight");
    group->load();
    // Only completion ends the loop early; a group that fails is polled until the count runs out
    // and then reported by the exception.
    for (int poll = 0; poll < 1000 && group->status() != platform::LoaderStatus::Completed; ++poll) {
        m_loaders.poll();
    }
    if (group->status() != platform::LoaderStatus::Completed) {
        throw std::runtime_error("the fight's art in content/ did not load");
    }
    auto assets = std::make_shared<platform::TQAssetManager>(std::move(pictures));
    for (const auto& name : {std::string("fightui"), nameOf(kArt[0]), nameOf(kArt[1]), nameOf(kArt[2]),
                             nameOf(kArt[3]), nameOf(kArt[4]), nameOf(kArt[5]), nameOf(kArt[6]), nameOf(kArt[7]),
                             nameOf(kArt[8]), nameOf(kArt[9])}) {
        // An atlas that is not found or has no parsed content is passed over without an error.
        if (const auto atlas = m_loaders.find<platform::AtlasLoader>(name); atlas && atlas->atlas()) {
            assets->addTextureAtlas(name, *atlas->atlas(), atlas->imageBytes());
        }
    }
    // The environment points to m_loaders and m_juggler without owning them. Both are declared
    // before m_windows and so outlive it.
    m_windows = std::make_shared<vexar::WindowEnvironment>(
        vexar::WindowEnvironment{&m_loaders, assets, &m_juggler, {}, 960});
    vexar::GameSession::installWindows(*m_windows);
}

void FightScene::nextAttack() {
    // Step 0 is unit 1 of the own side in round 1; step 9 is unit 1 of the enemy side in round 2.
    // As 9 is odd, 18 steps let every unit of both sides attack once.
    const std::int32_t attacker = 1 + m_step % 9;
    auto step = std::make_shared<vexar::FightInfoVO>();
    step->round = 1 + m_step / 9;
    step->bSelfAttack = m_step % 2 == 0;
    step->bUseSkill = true;
    step->attacker = (step->bSelfAttack ? m_units->vecSelf() : m_units->vecEnemy())[attacker - 1]->record();
    // Hits positions 1, 5 and 9 of the other side.
    for (std::int32_t target = 1; target <= 9; target += 4) {
        auto result = std::make_shared<vexar::OneAttackResultVO>();
        result->defender = (step->bSelfAttack ? m_units->vecEnemy() : m_units->vecSelf())[target - 1]->record();
        result->damage = 123 + m_step;
        result->hpLeft = 500;
        step->vecAttackResult.push_back(result);
    }
    // Counted before the layers start, so a nextAttack reached from within startAttack would
    // already build the following step.
    ++m_step;
    m_grid->startAttack(*step);
    m_units->startAttack();
    m_effects->startAttack(step);
}

bool FightScene::frame() {
    // The clock moves first, so that runFrame finds 16 ms gone by.
    m_time.advance(16);
    m_application.runFrame();
    // As the display does each frame, to see whether anything is to be drawn.
    static_cast<void>(m_stage->treeRevision());
    return m_stage->hitTest({900, 600}) != nullptr;
}

int FightScene::nodes() const {
    // A std::function, because the lambda calls itself through the captured reference. The stage
    // counts too: with one childless sprite on it the result is 2.
    std::function<int(const platform::DisplayObject&)> count = [&count](const platform::DisplayObject& node) {
        int total = 1;
        if (const auto* container = node.asContainer()) {
            for (const auto& child : container->children()) {
                total += count(*child);
            }
        }
        return total;
    };
    return count(*m_stage);
}

} // namespace benchfight
