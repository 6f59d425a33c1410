// The kinds of task (`type` of TaskBaseVO, the table's "type2") that the client tells apart. The
// server decides what counts; the client chooses only the task window's tab, texts and shortcut.
#pragma once

#include <cstdint>

namespace vexar {

class EnumTaskType final {
public:
    EnumTaskType() = delete;

    static constexpr std::int32_t tasktype_none = 0;
    static constexpr std::int32_t tasktype_day_login = 1;
    static constexpr std::int32_t tasktype_day_fightbattle_count = 2;
    static constexpr std::int32_t tasktype_day_strong_count = 3;
    static constexpr std::int32_t tasktype_day_washpilot_count = 4;
    static constexpr std::int32_t tasktype_day_resetfloor_count = 5;
    static constexpr std::int32_t tasktype_day_fightmine_count = 6;
    static constexpr std::int32_t tasktype_day_jjc_count = 7;
    static constexpr std::int32_t tasktype_day_attackboss_count = 8;
    static constexpr std::int32_t tasktype_day_guildsign_count = 9;
    static constexpr std::int32_t tasktype_day_buildguild_count = 10;
    static constexpr std::int32_t tasktype_day_getpayaward_count = 11;
    // Energy collected within a span of hours: param1 to param2 of the task hour.
    static constexpr std::int32_t tasktype_day_getenergy_intime_count = 12;
    static constexpr std::int32_t tasktype_day_collect_count = 13;
    static constexpr std::int32_t tasktype_passbattle_fullthree = 101;
    static constexpr std::int32_t tasktype_passchapter_fullthree = 102;
    static constexpr std::int32_t tasktype_strong_count = 103;
    static constexpr std::int32_t tasktype_passnormalbattle = 104;
    static constexpr std::int32_t tasktype_passhardbattle = 105;
    static constexpr std::int32_t tasktype_passtopbattle = 106;
    static constexpr std::int32_t tasktype_ssegg_count = 107;
    static constexpr std::int32_t tasktype_getsscomponet_count = 108;
    static constexpr std::int32_t tasktype_getsspilot_count = 109;
    static constexpr std::int32_t tasktype_propertypilot_count = 110;
    static constexpr std::int32_t tasktype_troop_scomponent_number = 111;
    static constexpr std::int32_t tasktype_troop_sscomponent_number = 112;
    static constexpr std::int32_t tasktype_jjc_rank = 113;
    static constexpr std::int32_t tasktype_organbook_corvan_number = 114;
    static constexpr std::int32_t tasktype_organbook_ostrel_number = 115;
    static constexpr std::int32_t tasktype_organbook_halden_number = 116;
    static constexpr std::int32_t tasktype_pilot_corvan_number = 117;
    static constexpr std::int32_t tasktype_pilot_ostrel_number = 118;
    static constexpr std::int32_t tasktype_pilot_halden_number = 119;
    static constexpr std::int32_t tasktype_dayawardegg_count = 120;
    static constexpr std::int32_t tasktype_takedownboss_count = 121;
    static constexpr std::int32_t tasktype_joinguild_count = 122;
    static constexpr std::int32_t tasktype_count = 123;

    // The main storyline's types, which have no constants of their own.
    static constexpr bool isMainStory(std::int32_t type) { return type >= 201 && type <= 203; }
};

} // namespace vexar
