# Helpers that turn the folders of the model into libraries, test programs and benchmarks.
# Sources are found by globbing, so a new file in a known folder needs no edit here.

# Precompiled headers: nearly every source includes the same standard headers, and every test
# source GoogleTest. Each set is parsed once per build instead of once per source (the
# Qt sources have none: loading a precompiled Qt header cost their small sources more than it
# saved). Only system headers go in, so an edit of the project's own headers rebuilds what it
# rebuilt before; a source still includes what it uses, as a build with a compiler cache (which
# has none) checks.
set(CORVEX_PCH_STD <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory>
  <optional> <span> <sstream> <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# corvex_pch_owner(<target> HEADERS <header>... [LIBS <targets>...] [DEFINITIONS <defs>...])
# A target that only compiles a precompiled header, for others to reuse with
# corvex_use_pch(<target> <owner>): the flags and definitions of the users must be the owner's.
function(corvex_pch_owner target)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS;DEFINITIONS" ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/generated/pch_owner.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the precompiled header of its target.\n")
  add_library(${target} OBJECT ${source})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  target_compile_definitions(${target} PRIVATE ${ARG_DEFINITIONS})
  target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
endfunction()

function(corvex_use_pch target owner)
  if(TARGET ${owner})
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

if(CORVEX_USE_PCH)
  corvex_pch_owner(corvex_pch_std HEADERS ${CORVEX_PCH_STD})
endif()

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
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    corvex_use_pch(${target} corvex_pch_std)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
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

# corvex_gtest_folder(<folder under tests> [RECURSE] LIBS <targets>...)
# One GoogleTest program per test folder, named after the folder (tests/controls/custom ->
# test_controls_custom); every TEST becomes its own CTest entry (under the sanitizers, the
# program is one entry). RECURSE adds the sources of
# every subfolder too (tests/mainwindow/form/ belongs to test_mainwindow); without it a
# subfolder needs its own program. The guard test fails on a source that no program takes.
function(corvex_gtest_folder folder)
  cmake_parse_arguments(ARG "RECURSE" "" "LIBS" ${ARGN})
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
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${CORVEX_GENERATED_DIR})
  target_compile_definitions(${name} PRIVATE ${CORVEX_TEST_DEFINITIONS})
  corvex_use_pch(${name} corvex_pch_gtest)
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
