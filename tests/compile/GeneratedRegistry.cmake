# Generates the registry code of the lists in LISTS and compiles its bindings, printing what the
# compiler says. Run as a script: cmake -DGENERATOR=… -DSOURCES=… -DLISTS=… -DOUTPUT=…
# -DCOMPILE="compiler|flag|…" -P GeneratedRegistry.cmake
execute_process(COMMAND ${GENERATOR} ${SOURCES} ${OUTPUT} ${LISTS} RESULT_VARIABLE generated)
if(NOT generated EQUAL 0)
    message(FATAL_ERROR "the generator refused the lists")
endif()
string(REPLACE "|" ";" compile "${COMPILE}")
execute_process(COMMAND ${compile} ${OUTPUT}/RegControllersBindings.cpp
    OUTPUT_VARIABLE said ERROR_VARIABLE said)
message("${said}")
