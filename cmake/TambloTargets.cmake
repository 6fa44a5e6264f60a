# Project-wide target helpers: one warning policy, one way to declare a library and its tests.

function(tamblo_warnings target)
  # clang (the fuzz build) has no -Wshadow=local, nor the g++ warnings some files switch off.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    $<$<CXX_COMPILER_ID:Clang>:-Wno-unknown-warning-option>
    -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
  if(TAMBLO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# tamblo_library(<name> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# Include paths are rooted at the repository, so headers read "platform/math/Vector3.h".
function(tamblo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  tamblo_warnings(${name})
endfunction()

# tamblo_test(<name> LABEL <unit|scene|render|integration> SOURCES ... LIBS ...)
# One executable per module, so touching one module's tests never rebuilds the others.
function(tamblo_test name)
  if(NOT TAMBLO_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  if(TAMBLO_SANITIZERS)
    # Instrumented code runs a few times slower; the limits catch hangs, not speed.
    math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 4")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  tamblo_warnings(${name})
  set(environment SDL_AUDIODRIVER=dummy TAMBLO_TEST=1)
  if(TAMBLO_SANITIZERS)
    list(APPEND environment ${TAMBLO_SANITIZER_ENV})
  endif()
  # Parameterised cases are named by their suites' name generators (tb::test::ParamName); CMake's
  # "pretty values" would append GoogleTest's dump of the parameter's bytes to those names.
  gtest_discover_tests(${name}
    NO_PRETTY_VALUES
    PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${ARG_TIMEOUT}
    DISCOVERY_TIMEOUT 60)
  # Discovery flattens the properties it is given into one list, so a list-valued ENVIRONMENT
  # kept only its first variable. ctest sets it on the discovered tests from a file of its own,
  # read after discovery's.
  set(environment_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE "${environment_file}" "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} "
    "PROPERTIES ENVIRONMENT [==[${environment}]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${environment_file}")
endfunction()

# tamblo_bench(<name> SOURCES ... LIBS ...)
function(tamblo_bench name)
  if(NOT TAMBLO_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  tamblo_warnings(${name})
endfunction()

# tamblo_fuzz(<name> SOURCES ... LIBS ...)
# A libFuzzer executable with TAMBLO_FUZZ; in a test build instead, <name>_replay, which ctest runs
# over fuzz/corpus/<name without fuzz_> (seeds and past findings).
function(tamblo_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(TAMBLO_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  elseif(TAMBLO_TESTS)
    string(REGEX REPLACE "^fuzz_" "" reader ${name})
    set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${reader})
    set(name ${name}_replay)
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    add_test(NAME ${name} COMMAND ${name} ${corpus})
    set(environment "")
    if(TAMBLO_SANITIZERS)
      set(environment ${TAMBLO_SANITIZER_ENV})
    endif()
    set_tests_properties(${name} PROPERTIES LABELS unit TIMEOUT 120 ENVIRONMENT "${environment}")
  else()
    return()
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  tamblo_warnings(${name})
endfunction()
