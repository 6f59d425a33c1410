#include "views/fight/FightHarness.h"

#include "global/GlobalVar.h"
#include "models/vo/FightInfoVO.h"
#include "models/vo/OneAttackResultVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/loader/AtlasLoader.h"
#include "uis/common/MySwf.h"
#include "views/fight/FightPace.h"

#include <gtest/gtest.h>

#include <string>

namespace fighttest {
namespace {

std::string fightGroup() {
    std::string xml = R"(<loaders><group name="fighttest">
    <binary name="fightlayout" url="layouts/fightlayout.json"/>
    <atlas name="fightui" url="generated:/layouts/fightui.xatf"/>
    <binary name="effect0001layout" url="layouts/effect0001.json"/>
    <binary name="effect9999layout" url="layouts/effect9999.json"/>
    <binary name="bufflayout" url="layouts/buff.json"/>)";
    for (const char* art : {"vexar101", "vexar102", "vexar103", "effect0002", "effect0003", "effect1001",
                            "effect1004", "effect0012", "effect0013", "effect1012", "effect1013", "effect0022",
                            "effect0023", "effect1022", "effect1023"}) {
        xml += std::string("<binary name=\"") + art + "layout\" url=\"layouts/" + art + ".json\"/>";
    }
    return xml + "</group></loaders>";
}

// The sample mechs' effect numbers: normal fire, normal hurt, skill fire, skill hurt.
std::array<int, 4> effectsOf(std::int32_t mech) {
    switch (mech) {
    case 102:
        return {12, 1012, 13, 1013};
    case 103:
        return {22, 1022, 23, 1023};
    default:
        return {2, 1001, 3, 1004};
    }
}

std::string effectPath(int number) {
    std::string digits = std::to_string(number);
    return "res/effects/effect" + std::string(4 - digits.size(), '0') + digits + ".xatf";
}

} // namespace

FightHarness::FightHarness() {
    windows.addLoaderConfiguration(fightGroup());
    const auto group = windows.loaders.group("fighttest");
    group->load();
    for (int poll = 0; poll < 200 && group->status() != platform::LoaderStatus::Completed; ++poll) {
        windows.loaders.poll();
    }
    EXPECT_EQ(group->status(), platform::LoaderStatus::Completed) << "the fight's layouts in content/";
    const auto atlas = windows.loaders.find<platform::AtlasLoader>("fightui");
    if (atlas && atlas->atlas()) {
        windows.assets->addTextureAtlas("fightui", *atlas->atlas(), atlas->imageBytes());
    }
    swf = vexar::FightPace::openLibrary("fightlayout");
}

FightHarness::~FightHarness() {
    vexar::GlobalVar::g_speedFactor = 1;
}

std::shared_ptr<vexar::VexarWithPilotVO> FightHarness::unit(std::int32_t mech, std::int32_t pos,
                                                            std::int32_t attackType) {
    auto record = std::make_shared<vexar::VexarWithPilotVO>();
    auto vexarVO = std::make_shared<vexar::VexarVO>();
    vexarVO->id = static_cast<std::uint32_t>(mech);
    vexarVO->kind = static_cast<std::uint32_t>(mech - 100);
    vexarVO->attackType = attackType;
    vexarVO->url = "res/vexar/vexar" + std::to_string(mech) + ".xatf";
    const auto effects = effectsOf(mech);
    vexarVO->urlNormalEff = effectPath(effects[0]);
    vexarVO->urlNormalHurtEff = effectPath(effects[1]);
    vexarVO->urlSkillEff = effectPath(effects[2]);
    vexarVO->urlSkillHurtEff = effectPath(effects[3]);
    record->vexar = vexarVO;
    record->pilot = std::make_shared<vexar::PilotVO>();
    record->pos = pos;
    record->maxHP = 150;
    record->currHP = 150;
    record->maxSP = 100;
    return record;
}

std::shared_ptr<vexar::FightInfoVO> FightHarness::step(
    const std::shared_ptr<vexar::VexarWithPilotVO>& attacker, bool selfAttack,
    std::initializer_list<std::shared_ptr<vexar::VexarWithPilotVO>> targets) {
    auto made = std::make_shared<vexar::FightInfoVO>();
    made->round = 1;
    made->bSelfAttack = selfAttack;
    made->attacker = attacker;
    made->attackSP = 30;
    for (const auto& target : targets) {
        auto result = std::make_shared<vexar::OneAttackResultVO>();
        result->defender = target;
        result->damage = 100;
        result->hpLeft = 50;
        made->vecAttackResult.push_back(result);
    }
    return made;
}

} // namespace fighttest
