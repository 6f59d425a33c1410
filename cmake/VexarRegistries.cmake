# The start-up registries from data: vexar_registrygen reads src/commands/init/registry/*.txt and
# writes the rows, bindings and registrations of the registry commands into the build tree,
# where the target given to vexar_generated_registries compiles them. A feature marks its rows
# built in the lists; no shared source names its classes.
vexar_library(vexar_registrygen_lib
    ${PROJECT_SOURCE_DIR}/tools/registrygen/RegistryData.cpp
    ${PROJECT_SOURCE_DIR}/tools/registrygen/RegistrySources.cpp)
vexar_warnings(vexar_registrygen_lib)
target_include_directories(vexar_registrygen_lib PUBLIC ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(vexar_registrygen_lib PRIVATE nlohmann_json::nlohmann_json)

add_executable(vexar_registrygen ${PROJECT_SOURCE_DIR}/tools/registrygen/main.cpp)
vexar_warnings(vexar_registrygen)
target_link_libraries(vexar_registrygen PRIVATE vexar_registrygen_lib)

function(vexar_generated_registries target)
    set(lists_dir ${VEXAR_SOURCE_ROOT}/commands/init/registry)
    set(out_dir ${PROJECT_BINARY_DIR}/generated/registry)
    set(outputs)
    foreach(name RegConfigsRows RegModelsRows RegMediatorsRows RegControllersBindings RegProtosRegistrations)
        list(APPEND outputs ${out_dir}/${name}.cpp)
    endforeach()
    file(GLOB lists CONFIGURE_DEPENDS ${lists_dir}/*.txt)
    add_custom_command(OUTPUT ${outputs}
        COMMAND vexar_registrygen ${VEXAR_SOURCE_ROOT} ${out_dir}
        DEPENDS vexar_registrygen ${lists} ${VEXAR_SOURCE_ROOT}/protocol/messages.json
                ${VEXAR_SOURCE_ROOT}/enums/EnumEventType.h
        COMMENT "Generating the start-up registries from their lists"
        VERBATIM)
    target_sources(${target} PRIVATE ${outputs})
endfunction()
