# Shared target conventions: warnings, sanitizers, precompiled headers, tests.

function(vantrel_apply_flags target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(VANTREL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # GCC takes every file of a unity batch for a header, and then warns of each test
    # fixture in an anonymous namespace; file by file (dev) the warning still holds.
    if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()

# A faster linker than the default where it is installed (scripts/deps installs mold);
# empty keeps the compiler's own.
set(VANTREL_LINKER "mold" CACHE STRING "Linker the compiler driver uses (-fuse-ld): mold, lld or empty")
if(VANTREL_LINKER)
    find_program(VANTREL_LD_${VANTREL_LINKER} NAMES ld.${VANTREL_LINKER})
    if(VANTREL_LD_${VANTREL_LINKER})
        add_link_options(-fuse-ld=${VANTREL_LINKER})
        if(VANTREL_LINKER STREQUAL "mold")
            # The link runs in the process the build waits for, so its CPU time is counted;
            # one thread per link, as the build runs many at once (a quarter less CPU).
            add_link_options(-Wl,--no-fork -Wl,--no-threads)
        endif()
    else()
        message(STATUS "ld.${VANTREL_LINKER} not found: linking with the compiler's default linker")
    endif()
endif()

if(VANTREL_SANITIZE)
    string(REPLACE ";" "," _vantrel_san "${VANTREL_SANITIZE}")
    add_compile_options(-fsanitize=${_vantrel_san} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=${_vantrel_san})
endif()

# Options of the test executables' own files and of their precompiled header, after the
# build type's: the presets compile the tests unoptimised (-O0: a third of the time under
# clang, 60 % under GCC). The program's libraries keep the build type's level, and with it
# every warning of GCC's flow analysis (maybe-uninitialized, array bounds) under -Werror.
set(VANTREL_TEST_COMPILE_OPTIONS "" CACHE STRING "Compile options of the test executables, such as -O0")

# One precompiled header for every library of the program; the targets reuse it,
# so Qt's headers are parsed once per build.
macro(vantrel_setup_pch)
    add_library(vantrel_pch STATIC ${CMAKE_CURRENT_SOURCE_DIR}/cmake/pch_dummy.cpp)
    target_link_libraries(vantrel_pch PUBLIC Qt6::Widgets Threads::Threads)
    vantrel_apply_flags(vantrel_pch)
    target_precompile_headers(vantrel_pch PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/cmake/vantrel_pch.h)
    # The test executables' own: the same headers and GoogleTest's, which every test
    # file includes.
    if(BUILD_TESTING)
        add_library(vantrel_test_pch STATIC ${CMAKE_CURRENT_SOURCE_DIR}/cmake/pch_dummy.cpp)
        target_link_libraries(vantrel_test_pch PUBLIC Qt6::Widgets Threads::Threads GTest::gmock)
        vantrel_apply_flags(vantrel_test_pch)
        target_compile_options(vantrel_test_pch PRIVATE ${VANTREL_TEST_COMPILE_OPTIONS})
        target_precompile_headers(vantrel_test_pch PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/cmake/vantrel_pch.h
            <gmock/gmock.h> <gtest/gtest.h>)
    endif()
endmacro()

# Every preset builds in unity batches (CMAKE_UNITY_BUILD) of up to 64 files: a batch parses
# its library's own headers and instantiates its templates once, so a cold build of the
# libraries costs well under half the CPU of batches of 16. The test unity_file_local_names
# keeps every two files of a target able to share a batch; NO_UNITY keeps a target's files
# apart where they cannot.
function(vantrel_unity target no_unity)
    if(no_unity)
        set_target_properties(${target} PROPERTIES UNITY_BUILD OFF)
    endif()
endfunction()

# vantrel_add_library(name [SOURCES ...] DEPS ... [NO_UNITY]): one library per folder,
# static unless VANTREL_SHARED_LIBS. Without SOURCES it takes every .cpp of the folder.
function(vantrel_add_library name)
    cmake_parse_arguments(ARG "NO_UNITY" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    add_library(${name} ${VANTREL_LIBRARY_TYPE} ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} Qt6::Widgets Threads::Threads PRIVATE ${ARG_PRIVATE_DEPS})
    target_precompile_headers(${name} REUSE_FROM vantrel_pch)
    vantrel_apply_flags(${name})
    vantrel_unity(${name} "${ARG_NO_UNITY}")
endfunction()

# The AddressSanitizer build (VANTREL_ASAN_SUBSET) tests the layers whose memory it
# watches: the platform layer, the simulated host, the program's base layers up to its
# frames and connections, the resources, catalogues and fuzz corpora; above them only the
# programs marked ASAN (models, parsers and decoders). The tests that drive the upper
# layers' windows against a host run in the main build.
set(VANTREL_ASAN_FOLDERS "^(platform|hostsim|fuzz|resources|catalogue|setup|setupLauncher|exe/(constants|core|sql|host|ui|frames|connections))(/|$)")

# vantrel_add_test(name SOURCES ... DEPS ... [LABELS ...] [TSAN] [ASAN] [NO_UNITY] [CASE_PROCESSES]
#                  [ALONE] [TIMEOUT seconds] [RESOURCE_LOCK lock] [ASAN_CASES filter]):
# a GoogleTest program's sources. CTest runs each of its suites as one test named
# name:Suite, in a process of its own (the suites' cases share it), so a suite's fixture and
# Qt start once per suite; TIMEOUT is per case. CASE_PROCESSES gives every case a process of
# its own instead, for cases that need a fresh process (the program's caches live as long as
# the process). TSAN marks the thread, lock and message tests that the thread-sanitizer
# build runs; ASAN the programs above the base layers that the AddressSanitizer build runs
# too; ASAN_CASES, for a program the AddressSanitizer build leaves out, the cases it runs
# there all the same (a GoogleTest filter), in one test named name:asan of a program of
# their own; RESOURCE_LOCK keeps tests that share a file outside their own test folder from
# running at the same time.
#
# The tests of one folder that share these options are linked into one executable, made at
# the end of the folder's CMakeLists (tests_<folder>, tests_<folder>_2, ...): one unity
# build and one link for them all instead of one each. `name` itself is a small target that
# carries what the folder's CMakeLists adds to it afterwards (sources, folders, libraries,
# definitions, dependencies) into that executable, and builds it when asked for by name.
# Tests whose definitions give one macro two values go to different executables. A test
# keeps one of its own when it is NO_UNITY or ALONE, links a library whole, or has an application
# object at namespace scope or a double of a program class (a test class named CVantrel...,
# which takes that class's run-time name); tests with a GoogleTest environment share one only
# with others that have one. scripts/check-unity-names checks every pair of sources of each
# executable, so two files of one executable never define one name twice.
#
# Support sources that many test programs list. Each is compiled once per tree, with the
# flags and libraries of the first program that lists it, and its object goes into every
# program that lists it (only the object: each program links its own libraries, as it did
# when it compiled the file itself).
set(VANTREL_SHARED_TEST_SOURCES
    tests/exe/core/CoreTestSupport.cpp tests/exe/app/AppHostSuite.cpp tests/exe/app/ReportWindowHostSuite.cpp
    tests/exe/sql/SqlTestSupport.cpp tests/exe/core/RoutingTestSupport.cpp tests/exe/host/HostTestSupport.cpp
    tests/exe/frames/FrameTestSupport.cpp tests/exe/folders/FolderTestSupport.cpp)
function(vantrel_shared_test_sources user sources_var objects_var deps)
    set(own)
    set(objects)
    foreach(source IN LISTS ${sources_var})
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
        if(NOT relative IN_LIST VANTREL_SHARED_TEST_SOURCES)
            list(APPEND own ${path})
            continue()
        endif()
        string(MAKE_C_IDENTIFIER ${relative} id)
        set(library vantrel_shared_${id})
        if(NOT TARGET ${library})
            add_library(${library} OBJECT EXCLUDE_FROM_ALL ${path})
            target_link_libraries(${library} PRIVATE ${deps} vantrel_test_main GTest::gmock)
            # The folders and definitions its first program is given after it is made.
            target_include_directories(${library} PRIVATE $<TARGET_PROPERTY:${user},INCLUDE_DIRECTORIES>)
            target_compile_definitions(${library} PRIVATE $<TARGET_PROPERTY:${user},COMPILE_DEFINITIONS>)
            target_precompile_headers(${library} REUSE_FROM vantrel_test_pch)
            vantrel_apply_flags(${library})
            target_compile_options(${library} PRIVATE ${VANTREL_TEST_COMPILE_OPTIONS})
        endif()
        list(APPEND objects $<TARGET_OBJECTS:${library}>)
    endforeach()
    set(${sources_var} ${own} PARENT_SCOPE)
    set(${objects_var} ${objects} PARENT_SCOPE)
endfunction()

set(VANTREL_TEST_CARRIER_SOURCE ${CMAKE_CURRENT_LIST_DIR}/pch_dummy.cpp)
function(vantrel_add_test name)
    cmake_parse_arguments(ARG "TSAN;ASAN;NO_UNITY;CASE_PROCESSES;ALONE" "TIMEOUT;RESOURCE_LOCK;RUNTIME_DIR;ASAN_CASES"
        "SOURCES;DEPS;LABELS" ${ARGN})
    if(VANTREL_TSAN_SUBSET AND NOT ARG_TSAN)
        return()
    endif()
    # In the AddressSanitizer build a program outside its folders and not marked ASAN is
    # left out of the build and of CTest, though its target is still defined for the
    # folder's own settings.
    set(in_asan ON)
    if(NOT ARG_ASAN)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
        if(NOT folder MATCHES "${VANTREL_ASAN_FOLDERS}")
            set(in_asan OFF)
        endif()
    endif()
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${VANTREL_TEST_CARRIER_SOURCE})
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    set(asan_cases "")
    if(VANTREL_ASAN_SUBSET AND NOT in_asan)
        if(NOT ARG_ASAN_CASES)
            return()
        endif()
        set(asan_cases "${ARG_ASAN_CASES}")
    endif()
    foreach(source IN LISTS ARG_SOURCES)
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        set_property(TARGET ${name} APPEND PROPERTY VANTREL_TEST_SOURCES ${path})
    endforeach()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set(labels ${ARG_LABELS})
    if(ARG_TSAN)
        list(APPEND labels tsan)
    endif()
    string(REPLACE ";" "," labels "${labels}")
    set(key "asan=${in_asan} cases=${ARG_CASE_PROCESSES} timeout=${ARG_TIMEOUT} lock=${ARG_RESOURCE_LOCK} labels=${labels}")
    # A program of its own folder (RUNTIME_DIR) finds there what it reads beside itself.
    if(ARG_NO_UNITY OR ARG_ALONE OR ARG_RUNTIME_DIR OR asan_cases)
        string(APPEND key " alone=${name}")
    endif()
    set_target_properties(${name} PROPERTIES VANTREL_TEST_ASAN_CASES "${asan_cases}")
    set_target_properties(${name} PROPERTIES VANTREL_TEST_RUNTIME_DIR "${ARG_RUNTIME_DIR}")
    set_target_properties(${name} PROPERTIES VANTREL_TEST_KEY "${key}" VANTREL_TEST_NO_UNITY "${ARG_NO_UNITY}"
        VANTREL_TEST_CASE_PROCESSES "${ARG_CASE_PROCESSES}" VANTREL_TEST_TIMEOUT ${ARG_TIMEOUT}
        VANTREL_TEST_LABELS "${labels}" VANTREL_TEST_RESOURCE_LOCK "${ARG_RESOURCE_LOCK}")
    get_property(pending DIRECTORY PROPERTY VANTREL_TEST_CARRIERS)
    if(NOT pending)
        cmake_language(DEFER CALL vantrel_add_test_programs)
    endif()
    set_property(DIRECTORY APPEND PROPERTY VANTREL_TEST_CARRIERS ${name})
endfunction()

# The macro names of a list of definitions (NAME or NAME=value).
function(vantrel_definition_names out definitions)
    set(names)
    foreach(definition IN LISTS definitions)
        string(REGEX REPLACE "=.*$" "" macro "${definition}")
        list(APPEND names "${macro}")
    endforeach()
    set(${out} ${names} PARENT_SCOPE)
endfunction()

# At the end of a test folder's CMakeLists: its tests, grouped by their options, one
# executable per group.
function(vantrel_add_test_programs)
    get_property(carriers DIRECTORY PROPERTY VANTREL_TEST_CARRIERS)
    get_directory_property(folder_options COMPILE_OPTIONS)
    get_directory_property(folder_link_options LINK_OPTIONS)
    get_directory_property(folder_definitions COMPILE_DEFINITIONS)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER "tests_${folder}" base)
    set(groups)
    foreach(carrier IN LISTS carriers)
        get_target_property(key ${carrier} VANTREL_TEST_KEY)
        foreach(property COMPILE_OPTIONS LINK_OPTIONS COMPILE_DEFINITIONS)
            get_target_property(${property} ${carrier} ${property})
            if(NOT ${property})
                set(${property})
            endif()
        endforeach()
        list(REMOVE_ITEM COMPILE_OPTIONS ${folder_options})
        list(REMOVE_ITEM LINK_OPTIONS ${folder_link_options})
        list(REMOVE_ITEM COMPILE_DEFINITIONS ${folder_definitions})
        string(APPEND key " options=${COMPILE_OPTIONS} link=${LINK_OPTIONS}")
        # A library linked whole (or with another feature) would be linked so in every
        # program of the group: such a test keeps its own executable.
        get_target_property(carrier_libraries ${carrier} LINK_LIBRARIES)
        if("${carrier_libraries}" MATCHES "\\$<LINK_LIBRARY:")
            string(APPEND key " alone=${carrier}")
        endif()
        # What a source, or a header beside it that it includes, sets up for the whole
        # process or puts in the program's place (see above).
        get_target_property(own ${carrier} VANTREL_TEST_SOURCES)
        get_target_property(added ${carrier} SOURCES)
        set(process_wide)
        set(scanned)
        set(pending)
        foreach(source IN LISTS own added)
            get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
            list(APPEND pending ${path})
        endforeach()
        while(pending)
            list(POP_FRONT pending path)
            if(path IN_LIST scanned OR path STREQUAL VANTREL_TEST_CARRIER_SOURCE OR NOT EXISTS ${path})
                continue()
            endif()
            list(APPEND scanned ${path})
            get_filename_component(path_dir ${path} DIRECTORY)
            file(STRINGS ${path} found REGEX
                "AddGlobalTestEnvironment|ResourceLibraryEnvironment\\.h|^C[A-Za-z]*App(Ex)? [A-Za-z_]+;|^(class|struct) CVantrel[A-Za-z0-9_]*( |$)|^#include \"")
            foreach(line IN LISTS found)
                if(line MATCHES "^#include \"([^\"]+)\"")
                    if(EXISTS ${path_dir}/${CMAKE_MATCH_1})
                        list(APPEND pending ${path_dir}/${CMAKE_MATCH_1})
                    endif()
                elseif(line MATCHES "^C[A-Za-z]*App")
                    list(APPEND process_wide "app=${carrier}")
                elseif(line MATCHES "^(class|struct) (CVantrel[A-Za-z0-9_]*)")
                    list(APPEND process_wide "double=${CMAKE_MATCH_2}:${carrier}")
                else()
                    list(APPEND process_wide "environment")
                endif()
            endforeach()
        endwhile()
        list(REMOVE_DUPLICATES process_wide)
        list(SORT process_wide)
        string(APPEND key " process=${process_wide}")
        vantrel_definition_names(names "${COMPILE_DEFINITIONS}")
        # The first group of the same options whose definitions give no macro another value.
        set(chosen "")
        foreach(group IN LISTS groups)
            if(NOT "${${group}_key}" STREQUAL "${key}")
                continue()
            endif()
            set(clash OFF)
            foreach(definition IN LISTS COMPILE_DEFINITIONS)
                string(REGEX REPLACE "=.*$" "" macro "${definition}")
                if(macro IN_LIST ${group}_names AND NOT definition IN_LIST ${group}_definitions)
                    set(clash ON)
                endif()
            endforeach()
            if(NOT clash)
                set(chosen ${group})
                break()
            endif()
        endforeach()
        if(NOT chosen)
            list(LENGTH groups count)
            if(count EQUAL 0)
                set(chosen ${base})
            else()
                math(EXPR number "${count} + 1")
                set(chosen ${base}_${number})
            endif()
            list(APPEND groups ${chosen})
            set(${chosen}_key "${key}")
            set(${chosen}_first ${carrier})
            set(${chosen}_options ${COMPILE_OPTIONS})
            set(${chosen}_link_options ${LINK_OPTIONS})
            set(${chosen}_names)
            set(${chosen}_definitions)
        endif()
        list(APPEND ${chosen}_carriers ${carrier})
        list(APPEND ${chosen}_names ${names})
        list(APPEND ${chosen}_definitions ${COMPILE_DEFINITIONS})
    endforeach()

    foreach(group IN LISTS groups)
        set(sources)
        set(objects)
        set(libraries)
        set(folders)
        set(dependencies)
        set(programs "")
        foreach(carrier IN LISTS ${group}_carriers)
            get_target_property(own ${carrier} VANTREL_TEST_SOURCES)
            get_target_property(added ${carrier} SOURCES)
            list(REMOVE_ITEM added ${VANTREL_TEST_CARRIER_SOURCE})
            set(carrier_sources ${own} ${added})
            get_target_property(carrier_libraries ${carrier} LINK_LIBRARIES)
            if(NOT carrier_libraries)
                set(carrier_libraries)
            endif()
            vantrel_shared_test_sources(${carrier} carrier_sources carrier_objects "${carrier_libraries}")
            foreach(source IN LISTS carrier_sources)
                if(NOT source IN_LIST sources)
                    list(APPEND sources ${source})
                    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
                    string(APPEND programs "${relative}\t${carrier}\n")
                endif()
            endforeach()
            list(APPEND objects ${carrier_objects})
            list(APPEND libraries ${carrier_libraries})
            get_target_property(carrier_folders ${carrier} INCLUDE_DIRECTORIES)
            if(carrier_folders)
                list(APPEND folders ${carrier_folders})
            endif()
            get_target_property(carrier_dependencies ${carrier} MANUALLY_ADDED_DEPENDENCIES)
            if(carrier_dependencies)
                list(APPEND dependencies ${carrier_dependencies})
            endif()
            # Only the executable builds the sources; the carrier builds it when named.
            set_property(TARGET ${carrier} PROPERTY SOURCES ${VANTREL_TEST_CARRIER_SOURCE})
        endforeach()
        foreach(list_name objects libraries folders dependencies ${group}_definitions)
            list(REMOVE_DUPLICATES ${list_name})
        endforeach()
        set(first ${${group}_first})
        add_executable(${group} ${sources})
        get_target_property(runtime_dir ${first} VANTREL_TEST_RUNTIME_DIR)
        if(runtime_dir)
            set_target_properties(${group} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${runtime_dir})
        endif()
        target_sources(${group} PRIVATE ${objects})
        target_link_libraries(${group} PRIVATE ${libraries} vantrel_test_main GTest::gmock)
        target_include_directories(${group} PRIVATE ${folders})
        target_compile_definitions(${group} PRIVATE ${${group}_definitions})
        target_compile_options(${group} PRIVATE ${${group}_options})
        target_link_options(${group} PRIVATE ${${group}_link_options})
        if(dependencies)
            add_dependencies(${group} ${dependencies})
        endif()
        target_precompile_headers(${group} REUSE_FROM vantrel_test_pch)
        vantrel_apply_flags(${group})
        target_compile_options(${group} PRIVATE ${VANTREL_TEST_COMPILE_OPTIONS})
        get_target_property(no_unity ${first} VANTREL_TEST_NO_UNITY)
        vantrel_unity(${group} "${no_unity}")
        foreach(carrier IN LISTS ${group}_carriers)
            add_dependencies(${carrier} ${group})
            set_target_properties(${carrier} PROPERTIES VANTREL_TEST_PROGRAM ${group})
        endforeach()
        set_property(GLOBAL APPEND PROPERTY VANTREL_TEST_TARGETS ${group})

        get_target_property(timeout ${first} VANTREL_TEST_TIMEOUT)
        get_target_property(labels ${first} VANTREL_TEST_LABELS)
        get_target_property(resource_lock ${first} VANTREL_TEST_RESOURCE_LOCK)
        get_target_property(case_processes ${first} VANTREL_TEST_CASE_PROCESSES)
        get_target_property(asan_cases ${first} VANTREL_TEST_ASAN_CASES)
        if(asan_cases)
            # Only the named cases, with the time each case has.
            add_test(NAME ${first}:asan COMMAND ${group} "--gtest_filter=${asan_cases}")
            set_tests_properties(${first}:asan PROPERTIES TIMEOUT ${timeout} ENVIRONMENT
                VANTREL_CASE_TIMEOUT=${timeout})
            if(resource_lock)
                set_tests_properties(${first}:asan PROPERTIES RESOURCE_LOCK ${resource_lock})
            endif()
        elseif(case_processes)
            set(properties TIMEOUT ${timeout})
            if(labels)
                string(REPLACE "," ";" labels "${labels}")
                list(APPEND properties LABELS "${labels}")
            endif()
            if(resource_lock)
                list(APPEND properties RESOURCE_LOCK ${resource_lock})
            endif()
            gtest_discover_tests(${group} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                PROPERTIES ${properties})
        else()
            vantrel_add_test_suites(${group} ${timeout} "${labels}" "${resource_lock}" "${programs}")
        endif()
    endforeach()
endfunction()

# The suites are listed when CTest reads the tests (the executable must be built by then),
# again only once the executable, or the test's settings here, are newer than the list.
# Each suite's test is named after the test program whose source holds its first case.
set(VANTREL_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/VantrelTestSuites.cmake)
function(vantrel_add_test_suites name case_timeout labels resource_lock programs)
    set(dir ${CMAKE_CURRENT_BINARY_DIR})
    set(suites_file ${dir}/${name}_suites.cmake)
    set(programs_file ${dir}/${name}_programs.txt)
    file(GENERATE OUTPUT ${programs_file} CONTENT "${programs}")
    file(GENERATE OUTPUT ${dir}/${name}_include.cmake CONTENT
"set(exe [==[$<TARGET_FILE:${name}>]==])
if(EXISTS \"\${exe}\")
    if(NOT EXISTS [==[${suites_file}]==] OR \"\${exe}\" IS_NEWER_THAN [==[${suites_file}]==]
            OR [==[${VANTREL_TEST_SUITES_SCRIPT}]==] IS_NEWER_THAN [==[${suites_file}]==]
            OR [==[${programs_file}]==] IS_NEWER_THAN [==[${suites_file}]==]
            OR [==[${dir}/${name}_include.cmake]==] IS_NEWER_THAN [==[${suites_file}]==])
        execute_process(COMMAND [==[${CMAKE_COMMAND}]==]
            -D \"TEST_EXECUTABLE=\${exe}\"
            -D [==[TEST_TARGET=${name}]==]
            -D [==[TEST_SUITES_FILE=${suites_file}]==]
            -D [==[TEST_PROGRAMS_FILE=${programs_file}]==]
            -D [==[TEST_CASE_TIMEOUT=${case_timeout}]==]
            -D [==[TEST_LABELS=${labels}]==]
            -D [==[TEST_RESOURCE_LOCK=${resource_lock}]==]
            -D [==[TEST_WORKING_DIR=${dir}]==]
            -P [==[${VANTREL_TEST_SUITES_SCRIPT}]==])
    endif()
    include([==[${suites_file}]==])
else()
    add_test([==[${name}_NOT_BUILT]==] [==[${name}_NOT_BUILT]==])
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${dir}/${name}_include.cmake)
endfunction()

# vantrel_fuzz_coverage(target): libFuzzer's coverage on every library of ours that the
# fuzz target links, directly or not. These are the code-generation flags that
# -fsanitize=fuzzer-no-link turns on; as flags of their own they leave the libraries the
# shared precompiled header, and the tests that link the same libraries run as before.
set(VANTREL_FUZZ_COVERAGE -fsanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table,stack-depth)
function(vantrel_fuzz_coverage target)
    get_target_property(libs ${target} LINK_LIBRARIES)
    get_target_property(interface_libs ${target} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS libs interface_libs)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
        if(NOT TARGET ${lib})
            continue()
        endif()
        get_target_property(imported ${lib} IMPORTED)
        get_target_property(type ${lib} TYPE)
        if(imported OR NOT type MATCHES "^(STATIC|SHARED)_LIBRARY$")
            continue()
        endif()
        get_target_property(covered ${lib} VANTREL_FUZZ_COVERED)
        if(covered)
            continue()
        endif()
        set_property(TARGET ${lib} PROPERTY VANTREL_FUZZ_COVERED ON)
        target_compile_options(${lib} PRIVATE ${VANTREL_FUZZ_COVERAGE})
        vantrel_fuzz_coverage(${lib})
    endforeach()
endfunction()

# vantrel_write_unity_sources(): <build>/unity-sources.txt, one line per target built in
# unity batches (its name, a tab, its sources joined by ';'), for scripts/check-unity-names,
# which the main build runs as a test: every pair of a target's sources must be able to
# share a batch, whatever the batch size of the preset.
function(vantrel_collect_unity_sources dir out_var)
    set(content "${${out_var}}")
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(unity ${target} UNITY_BUILD)
        if(NOT unity OR type MATCHES "^(INTERFACE_LIBRARY|UTILITY)$")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        set(paths)
        foreach(source IN LISTS sources)
            if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.(cpp|cc|cxx)$")
                continue()
            endif()
            get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
            get_source_file_property(skip ${path} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
            if(NOT skip)
                list(APPEND paths ${path})
            endif()
        endforeach()
        list(LENGTH paths count)
        if(count GREATER 1)
            string(APPEND content "${target}\t${paths}\n")
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        vantrel_collect_unity_sources(${subdir} content)
    endforeach()
    set(${out_var} "${content}" PARENT_SCOPE)
endfunction()

function(vantrel_write_unity_sources)
    if(NOT CMAKE_UNITY_BUILD)
        return()
    endif()
    set(content "")
    vantrel_collect_unity_sources(${PROJECT_SOURCE_DIR} content)
    file(WRITE ${PROJECT_BINARY_DIR}/unity-sources.txt.new "${content}")
    # Written only when it changes, so a configure leaves the test's input untouched.
    file(COPY_FILE ${PROJECT_BINARY_DIR}/unity-sources.txt.new ${PROJECT_BINARY_DIR}/unity-sources.txt
        ONLY_IF_DIFFERENT)
    file(REMOVE ${PROJECT_BINARY_DIR}/unity-sources.txt.new)
    if(BUILD_TESTING AND NOT VANTREL_SANITIZE)
        find_package(Python3 REQUIRED COMPONENTS Interpreter)
        add_test(NAME unity_file_local_names
            COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-unity-names ${PROJECT_BINARY_DIR})
        set_tests_properties(unity_file_local_names PROPERTIES TIMEOUT 120)
        # The checker itself, on a fixture of clashes and of names that do not clash.
        set(fixture ${PROJECT_SOURCE_DIR}/tests/support/unity-names)
        add_test(NAME unity_file_local_names_fixture
            COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-unity-names
                --expect ${fixture}/expected.txt ${fixture})
    endif()
endfunction()
