# Fails when a .cpp file under tests/ belongs to no test program, so it would silently never
# build or run. CLAIMED names a file with one claimed source per line; tests/data/ holds
# fixtures, not tests.
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${CLAIMED} claimed)
file(GLOB_RECURSE files ${SOURCE_DIR}/tests/*.cpp)
set(strays)
foreach(f IN LISTS files)
  string(FIND "${f}" "${SOURCE_DIR}/tests/data/" at)
  if(at EQUAL 0)
    continue()
  endif()
  if(NOT f IN_LIST claimed)
    list(APPEND strays "${f}")
  endif()
endforeach()
if(strays)
  string(REPLACE ";" "\n" text "${strays}")
  message(FATAL_ERROR "Test sources that no test program builds (see corvex_gtest_folder in "
    "cmake/CorvexTargets.cmake and tests/CMakeLists.txt):\n${text}")
endif()
list(LENGTH files count)
message(STATUS "every test source under tests/ belongs to a test program (${count} files)")
