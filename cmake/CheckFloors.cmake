# Refuses every include in the source tree that runs upwards or sideways between the parts of
# cmake/GameFloors.cmake, and every file that belongs to no part:
#     cmake -DSOURCE_ROOT=<src> -P cmake/CheckFloors.cmake
# Only includes in double quotes count; they name headers from src/ (protocol/*.pb.h are built
# into the build tree and count as the protocol's).
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_ROOT)
    message(FATAL_ERROR "CheckFloors: give the tree to check as -DSOURCE_ROOT=<src>")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/GameFloors.cmake)

# The part of a path, remembered, since the same headers are included from many files.
function(part_of_cached path out)
    string(MAKE_C_IDENTIFIER "${path}" key)
    if(NOT DEFINED part_cache_${key})
        vexar_part_of("${path}" part)
        set(part_cache_${key} "${part}" PARENT_SCOPE)
        set(${out} "${part}" PARENT_SCOPE)
    else()
        set(${out} "${part_cache_${key}}" PARENT_SCOPE)
    endif()
endfunction()

function(describe part out)
    set(${out} "${part} (floor ${VEXAR_PART_${part}_FLOOR})" PARENT_SCOPE)
endfunction()

foreach(part IN LISTS VEXAR_PARTS)
    vexar_part_reach(${part} reach_${part})
endforeach()

file(GLOB_RECURSE files RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/*.h ${SOURCE_ROOT}/*.hpp ${SOURCE_ROOT}/*.cpp)
list(SORT files)
set(faults 0)
foreach(file IN LISTS files)
    part_of_cached("${file}" part)
    if(NOT part)
        message(NOTICE "${file} belongs to no part; add its folder to cmake/GameFloors.cmake")
        math(EXPR faults "${faults} + 1")
        continue()
    endif()
    file(STRINGS ${SOURCE_ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
        part_of_cached("${header}" header_part)
        if(NOT header_part)
            message(NOTICE "${file} includes ${header}, which belongs to no part")
            math(EXPR faults "${faults} + 1")
        elseif(NOT header_part IN_LIST reach_${part})
            describe(${part} from)
            describe(${header_part} to)
            message(NOTICE "${file} of ${from} includes ${header} of ${to}, which is not below it")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()

list(LENGTH files checked)
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} include(s) against the floors in ${checked} files")
endif()
message(STATUS "${checked} files, every include runs downwards")
