# Helpers that turn the folders of the model into libraries, test programs and benchmarks.
# Sources are found by globbing, so a new file in a known folder needs no edit here.

# corvex_model_library(<target> DIRS <folder under src> ... [DEPS <targets>...])
# Globs the .cpp files of each folder (not its subfolders). A library without sources yet
# is an INTERFACE library, so that its users already link against it.
function(corvex_model_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    # Several sources are compiled as one unit (CORVEX_UNITY_BATCH of them): the standard
    # library's and the model's headers are parsed once for them. Names at file scope are then
    # shared between those sources, so give a source's helpers in an anonymous namespace names
    # of its own, and use no using-directive at file scope.
    if(CORVEX_UNITY_BATCH GREATER 1)
      set_target_properties(${target} PROPERTIES
        UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${CORVEX_UNITY_BATCH})
      corvex_unity_test_flags(${target})
    endif()
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# corvex_unity_test_flags(<target>): for a library or test program compiled as units of several
# sources. GCC takes every source included into a unit for a header, and a class deriving from
# one of the source's anonymous namespace (a test's fixture) for a fault in that header.
function(corvex_unity_test_flags target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# The paths the tests use to reach the committed bundle data and their own fixtures, in a
# generated header ("testpaths.h") that only the tests needing them include: a path on the
# command line of every test would keep the compiler cache from serving a clone elsewhere.
set(CORVEX_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/tests/support/testpaths.h.in ${CORVEX_GENERATED_DIR}/testpaths.h @ONLY)
# A test that uses a path without the header gets a compiler error that names the header.
set(CORVEX_TEST_DEFINITIONS
  CORVEX_SOURCE_DIR=CORVEX_SOURCE_DIR_needs_include_testpaths_h
  CORVEX_RESOURCES_DIR=CORVEX_RESOURCES_DIR_needs_include_testpaths_h
  CORVEX_TEST_DATA_DIR=CORVEX_TEST_DATA_DIR_needs_include_testpaths_h
  CORVEX_BUILD_DIR=CORVEX_BUILD_DIR_needs_include_testpaths_h)

# Built into every GoogleTest program: each test starts from the start-up values.
set(CORVEX_TEST_SUPPORT_SOURCES ${PROJECT_SOURCE_DIR}/tests/support/startvaluesbeforeeachtest.cpp)
# Built into every one that reaches the services: a question without the answer of a session's
# end fails its test.
set(CORVEX_TEST_SERVICES_SUPPORT_SOURCES ${PROJECT_SOURCE_DIR}/tests/support/declaredanswers.cpp)

# corvex_gtest_folder(<folder under tests> [RECURSE] [NO_SERVICES] LIBS <targets>...)
# One GoogleTest program per test folder, named after the folder (tests/mainwindow ->
# test_mainwindow); every TEST becomes its own CTest entry (under the sanitizers, the
# program is one entry). RECURSE adds the sources of
# every subfolder too (tests/mainwindow/form/ belongs to test_mainwindow); without it a
# subfolder needs its own program. NO_SERVICES for a program whose libraries come before the
# services. The guard test fails on a source that no program takes.
function(corvex_gtest_folder folder)
  cmake_parse_arguments(ARG "RECURSE;NO_SERVICES" "" "LIBS" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  endif()
  if(NOT sources)
    return()
  endif()
  corvex_claim_test_sources(${sources})
  string(REPLACE "/" "_" name "test_${folder}")
  add_executable(${name} ${sources} ${CORVEX_TEST_SUPPORT_SOURCES})
  if(NOT ARG_NO_SERVICES)
    target_sources(${name} PRIVATE ${CORVEX_TEST_SERVICES_SUPPORT_SOURCES})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${CORVEX_GENERATED_DIR})
  target_compile_definitions(${name} PRIVATE ${CORVEX_TEST_DEFINITIONS})
  # Eight sources are compiled as one unit: GoogleTest's and the model's headers are parsed once
  # for them, not eight times. Names at file scope are then shared between those sources, so a
  # clash fails the build: put a source's helpers in an anonymous namespace under names of its
  # own, and use no using-directive at file scope.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE 8)
  corvex_unity_test_flags(${name})
  # Under the sanitizers each program runs as a whole, once, in a random order: every test runs
  # under them without a sanitized process start per test, and a test that depends on what
  # another left behind fails there (the seed is printed at the start). The plain build runs
  # every test in its own process.
  if(CORVEX_SANITIZE)
    add_test(NAME shuffle.${name} COMMAND ${name} --gtest_shuffle)
    set_tests_properties(shuffle.${name} PROPERTIES TIMEOUT 600)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  endif()
endfunction()

# corvex_claim_test_sources(<files>...)
# Records test sources as belonging to a test program, for the guard that finds stray ones.
# A folder left out of this build by an option still claims its sources.
function(corvex_claim_test_sources)
  set_property(GLOBAL APPEND PROPERTY CORVEX_TEST_SOURCES ${ARGN})
endfunction()
