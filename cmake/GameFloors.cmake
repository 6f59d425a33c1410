# The floors of the client: every file of src/ belongs to one part, every part to one floor, and a
# part may include only its own headers and those of the parts below it. The build makes one
# library of each game floor from this table (src/CMakeLists.txt) and the test "floors" refuses
# an include that runs upwards or sideways (cmake/CheckFloors.cmake). docs/floors.md explains the cut.
#
#   vexar_floor(<floor> TARGET <target>)
#   vexar_part(<part> FLOOR <floor> PATHS <pattern>... [USES <part>...])
#
# A pattern is relative to src/: "folder/" is everything below that folder, anything else names
# files of one folder, where "*" matches within a name ("login/*Service.*"). A file belongs to the
# part of its longest matching pattern. USES names the parts directly below; a part may include
# what they may include, and so on down.

macro(vexar_floor floor)
    cmake_parse_arguments(_floor "" "TARGET" "" ${ARGN})
    list(APPEND VEXAR_FLOORS ${floor})
    set(VEXAR_FLOOR_${floor}_TARGET ${_floor_TARGET})
endmacro()

macro(vexar_part part)
    cmake_parse_arguments(_part "" "FLOOR" "PATHS;USES" ${ARGN})
    list(APPEND VEXAR_PARTS ${part})
    set(VEXAR_PART_${part}_FLOOR ${_part_FLOOR})
    set(VEXAR_PART_${part}_PATHS ${_part_PATHS})
    set(VEXAR_PART_${part}_USES ${_part_USES})
    foreach(_pattern IN LISTS _part_PATHS)
        vexar_floor_pattern_regex("${_pattern}" _regex)
        list(APPEND VEXAR_FLOOR_PATTERNS "${_pattern}")
        list(APPEND VEXAR_FLOOR_PATTERN_REGEXES "${_regex}")
        list(APPEND VEXAR_FLOOR_PATTERN_PARTS ${part})
    endforeach()
endmacro()

# The regular expression of a pattern of the table.
function(vexar_floor_pattern_regex pattern out)
    string(REGEX REPLACE "([.+?^$()|])" "\\\\\\1" regex "${pattern}")
    if(regex MATCHES "/$")
        set(regex "${regex}.*")
    else()
        string(REPLACE "*" "[^/]*" regex "${regex}")
    endif()
    set(${out} "^${regex}$" PARENT_SCOPE)
endfunction()

set(VEXAR_FLOORS)
set(VEXAR_PARTS)
set(VEXAR_FLOOR_PATTERNS)
set(VEXAR_FLOOR_PATTERN_REGEXES)
set(VEXAR_FLOOR_PATTERN_PARTS)

# The two layers below the game and the renderer beside the platform.
vexar_floor(platform  TARGET vexar_platform)
vexar_floor(render    TARGET vexar_render)
vexar_floor(framework TARGET vexar_framework)
# The game, bottom first.
vexar_floor(data      TARGET vexar_game_data)
vexar_floor(services  TARGET vexar_game_services)
vexar_floor(ui        TARGET vexar_game_ui)
vexar_floor(features  TARGET vexar_game_features)
vexar_floor(startup   TARGET vexar_game_startup)
set(VEXAR_GAME_FLOORS data services ui features startup)
# The desktop edition over everything.
vexar_floor(app       TARGET vexar_app)

vexar_part(platform FLOOR platform PATHS platform/)
vexar_part(render FLOOR render PATHS platform/render/ USES platform)
vexar_part(framework FLOOR framework
    PATHS tqfw/ global/ enums/ common/ services/ protocol/
    USES platform)

# Tables, models and their records, the login's records and its model.
vexar_part(data FLOOR data PATHS configs/ models/ login/ USES framework)
# What stands on its own over the data: the launcher with its native extensions, and the kit
# services of the editions.
vexar_part(services FLOOR services PATHS launcher/ login/*Service.* login/kits/ USES data)
# The windows, and above them the view manager and the root view that shows them.
vexar_part(windows FLOOR ui PATHS uis/ USES data)
vexar_part(views FLOOR ui PATHS views/ ClientEnvironment.h USES windows)
# The features: mediators and commands stand side by side and talk through events.
vexar_part(mediators FLOOR features PATHS mediators/ city/ USES views services)
vexar_part(commands FLOOR features PATHS commands/ USES views services)
# The start-up chain with its registries, the kit selection and the client's document class.
vexar_part(startup FLOOR startup PATHS commands/init/ vxrClient.* USES mediators commands)

vexar_part(app FLOOR app PATHS app/ USES startup render)

# The part a path relative to src/ belongs to, or nothing.
function(vexar_part_of path out)
    set(best "")
    set(best_length -1)
    list(LENGTH VEXAR_FLOOR_PATTERNS count)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        list(GET VEXAR_FLOOR_PATTERNS ${index} pattern)
        string(LENGTH "${pattern}" length)
        if(length GREATER best_length)
            list(GET VEXAR_FLOOR_PATTERN_REGEXES ${index} regex)
            if(path MATCHES "${regex}")
                list(GET VEXAR_FLOOR_PATTERN_PARTS ${index} best)
                set(best_length ${length})
            endif()
        endif()
    endforeach()
    set(${out} "${best}" PARENT_SCOPE)
endfunction()

# The parts a part may include: itself and every part below it.
function(vexar_part_reach part out)
    set(reach ${part})
    set(pending ${VEXAR_PART_${part}_USES})
    while(pending)
        list(POP_FRONT pending next)
        if(NOT next IN_LIST reach)
            list(APPEND reach ${next})
            list(APPEND pending ${VEXAR_PART_${next}_USES})
        endif()
    endwhile()
    set(${out} ${reach} PARENT_SCOPE)
endfunction()

# The floors a floor links: those of the parts its parts use directly, less itself.
function(vexar_floor_links floor out)
    set(links)
    foreach(part IN LISTS VEXAR_PARTS)
        if(VEXAR_PART_${part}_FLOOR STREQUAL floor)
            foreach(used IN LISTS VEXAR_PART_${part}_USES)
                set(used_floor ${VEXAR_PART_${used}_FLOOR})
                if(NOT used_floor STREQUAL floor)
                    list(APPEND links ${VEXAR_FLOOR_${used_floor}_TARGET})
                endif()
            endforeach()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES links)
    set(${out} ${links} PARENT_SCOPE)
endfunction()

# Sorts the .cpp files below root (src/) by floor, into VEXAR_FLOOR_<floor>_SOURCES.
function(vexar_sort_sources_by_floor root)
    file(GLOB_RECURSE candidates CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.cpp)
    foreach(floor IN LISTS VEXAR_FLOORS)
        set(sources_${floor})
    endforeach()
    foreach(candidate IN LISTS candidates)
        vexar_part_of(${candidate} part)
        if(part)
            list(APPEND sources_${VEXAR_PART_${part}_FLOOR} ${root}/${candidate})
        endif()
    endforeach()
    foreach(floor IN LISTS VEXAR_FLOORS)
        set(VEXAR_FLOOR_${floor}_SOURCES ${sources_${floor}} PARENT_SCOPE)
    endforeach()
endfunction()
