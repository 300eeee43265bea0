# vantrel_add_resource_library(target OUTPUT_NAME name SCRIPT file [HEADERS ids.h...] [IMAGES files...]): a
# shared library built from a resource script by vantrel_rc, carrying the version block.
# The ids and styles the script names come from the resource-id header and the
# platform's style headers.
function(vantrel_add_resource_library target)
    cmake_parse_arguments(ARG "" "OUTPUT_NAME;SCRIPT" "HEADERS;IMAGES" ${ARGN})
    set(headers
        ${PROJECT_SOURCE_DIR}/platform/resources/ResourceIds.h
        ${PROJECT_SOURCE_DIR}/platform/win32/WindowStyles.h
        ${PROJECT_SOURCE_DIR}/platform/win32/ControlMessages.h
        ${ARG_HEADERS})
    get_filename_component(script ${ARG_SCRIPT} ABSOLUTE)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
    add_custom_command(
        OUTPUT ${generated}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:vantrel_rc> ${generated} ${script} ${headers}
        DEPENDS vantrel_rc ${script} ${headers} ${ARG_IMAGES}
        COMMENT "Compiling resource script ${ARG_SCRIPT}"
        VERBATIM)
    add_library(${target} SHARED ${generated})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME} LIBRARY_OUTPUT_DIRECTORY
                                                                              ${CMAKE_BINARY_DIR}/bin)
    vantrel_stamp_version(${target})
endfunction()
