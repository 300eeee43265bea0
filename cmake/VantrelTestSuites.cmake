# Runs when CTest reads the test list: asks a GoogleTest executable for its cases and
# writes one CTest test per suite, which runs that suite's cases in one process. The test is
# named program:Suite after the test program (vantrel_add_test) whose source holds the
# suite's first case, as TEST_PROGRAMS_FILE lists them (a source below the source tree's
# top, a tab, its program, per line); a suite whose cases lie elsewhere (a header) takes the
# executable's name.
# In: TEST_EXECUTABLE, TEST_TARGET, TEST_SUITES_FILE, TEST_PROGRAMS_FILE, TEST_CASE_TIMEOUT,
# TEST_LABELS, TEST_RESOURCE_LOCK, TEST_WORKING_DIR.

# The labels come joined by commas.
string(REPLACE "," ";" TEST_LABELS "${TEST_LABELS}")

set(list_json "${TEST_SUITES_FILE}.json")
file(REMOVE "${list_json}")
execute_process(
    COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests "--gtest_output=json:${list_json}"
    WORKING_DIRECTORY "${TEST_WORKING_DIR}"
    TIMEOUT 60
    RESULT_VARIABLE list_result
    OUTPUT_VARIABLE list_output
    ERROR_VARIABLE list_error)

# CMake's list separator inside a name would split it.
string(REPLACE ";" "\\;" list_output "${list_output}")
string(REPLACE "\n" ";" lines "${list_output}")

set(content "")
if(NOT list_result EQUAL 0)
    # A test that fails with the reason, rather than an executable whose cases vanish.
    string(APPEND content
        "add_test([==[${TEST_TARGET}:LIST_FAILED]==] \"${CMAKE_COMMAND}\" -E echo "
        "[==[${TEST_EXECUTABLE} --gtest_list_tests failed (${list_result}): ${list_error}]==])\n"
        "set_tests_properties([==[${TEST_TARGET}:LIST_FAILED]==] PROPERTIES WILL_FAIL TRUE)\n")
    set(lines "")
endif()

set(suites "")
foreach(line IN LISTS lines)
    if(line STREQUAL "")
        continue()
    endif()
    # "Suite.  # TypeParam = …" opens a suite; "  Case  # GetParam() = …" is one case.
    string(REGEX REPLACE " +#.*$" "" line "${line}")
    if(line MATCHES "^  +(.+)$")
        set(case_name "${CMAKE_MATCH_1}")
        if(suite AND NOT case_name MATCHES "^DISABLED_")
            math(EXPR cases_${suite_id} "${cases_${suite_id}} + 1")
        endif()
    elseif(line MATCHES "^([^ ].*)\\.$")
        set(suite "${CMAKE_MATCH_1}")
        if(suite MATCHES "(^|/)DISABLED_")
            set(suite "")
            continue()
        endif()
        list(LENGTH suites suite_id)
        list(APPEND suites "${suite}")
        set(cases_${suite_id} 0)
    endif()
endforeach()

# Each source's program, and each suite's first source from the list's JSON form.
file(STRINGS "${TEST_PROGRAMS_FILE}" program_lines)
set(known_sources "")
set(known_programs "")
foreach(line IN LISTS program_lines)
    if(line MATCHES "^([^\t]+)\t(.+)$")
        list(APPEND known_sources "${CMAKE_MATCH_1}")
        list(APPEND known_programs "${CMAKE_MATCH_2}")
    endif()
endforeach()
set(named_suites "")
set(named_programs "")
if(EXISTS "${list_json}")
    file(READ "${list_json}" json)
    file(REMOVE "${list_json}")
    string(JSON listed ERROR_VARIABLE json_error LENGTH "${json}" testsuites)
    if(json_error)
        set(listed 0)
    endif()
    set(index 0)
    while(index LESS listed)
        string(JSON suite_name GET "${json}" testsuites ${index} name)
        string(JSON suite_file ERROR_VARIABLE json_error GET "${json}" testsuites ${index} testsuite 0 file)
        math(EXPR index "${index} + 1")
        if(json_error)
            continue()
        endif()
        # The file as the compiler was given it: absolute, or relative to a build folder.
        set(source_index -1)
        foreach(source IN LISTS known_sources)
            math(EXPR source_index "${source_index} + 1")
            string(LENGTH "${source}" source_length)
            string(LENGTH "${suite_file}" file_length)
            if(file_length LESS source_length)
                continue()
            endif()
            math(EXPR tail_start "${file_length} - ${source_length}")
            string(SUBSTRING "${suite_file}" ${tail_start} -1 tail)
            if(NOT tail STREQUAL source)
                continue()
            endif()
            if(tail_start GREATER 0)
                math(EXPR before "${tail_start} - 1")
                string(SUBSTRING "${suite_file}" ${before} 1 separator)
                if(NOT separator STREQUAL "/")
                    continue()
                endif()
            endif()
            list(GET known_programs ${source_index} source_program)
            list(APPEND named_suites "${suite_name}")
            list(APPEND named_programs "${source_program}")
            break()
        endforeach()
    endwhile()
endif()

set(suite_id 0)
foreach(suite IN LISTS suites)
    set(count ${cases_${suite_id}})
    math(EXPR suite_id "${suite_id} + 1")
    if(count EQUAL 0)
        continue()
    endif()
    # Every case keeps the time it had in a process of its own.
    math(EXPR timeout "${TEST_CASE_TIMEOUT} * ${count}")
    set(program "${TEST_TARGET}")
    list(FIND named_suites "${suite}" named)
    if(named GREATER -1)
        list(GET named_programs ${named} program)
    endif()
    set(test_name "${program}:${suite}")
    string(APPEND content
        "add_test([==[${test_name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${test_name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]"
        " TIMEOUT ${timeout} ENVIRONMENT [==[VANTREL_CASE_TIMEOUT=${TEST_CASE_TIMEOUT}]==]")
    if(TEST_LABELS)
        string(APPEND content " LABELS [==[${TEST_LABELS}]==]")
    endif()
    if(TEST_RESOURCE_LOCK)
        string(APPEND content " RESOURCE_LOCK [==[${TEST_RESOURCE_LOCK}]==]")
    endif()
    string(APPEND content ")\n")
endforeach()

file(WRITE "${TEST_SUITES_FILE}" "${content}")
