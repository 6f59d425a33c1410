# Helpers shared by every target of the project.

set(VEXAR_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)
# Content made at build time from content/ (packed atlases and tables); tests find it through
# testsupport::generatedContentPath().
set(VEXAR_GENERATED_CONTENT_DIR ${PROJECT_BINARY_DIR}/content)

function(vexar_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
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

# One test executable from the files matching the given globs (relative to tests/), less those
# matching EXCLUDE (globs as well, for files that another executable takes); none while no file
# matches yet. Every test file must belong to exactly one executable, which tests/CMakeLists.txt
# checks, so a file outside every glob is caught.
function(vexar_test name)
    cmake_parse_arguments(ARG "" "" "GLOBS;EXCLUDE;LIBS" ${ARGN})
    set(files)
    foreach(pattern IN LISTS ARG_GLOBS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${pattern})
        list(APPEND files ${found})
    endforeach()
    foreach(pattern IN LISTS ARG_EXCLUDE)
        file(GLOB_RECURSE excluded CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${pattern})
        if(excluded)
            list(REMOVE_ITEM files ${excluded})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES files)
    if(NOT files)
        return()
    endif()
    add_executable(${name} ${files})
    vexar_warnings(${name})
    target_link_libraries(${name} PRIVATE vexar_test_support ${ARG_LIBS} GTest::gmock GTest::gtest_main)
    if(TARGET vexar_content)
        add_dependencies(${name} vexar_content)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY VEXAR_TEST_FILES ${files})
endfunction()

# A layer library; while a layer has no sources yet it is an interface library over the layers below.
function(vexar_layer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    if(ARG_SOURCES)
        add_library(${name} STATIC ${ARG_SOURCES})
        vexar_warnings(${name})
        target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    endif()
endfunction()
