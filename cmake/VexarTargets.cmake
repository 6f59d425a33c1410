# Helpers shared by every target of the project.

set(VEXAR_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)
# Content made at build time from content/ (packed atlases and tables); tests find it through
# testsupport::generatedContentPath().
set(VEXAR_GENERATED_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)

function(vexar_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
    # NOTE: at -O3 GCC 12 reports an overlap (-Wrestrict) inside libstdc++'s own operator+ of a
    # string literal and a string (GCC bug 105651, fixed in GCC 13) wherever the code writes
    # "text" + std::string, and an over-read (-Wstringop-overread) inside its copy of a byte
    # vector made from a list, which stop the Release build; the two reports are off there.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE "$<$<CONFIG:Release>:-Wno-restrict;-Wno-stringop-overread>")
    endif()
endfunction()

# A library of the project, of the kind the build makes (VEXAR_LIBRARY_KIND). A shared one defines
# no <target>_EXPORTS macro: it exports every symbol anyway, and the macro would set its compile
# flags apart from those of the precompiled header it shares with the others.
function(vexar_library name)
    add_library(${name} ${VEXAR_LIBRARY_KIND} ${ARGN})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# The headers nearly every file includes: the standard library's and the platform's signals,
# events, log, display tree and container beans. They are parsed once into a precompiled header
# that every target whose compile flags match its maker's reuses (REUSE_FROM); GCC refuses a
# precompiled header made with other flags (-Winvalid-pch, an error here), so a mismatch shows.
# There are four: the libraries' (made by vexar_platform), the renderer's (vexar_render, whose
# SDL flags define _REENTRANT), and those two with GoogleTest's headers for the tests. The
# project's headers are named as the sources name them, so that the precompiled header's source
# reads the same in every checkout and ccache can share it.
set(VEXAR_PRECOMPILED_HEADERS
    <algorithm> <any> <array> <cstddef> <cstdint> <deque> <exception> <filesystem> <functional>
    <map> <memory> <optional> <set> <span> <string> <string_view> <typeindex> <unordered_map>
    <unordered_set> <utility> <variant> <vector>
    [["platform/signal/Connection.h"]]
    [["platform/signal/Signal.h"]]
    [["platform/events/EventDispatcher.h"]]
    [["platform/log/Log.h"]]
    [["platform/display/DisplayObjectContainer.h"]]
    [["platform/display/Sprite.h"]]
    [["platform/container/Bean.h"]]
    [["platform/container/Command.h"]])

# Makes the target's precompiled header from VEXAR_PRECOMPILED_HEADERS and the HEADERS given, or
# reuses the one that the target FROM made.
function(vexar_precompiled_headers target)
    cmake_parse_arguments(ARG "" "FROM" "HEADERS" ${ARGN})
    if(NOT VEXAR_PCH)
        return()
    endif()
    # NOTE: GCC 12 loses the system-header mark of the locations in a precompiled header, so its
    # false -Warray-bounds and -Wstringop-overflow reports on libstdc++'s own string copies, which
    # it hides in system headers otherwise, reach the files that use one. The two warnings are off
    # there; the sanitizer build checks bounds as the code runs.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
    endif()
    if(ARG_FROM)
        target_precompile_headers(${target} REUSE_FROM ${ARG_FROM})
    else()
        target_precompile_headers(${target} PRIVATE ${VEXAR_PRECOMPILED_HEADERS} ${ARG_HEADERS})
    endif()
endfunction()

# Gives the definitions to the named files of the calling folder only, not to their whole target.
# A definition that names a folder of the checkout differs from one checkout to another, so every
# object compiled with it misses the compile cache in another checkout; given to a target, it
# would reach all of its files and its precompiled header.
function(vexar_checkout_paths)
    cmake_parse_arguments(ARG "" "" "FILES;DEFINITIONS" ${ARGN})
    set_property(SOURCE ${ARG_FILES} APPEND PROPERTY COMPILE_DEFINITIONS ${ARG_DEFINITIONS})
endfunction()

# Collects the .cpp files below the given folders of src/ (recursively).
function(vexar_collect_sources out)
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${VEXAR_SOURCE_ROOT}/${dir}/*.cpp)
        list(APPEND files ${found})
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# One test executable from the files matching the given globs (relative to tests/, each matching
# in the folders below too), less those an executable defined before took; none while no file is
# left. Every test file must belong to an executable, which tests/CMakeLists.txt checks, so a file
# outside every glob is caught.
function(vexar_test name)
    cmake_parse_arguments(ARG "" "" "GLOBS;LIBS" ${ARGN})
    set(files)
    foreach(pattern IN LISTS ARG_GLOBS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${pattern})
        list(APPEND files ${found})
    endforeach()
    list(REMOVE_DUPLICATES files)
    get_property(taken GLOBAL PROPERTY VEXAR_TEST_FILES)
    if(files AND taken)
        list(REMOVE_ITEM files ${taken})
    endif()
    if(NOT files)
        return()
    endif()
    add_executable(${name} ${files})
    vexar_warnings(${name})
    vexar_test_precompiled_headers(${name} ${ARG_LIBS})
    target_link_libraries(${name} PRIVATE vexar_test_support ${ARG_LIBS} GTest::gmock GTest::gtest_main)
    # A test executable is never shipped, and at a fixed address it has no relocations of its own
    # to apply at each of its thousands of starts (the game's libraries have theirs).
    target_link_options(${name} PRIVATE -no-pie)
    if(TARGET vexar_content)
        add_dependencies(${name} vexar_content)
    endif()
    if(VEXAR_SANITIZE)
        vexar_test_shards(${name} FILES ${files} LIBS ${ARG_LIBS})
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endif()
    set_property(GLOBAL APPEND PROPERTY VEXAR_TEST_FILES ${files})
endfunction()

# The features' tests: each folder below one of the ROOTS (relative to tests/) is a feature's,
# but for those named in SHARED, and test_<folder> holds every folder of that name below the
# roots, linked with LIBS. A new feature's tests need no line of their own.
function(vexar_feature_tests)
    cmake_parse_arguments(ARG "" "" "ROOTS;SHARED;LIBS" ${ARGN})
    set(features)
    foreach(root IN LISTS ARG_ROOTS)
        file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/${root}
             ${PROJECT_SOURCE_DIR}/tests/${root}/*)
        foreach(child IN LISTS children)
            if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/${root}/${child} AND NOT child IN_LIST ARG_SHARED)
                list(APPEND features ${child})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES features)
    list(SORT features)
    foreach(feature IN LISTS features)
        set(globs)
        foreach(root IN LISTS ARG_ROOTS)
            list(APPEND globs ${root}/${feature}/*.cpp)
        endforeach()
        vexar_test(test_${feature} GLOBS ${globs} LIBS ${ARG_LIBS})
    endforeach()
endfunction()

# Under the sanitizers a test executable takes a third of a second to start and to check for leaks
# at its end, longer than most of its tests take to run, so ctest runs its tests in shards of
# about VEXAR_SHARD_TESTS, one process each (GoogleTest's own sharding). That each test passes
# alone in its own process is what the main build's ctest checks. The number of shards comes from
# the test macros in the files when CMake configures; a test added since only makes a shard
# larger, never leaves one out. The shards of an executable that runs the whole client (it links
# the desktop edition) take a minute or more each, so ctest starts them first.
set(VEXAR_SHARD_TESTS 16)
function(vexar_test_shards name)
    cmake_parse_arguments(ARG "" "" "FILES;LIBS" ${ARGN})
    set(tests 0)
    foreach(file IN LISTS ARG_FILES)
        file(STRINGS ${file} macros REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
        list(LENGTH macros count)
        math(EXPR tests "${tests} + ${count}")
    endforeach()
    math(EXPR shards "(${tests} + ${VEXAR_SHARD_TESTS} - 1) / ${VEXAR_SHARD_TESTS}")
    if(shards LESS 1)
        set(shards 1)
    endif()
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
        add_test(NAME ${name}.shard${index} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
        set_tests_properties(${name}.shard${index} PROPERTIES
            ENVIRONMENT "GTEST_SHARD_INDEX=${index};GTEST_TOTAL_SHARDS=${shards}")
        if("vexar_app" IN_LIST ARG_LIBS)
            set_tests_properties(${name}.shard${index} PROPERTIES COST 100)
        endif()
    endforeach()
endfunction()

# A test links the renderer's flags with the renderer or the desktop edition; the first such test
# makes the precompiled header the others reuse.
function(vexar_test_precompiled_headers name)
    if(NOT "vexar_render" IN_LIST ARGN AND NOT "vexar_app" IN_LIST ARGN)
        vexar_precompiled_headers(${name} FROM vexar_client_test_support)
        return()
    endif()
    get_property(maker GLOBAL PROPERTY VEXAR_RENDER_TEST_PCH)
    if(maker)
        vexar_precompiled_headers(${name} FROM ${maker})
    else()
        vexar_precompiled_headers(${name} HEADERS <gmock/gmock.h> <gtest/gtest.h>)
        set_property(GLOBAL PROPERTY VEXAR_RENDER_TEST_PCH ${name})
    endif()
endfunction()

# A layer library; while a layer has no sources yet it is an interface library over the layers below.
function(vexar_layer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    if(ARG_SOURCES)
        vexar_library(${name} ${ARG_SOURCES})
        vexar_warnings(${name})
        vexar_precompiled_headers(${name} FROM vexar_platform)
        target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    endif()
endfunction()
