# TAMBLO_SANITIZE: the sanitizers every target of this build is compiled and linked with, a list
# such as "address,undefined" (commas or semicolons), or "thread" (ThreadSanitizer, which cannot share
# a build with AddressSanitizer). Undefined behaviour and data races halt at their first report, so
# a finding fails the test that met it instead of scrolling past in its output.
# TAMBLO_FUZZ: builds the libFuzzer targets in fuzz/ (clang only); every library they link is
# instrumented for coverage.
set(TAMBLO_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")
option(TAMBLO_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

set(TAMBLO_SANITIZERS "")
if(TAMBLO_SANITIZE)
  string(REPLACE "," ";" TAMBLO_SANITIZERS "${TAMBLO_SANITIZE}")
  foreach(sanitizer IN LISTS TAMBLO_SANITIZERS)
    if(NOT sanitizer MATCHES "^(address|undefined|thread)$")
      message(FATAL_ERROR "TAMBLO_SANITIZE: '${sanitizer}' is not one of address, undefined, thread")
    endif()
  endforeach()
  if("thread" IN_LIST TAMBLO_SANITIZERS AND "address" IN_LIST TAMBLO_SANITIZERS)
    message(FATAL_ERROR "TAMBLO_SANITIZE: thread and address cannot be combined")
  endif()
  list(JOIN TAMBLO_SANITIZERS "," sanitizer_flag)
  add_compile_options(-fsanitize=${sanitizer_flag} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND "undefined" IN_LIST TAMBLO_SANITIZERS)
    # clang's "undefined" has it; g++'s leaves out a float converted to an integer it does not fit.
    add_compile_options(-fsanitize=float-cast-overflow)
    add_link_options(-fsanitize=float-cast-overflow)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The instrumentation makes g++ see uninitialised reads in the standard library's <regex>
    # that are not there; the plain build keeps the warning.
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND "undefined" IN_LIST TAMBLO_SANITIZERS)
    # clang 14's function-type check cannot compile coroutines ("Cannot represent a difference
    # across sections"); g++ has no such check.
    add_compile_options(-fno-sanitize=function)
  endif()
  add_link_options(-fsanitize=${sanitizer_flag})
endif()

if(TAMBLO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TAMBLO_FUZZ needs clang (configure with CXX=clang++ CC=clang)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# What the sanitizer runtimes read at run time: ctest sets it on every test, and scripts that run
# the game or the fuzzers source sanitizer-env.sh from the build folder. The GL driver keeps a few
# allocations for the life of the process; lsan.supp names its library.
set(TAMBLO_SANITIZER_ENV
  "ASAN_OPTIONS=detect_leaks=1"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/scripts/lsan.supp:print_suppressions=0"
  "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1")
if(TAMBLO_SANITIZERS)
  list(TRANSFORM TAMBLO_SANITIZER_ENV PREPEND "export " OUTPUT_VARIABLE exports)
  list(JOIN exports "\n" exports)
  file(WRITE "${CMAKE_BINARY_DIR}/sanitizer-env.sh" "${exports}\n")
endif()
