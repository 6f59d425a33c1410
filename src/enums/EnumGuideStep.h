// The named steps of the tutorial (the player's step, PlayerVO::freshtask), each with what it
// points at. The other steps carry no names; 76 (GlobalVar::g_totalStep) ends the tutorial and
// 77 and 78 are the boss guide.
#pragma once

#include <cstdint>

namespace vexar {

struct EnumGuideStep {
    static constexpr std::int32_t CLICK_STARTBATTLE = 3;     // the stage window's start button
    static constexpr std::int32_t CLICK_ENTEREGG = 6;        // the city's egg button
    static constexpr std::int32_t CLICK_EGG = 8;             // opening an egg
    static constexpr std::int32_t VIEW_NEWMS = 10;           // the new mech's detail, a tap anywhere
    static constexpr std::int32_t CLICK_FORMATION = 11;      // the city's formation button
    static constexpr std::int32_t CLICK_SHANGZHEN = 14;      // putting a mech into the troop
    static constexpr std::int32_t UPGRADE_TO_LEVEL3 = 16;    // waiting for player level 3
    static constexpr std::int32_t CLICK_ACTIVITY = 17;       // the city's activity button
    static constexpr std::int32_t CLICK_GET3LEVELGIFT = 19;  // taking the level-3 gift
    static constexpr std::int32_t CLICK_MS = 22;             // the city's mech button
    static constexpr std::int32_t CLICK_ADVANCE = 26;        // advancing a mech
    static constexpr std::int32_t UPGRADE_TO_LEVEL5 = 28;    // waiting for player level 5
    static constexpr std::int32_t CLICK_ACTIVITY_2 = 29;     // the city's activity button
    static constexpr std::int32_t CLICK_GET5LEVELGIFT = 31;  // taking the level-5 gift
    static constexpr std::int32_t CLICK_TASK = 34;           // the city's task button
    static constexpr std::int32_t CLICK_DAILYTASK = 35;      // the daily tab of the task window
    static constexpr std::int32_t CLICK_MS_2 = 37;           // the city's mech button
    static constexpr std::int32_t CLICK_CONFIGMS = 38;       // configuring the first mech
    static constexpr std::int32_t CLICK_EQUIPWEAPON = 40;    // equipping a weapon
    static constexpr std::int32_t CLICK_WEAPHON = 41;        // the equipped weapon
    static constexpr std::int32_t CLICK_STRONGEQUIP = 44;    // strengthening the equipment
    static constexpr std::int32_t CLICK_TASK_2 = 47;         // the task button
    static constexpr std::int32_t UPGRADE_TO_LEVEL7 = 49;    // waiting for player level 7
    static constexpr std::int32_t CLICK_EVOLUTION = 50;      // the city's evolution button
    static constexpr std::int32_t CLICK_TRAINING = 52;       // starting a training
    static constexpr std::int32_t UPGRADE_TO_LEVEL9 = 53;    // waiting for player level 9
    static constexpr std::int32_t CLICK_FORMATION_2 = 54;    // the city's formation button
    static constexpr std::int32_t CLICK_TECH = 55;           // the technology tab of the formation window
    static constexpr std::int32_t UPGRADE_TO_LEVEL10 = 56;   // waiting for player level 10
    static constexpr std::int32_t CLICK_ACTIVITY_3 = 57;     // the city's activity button
    static constexpr std::int32_t CLICK_GET10LEVELGIFT = 59; // taking the level-10 gift
    static constexpr std::int32_t CLICK_SCHOOL = 62;         // the city's pilot-school button
    static constexpr std::int32_t CLICK_RECRUIT = 63;        // recruiting a pilot
    static constexpr std::int32_t CLICK_PILOT = 65;          // the city's pilot button
    static constexpr std::int32_t CLICK_CHANGEPILOT = 67;    // changing the pilot of a mech
    static constexpr std::int32_t CLICK_PILOT_STRONG = 68;   // strengthening the first pilot
    static constexpr std::int32_t CLICK_WASH = 69;           // washing the pilot's attributes
    static constexpr std::int32_t CLICK_REPLACE = 70;        // accepting the washed values
    static constexpr std::int32_t CLICK_STUDY = 73;          // learning a talent
    static constexpr std::int32_t GUIDE_BOSS = 77;           // the boss guide's first step (78 its last)
};

} // namespace vexar
