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
        "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        "ZRL_NONINTERACTIVE=1"
        ${ARG_ENVIRONMENT})
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "${env}")
endfunction()

# zrl_benchmark(NAME SOURCES ... DEPS ...): a Google Benchmark program, built but not run by the tests.
function(zrl_benchmark name)
    if(NOT ZRL_BUILD_BENCHMARKS OR NOT benchmark_FOUND)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    zrl_target_defaults(${name})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
    target_compile_definitions(${name} PRIVATE ZRL_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZRL_DATA_DIR="${ZRL_DATA_DIR}")
endfunction()
