# Build helpers shared by every library, test and program of the tree.

set(ZRL_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Wunused -Woverloaded-virtual -Wnull-dereference -Wformat=2 -Wimplicit-fallthrough)
set(ZRL_C_WARNINGS -Wall -Wextra -Wpedantic)

# Adds the listed folders in order. Every folder listed must hold a CMakeLists.txt: a layer that is missing
# stops the configuration instead of dropping out of the build.
function(zrl_add_subdirectories)
    foreach(dir IN LISTS ARGN)
        if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
            message(FATAL_ERROR "zrl_add_subdirectories: ${dir} holds no CMakeLists.txt")
        endif()
        add_subdirectory(${dir})
    endforeach()
endfunction()

function(zrl_target_defaults target)
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}>)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${ZRL_WARNINGS}>
                                             $<$<COMPILE_LANGUAGE:C>:${ZRL_C_WARNINGS}>)
endfunction()

# zrl_library(NAME [STATIC|SHARED|MODULE] SOURCES ... [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# A shared library with hidden symbol visibility: only what carries ZRL_EXPORT is exported.
function(zrl_library name)
    cmake_parse_arguments(ARG "STATIC;SHARED;MODULE" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
    set(kind SHARED)
    if(ARG_STATIC)
        set(kind STATIC)
    elseif(ARG_MODULE)
        set(kind MODULE)
    endif()
    add_library(${name} ${kind} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES
        CXX_VISIBILITY_PRESET hidden
        C_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    zrl_target_defaults(${name})
    if(ARG_PUBLIC_DEPS)
        target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS})
    endif()
    if(ARG_PRIVATE_DEPS)
        target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
    endif()
endfunction()

# zrl_tests(NAME SOURCES ... DEPS ... [ENVIRONMENT VAR=value ...])
# One GoogleTest program per library, its cases registered with CTest one by one when ctest runs.
function(zrl_tests name)
    if(NOT ZRL_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    zrl_target_defaults(${name})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        ZRL_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZRL_DATA_DIR="${ZRL_DATA_DIR}"
        ZRL_BINARY_DIR="${CMAKE_BINARY_DIR}")
    set(env
        "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/testing/lsan.supp:print_suppressions=0"
        "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:allow_user_segv_handler=1"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        "ZRL_NONINTERACTIVE=1"
        ${ARG_ENVIRONMENT})
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "${env}")
endfunction()

# zrl_benchmark(NAME SOURCES ... DEPS ...): a Google Benchmark program, built but not run by the tests. The
# build folder's "benchmarks.txt" lists every benchmark program (zrl_list_benchmarks), one path a line, for CI.
function(zrl_benchmark name)
    if(NOT ZRL_BUILD_BENCHMARKS OR NOT benchmark_FOUND)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_property(GLOBAL APPEND PROPERTY ZRL_BENCHMARKS ${name})
    zrl_target_defaults(${name})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
    target_compile_definitions(${name} PRIVATE ZRL_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZRL_DATA_DIR="${ZRL_DATA_DIR}")
endfunction()

# zrl_compile_check(NAME SOURCE file [FLAGS ...] FAULTS "FAULT=regular expression" ...)
# Tests that compile one file: it must compile as it stands (test NAME.Valid), and must fail to compile with
# each ZRL_FAULT_<FAULT> defined, for the reason the regular expression matches (test NAME.<FAULT>).
function(zrl_compile_check name)
    if(NOT ZRL_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "SOURCE" "FLAGS;FAULTS" ${ARGN})
    set(command ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only ${ARG_FLAGS} -I${CMAKE_SOURCE_DIR} ${ARG_SOURCE})
    add_test(NAME ${name}.Valid COMMAND ${command})
    foreach(entry IN LISTS ARG_FAULTS)
        string(FIND "${entry}" "=" at)
        string(SUBSTRING "${entry}" 0 ${at} fault)
        math(EXPR from "${at} + 1")
        string(SUBSTRING "${entry}" ${from} -1 reason)
        add_test(NAME ${name}.${fault} COMMAND ${command} -DZRL_FAULT_${fault})
        set_tests_properties(${name}.${fault} PROPERTIES PASS_REGULAR_EXPRESSION "${reason}")
    endforeach()
endfunction()

# Writes "benchmarks.txt" into the build folder: the path of every benchmark program, one a line.
function(zrl_list_benchmarks)
    get_property(benchmarks GLOBAL PROPERTY ZRL_BENCHMARKS)
    set(content "")
    foreach(b IN LISTS benchmarks)
        string(APPEND content "$<TARGET_FILE:${b}>\n")
    endforeach()
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/benchmarks.txt CONTENT "${content}")
endfunction()
