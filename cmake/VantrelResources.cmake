# vantrel_add_resource_library(target OUTPUT_NAME name SCRIPT file [HEADERS ids.h...] [IMAGES files...]
# [IMAGE_SCRIPT images.txt]): a shared library built from a resource script by vantrel_rc, carrying the
# version block. The pictures of the image script are painted by vantrel_images into a folder of the
# build, where the resource script's ICON and BITMAP entries find them by name.
# The ids and styles the script names come from the resource-id header and the
# platform's style headers.
function(vantrel_add_resource_library target)
    cmake_parse_arguments(ARG "" "OUTPUT_NAME;SCRIPT;IMAGE_SCRIPT" "HEADERS;IMAGES" ${ARGN})
    set(headers
        ${PROJECT_SOURCE_DIR}/platform/resources/ResourceIds.h
        ${PROJECT_SOURCE_DIR}/platform/win32/WindowStyles.h
        ${PROJECT_SOURCE_DIR}/platform/win32/ControlMessages.h
        ${ARG_HEADERS})
    get_filename_component(script ${ARG_SCRIPT} ABSOLUTE)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
    # The build-time tools run instrumented in sanitizer builds; Qt's own threads there are
    # not instrumented, so they take the tests' suppressions.
    set(sanitizer_tool_env TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/tsan.supp)
    set(image_args)
    set(image_deps)
    if(ARG_IMAGE_SCRIPT)
        get_filename_component(image_script ${ARG_IMAGE_SCRIPT} ABSOLUTE)
        set(image_folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_images)
        set(image_stamp ${image_folder}.stamp)
        add_custom_command(
            OUTPUT ${image_stamp}
            COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${sanitizer_tool_env} QT_QPA_PLATFORM=offscreen
                    $<TARGET_FILE:vantrel_images> ${image_script} ${image_folder} ${image_stamp}
            DEPENDS vantrel_images ${image_script}
            COMMENT "Painting the pictures of ${ARG_IMAGE_SCRIPT}"
            VERBATIM)
        set(image_args -I ${image_folder})
        set(image_deps ${image_stamp})
    endif()
    add_custom_command(
        OUTPUT ${generated}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 ${sanitizer_tool_env} $<TARGET_FILE:vantrel_rc> ${image_args} ${generated}
                ${script} ${headers}
        DEPENDS vantrel_rc ${script} ${headers} ${ARG_IMAGES} ${image_deps}
        COMMENT "Compiling resource script ${ARG_SCRIPT}"
        VERBATIM)
    add_library(${target} SHARED ${generated})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME} LIBRARY_OUTPUT_DIRECTORY
                                                                              ${CMAKE_BINARY_DIR}/bin)
    vantrel_stamp_version(${target})
endfunction()
