# The start-up registries from data: vexar_registrygen reads src/commands/init/registry/*.txt and
# writes the rows, bindings and registrations of the registry commands into the build tree,
# where the target given to vexar_generated_registries compiles them. A feature marks its rows
# built in the lists; no shared source names its classes.
# The message ids from data too: vexar_idgen reads src/protocol/messages.json and the lists of ids
# by subsystem, src/services/ids/*.txt, and writes a header of ids per list and the table of all
# of them, which the target given to vexar_generated_message_ids compiles and exports.
vexar_library(vexar_registrygen_lib
    ${PROJECT_SOURCE_DIR}/tools/registrygen/RegistryData.cpp
    ${PROJECT_SOURCE_DIR}/tools/registrygen/RegistrySources.cpp
    ${PROJECT_SOURCE_DIR}/tools/registrygen/MessageIdData.cpp
    ${PROJECT_SOURCE_DIR}/tools/registrygen/MessageIdSources.cpp
    ${PROJECT_SOURCE_DIR}/tools/registrygen/GeneratorMain.cpp)
vexar_warnings(vexar_registrygen_lib)
target_include_directories(vexar_registrygen_lib PUBLIC ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(vexar_registrygen_lib PRIVATE nlohmann_json::nlohmann_json)

add_executable(vexar_registrygen ${PROJECT_SOURCE_DIR}/tools/registrygen/main.cpp)
vexar_warnings(vexar_registrygen)
target_link_libraries(vexar_registrygen PRIVATE vexar_registrygen_lib)

add_executable(vexar_idgen ${PROJECT_SOURCE_DIR}/tools/registrygen/idgen.cpp)
vexar_warnings(vexar_idgen)
target_link_libraries(vexar_idgen PRIVATE vexar_registrygen_lib)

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

# The headers land in generated/services/ids/ and are included as "services/ids/<Group>Ids.h";
# the tool leaves a header whose text is unchanged as it was, so a new id recompiles only the
# includers of its own list.
function(vexar_generated_message_ids target)
    set(lists_dir ${VEXAR_SOURCE_ROOT}/services/ids)
    set(generated_root ${PROJECT_BINARY_DIR}/generated)
    set(out_dir ${generated_root}/services)
    file(GLOB lists CONFIGURE_DEPENDS ${lists_dir}/*.txt)
    set(outputs ${out_dir}/EnumProto.cpp ${out_dir}/ids/AllIds.h)
    foreach(list IN LISTS lists)
        get_filename_component(group ${list} NAME_WE)
        list(APPEND outputs ${out_dir}/ids/${group}Ids.h)
    endforeach()
    add_custom_command(OUTPUT ${outputs}
        COMMAND vexar_idgen ${VEXAR_SOURCE_ROOT} ${out_dir}
        DEPENDS vexar_idgen ${lists} ${VEXAR_SOURCE_ROOT}/protocol/messages.json
        COMMENT "Generating the message ids from their lists"
        VERBATIM)
    target_sources(${target} PRIVATE ${outputs})
    target_include_directories(${target} PUBLIC ${generated_root})
endfunction()
