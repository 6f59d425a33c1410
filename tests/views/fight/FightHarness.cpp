/*
 * Loads the fight layout and the sample art through the window harness's loaders, then builds unit
 * and attack records that refer to that art. The constructor runs a generated loader group to
 * completion, hands the loaded atlases to the asset store and opens the layout library last.
 * Records from unit() go into step() as attacker and targets by shared pointer, so later edits by
 * a test reach the step as well.
 */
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

#include <array>
#include <string>
#include <vector>

namespace fighttest {
namespace {

constexpr std::array<const char*, 18> kArt = {
    "vexar/vexar101",    "vexar/vexar102",    "vexar/vexar103",    "effects/effect0001", "effects/effect9999",
    "effects/buff",      "effects/effect0002", "effects/effect0003", "effects/effect1001", "effects/effect1004",
    "effects/effect0012", "effects/effect0013", "effects/effect1012", "effects/effect1013", "effects/effect0022",
    "effects/effect0023", "effects/effect1022", "effects/effect1023"};

// "vexar/vexar101" gives "vexar101". Without a slash, npos + 1 wraps to 0 and the whole text comes
// back.
std::string artName(const char* path) {
    return std::string(path).substr(std::string(path).find('/') + 1);
}

// The fight layout and every art file under the loader names the fight model gives them.
std::string fightGroup() {
    std::string xml = R"(<loaders><group name="fighttest">
    <binary name="fightlayout" url="layouts/fightlayout.json"/>
    <atlas name="fightui" url="generated:/layouts/fightui.xatf"/>)";
    for (const char* art : kArt) {
        // For "vexar/vexar101" this names the layout "vexar101layout" and the atlas "vexar101";
        // the suffix keeps the two loaders apart.
        xml += "<binary name=\"" + artName(art) + "layout\" url=\"res/" + art + ".bytes\"/>";
        xml += "<atlas name=\"" + artName(art) + "\" url=\"generated:/res/" + art + ".xatf\"/>";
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
    // Also the answer for 101 and for mechs added by addArt, such as 198.
    default:
        return {2, 1001, 3, 1004};
    }
}

std::string effectPath(int number) {
    std::string digits = std::to_string(number);
    // Pads to four digits: 2 becomes "0002", 1012 stays as it is. The number must not exceed 9999,
    // since 4 - digits.size() is unsigned and would wrap.
    return "res/effects/effect" + std::string(4 - digits.size(), '0') + digits + ".xatf";
}

} // namespace

FightHarness::FightHarness() {
    windows.addLoaderConfiguration(fightGroup());
    const auto group = windows.loaders.group("fighttest");
    group->load();
    // Loading moves on by polling; the cap of 200 turns a load that never completes into a failed
    // expectation in place of a hang.
    for (int poll = 0; poll < 200 && group->status() != platform::LoaderStatus::Completed; ++poll) {
        windows.loaders.poll();
    }
    EXPECT_EQ(group->status(), platform::LoaderStatus::Completed) << "the fight's layouts in content/";
    std::vector<std::string> atlases = {"fightui"};
    for (const char* art : kArt) {
        atlases.push_back(artName(art));
    }
    for (const auto& name : atlases) {
        const auto atlas = windows.loaders.find<platform::AtlasLoader>(name);
        EXPECT_TRUE(atlas && atlas->atlas()) << name;
        // A missing atlas is reported by name above and skipped here, so the others are still
        // added and no null pointer is followed.
        if (atlas && atlas->atlas()) {
            windows.assets->addTextureAtlas(name, *atlas->atlas(), atlas->imageBytes());
        }
    }
    swf = vexar::FightPace::openLibrary("fightlayout");
}

FightHarness::~FightHarness() {
    // A global that a test may have changed; left alone it would carry over into the next test.
    vexar::GlobalVar::g_speedFactor = 1;
}

void FightHarness::addArt(const std::string& art, const std::string& layout) {
    // The file has to exist before the group that reads it through temp:/ is loaded. Only a layout
    // is added, no atlas.
    windows.files.write(art + ".bytes", layout);
    const std::string group = art + "test";
    windows.addLoaderConfiguration("<loaders><group name=\"" + group + "\"><binary name=\"" + art +
                                   "layout\" url=\"temp:/" + art + ".bytes\"/></group></loaders>");
    const auto loaded = windows.loaders.group(group);
    loaded->load();
    for (int poll = 0; poll < 200 && loaded->status() != platform::LoaderStatus::Completed; ++poll) {
        windows.loaders.poll();
    }
    EXPECT_EQ(loaded->status(), platform::LoaderStatus::Completed) << art;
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
        // Agrees with unit(): 150 HP less 100 leaves 50. The two are set separately, so a test
        // that wants a death sets hpLeft to 0 itself.
        result->damage = 100;
        result->hpLeft = 50;
        made->vecAttackResult.push_back(result);
    }
    return made;
}

} // namespace fighttest
