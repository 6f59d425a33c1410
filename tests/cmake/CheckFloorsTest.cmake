# Shows that cmake/CheckFloors.cmake refuses what it must and lets the rest through: each case
# plants files in an empty tree (or in a copy of src/) and runs the check on it.
#     cmake -DPROJECT_ROOT=<checkout> -DWORK_DIR=<scratch folder> -P tests/cmake/CheckFloorsTest.cmake
cmake_minimum_required(VERSION 3.25)

set(check ${PROJECT_ROOT}/cmake/CheckFloors.cmake)
set(failures 0)

# Runs the check on the tree; the outcome is "refused" or "passed", with the check's output.
function(run_check tree outcome output)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${tree} -P ${check}
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(result EQUAL 0)
        set(${outcome} passed PARENT_SCOPE)
    else()
        set(${outcome} refused PARENT_SCOPE)
    endif()
    set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

# One case: a file of the tree and the one include it holds, what the check must do, and the
# line it must print when it refuses.
function(expect name file include expected line)
    set(tree ${WORK_DIR}/${name})
    file(REMOVE_RECURSE ${tree})
    file(WRITE ${tree}/${file} "#pragma once\n\n#include \"${include}\"\n#include <vector>\n")
    run_check(${tree} outcome output)
    if(NOT outcome STREQUAL expected)
        message(NOTICE "FAIL ${name}: ${file} including ${include} was ${outcome}, expected ${expected}\n${output}")
        math(EXPR failures "${failures} + 1")
    elseif(line AND NOT output MATCHES "${line}")
        message(NOTICE "FAIL ${name}: the check did not say \"${line}\"\n${output}")
        math(EXPR failures "${failures} + 1")
    endif()
    set(failures ${failures} PARENT_SCOPE)
endfunction()

# Upwards, from each floor of the game and from the framework.
expect(data_to_services models/PlatformModel.cpp login/kits/PPService.h refused
    "models/PlatformModel.cpp of data \\(floor data\\) includes login/kits/PPService.h of services \\(floor services\\)")
expect(services_to_windows login/kits/LJService.cpp uis/common/uiUtils.h refused
    "login/kits/LJService.cpp of services .* includes uis/common/uiUtils.h of windows")
expect(services_to_features login/kits/ChannelKitService.cpp commands/login/LoginAlert.h refused
    "includes commands/login/LoginAlert.h of commands \\(floor features\\)")
expect(views_to_startup views/GameRoot.cpp commands/init/RegModelsCMD.h refused
    "views/GameRoot.cpp of views \\(floor ui\\) includes commands/init/RegModelsCMD.h of startup")
expect(framework_to_game global/GlobalVar.h models/SelfModel.h refused
    "global/GlobalVar.h of framework .* includes models/SelfModel.h of data")
expect(platform_to_render platform/display/Stage.cpp platform/render/Renderer.h refused
    "includes platform/render/Renderer.h of render")
# Sideways inside a floor: a window and the view manager, a mediator and a command.
expect(windows_to_views uis/common/CommonBGWnd.cpp views/TQViewManager.h refused
    "uis/common/CommonBGWnd.cpp of windows \\(floor ui\\) includes views/TQViewManager.h of views \\(floor ui\\)")
expect(mediator_to_command mediators/common/MessageBoxMediator.cpp commands/common/ShowAlertCMD.h refused
    "includes commands/common/ShowAlertCMD.h of commands")
expect(command_to_mediator commands/guild/ShowGuildCMD.cpp mediators/guild/GuildWndMediator.h refused
    "includes mediators/guild/GuildWndMediator.h of mediators")
# A file or a header outside every part.
expect(file_of_no_part newfolder/Thing.cpp platform/log/Log.h refused
    "newfolder/Thing.cpp belongs to no part")
expect(header_of_no_part uis/guild/GuildWnd.cpp newfolder/Thing.h refused
    "uis/guild/GuildWnd.cpp includes newfolder/Thing.h, which belongs to no part")

# Downwards, and within a part, it passes.
expect(startup_to_kits commands/init/KitSelection.cpp login/kits/PPService.h passed "")
expect(views_to_windows views/GameRoot.cpp uis/common/BaseWnd.h passed "")
expect(command_to_window commands/guild/ShowGuildCMD.cpp uis/guild/GuildWnd.h passed "")
expect(mediator_to_kit mediators/account/BindWndMediator.cpp login/NuvelIOSService.h passed "")
expect(kit_to_login_model login/kits/PPService.cpp login/LoginModel.h passed "")
expect(window_to_record uis/login/RolesWnd.cpp login/RoleVO.h passed "")
expect(app_to_render app/DesktopDisplay.cpp platform/render/Renderer.h passed "")
expect(generated_protocol services/SocketService.cpp protocol/common.pb.h passed "")

# The client's own tree passes, and one upward include planted in a copy of it is the one fault.
set(copy ${WORK_DIR}/src_copy)
file(REMOVE_RECURSE ${copy})
file(COPY ${PROJECT_ROOT}/src/ DESTINATION ${copy})
run_check(${copy} outcome output)
if(NOT outcome STREQUAL passed)
    message(NOTICE "FAIL the client's own tree was refused\n${output}")
    math(EXPR failures "${failures} + 1")
endif()
file(APPEND ${copy}/uis/common/BaseWnd.h "#include \"mediators/common/WaitWndMediator.h\"\n")
run_check(${copy} outcome output)
if(NOT outcome STREQUAL refused OR NOT output MATCHES "1 include\\(s\\) against the floors"
   OR NOT output MATCHES "uis/common/BaseWnd.h of windows \\(floor ui\\) includes mediators/common/WaitWndMediator.h")
    message(NOTICE "FAIL the include planted in BaseWnd.h was not the one fault\n${output}")
    math(EXPR failures "${failures} + 1")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) of the floor check failed")
endif()
