# Runs when CTest reads the test list: asks a GoogleTest executable for its cases and
# writes one CTest test per suite, which runs that suite's cases in one process.
# In: TEST_EXECUTABLE, TEST_TARGET, TEST_SUITES_FILE, TEST_CASE_TIMEOUT, TEST_LABELS,
# TEST_RESOURCE_LOCK, TEST_WORKING_DIR.

# The labels come joined by commas.
string(REPLACE "," ";" TEST_LABELS "${TEST_LABELS}")

execute_process(
    COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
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

set(suite_id 0)
foreach(suite IN LISTS suites)
    set(count ${cases_${suite_id}})
    math(EXPR suite_id "${suite_id} + 1")
    if(count EQUAL 0)
        continue()
    endif()
    # Every case keeps the time it had in a process of its own.
    math(EXPR timeout "${TEST_CASE_TIMEOUT} * ${count}")
    set(test_name "${TEST_TARGET}:${suite}")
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
