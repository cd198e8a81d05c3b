# Fails when a file of the mathematics (src/engine/, src/dates/, src/calculations/) includes a
# header of the platform's services, of the windows or of the libraries above them. The
# mathematics reaches the platform only through what the windows hand it: values (the number
# separators, the bank-holiday file) and handlers (today's reader, the date-text writers, the
# invalid-compounding alert).
#
# A quoted include must name a header of one of the folders below, or one of the plain helpers
# of the platform library listed after them (conversions, UTF-8 text, start values), which
# hold no service and no window.
cmake_minimum_required(VERSION 3.25)
set(allowed_folders engine dates calculations texts plist)
set(allowed_helpers controls/convert.h controls/utf8.h controls/startvalues.h)

if(NOT DEFINED SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
set(files)
foreach(folder engine dates calculations)
  file(GLOB_RECURSE found ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.cpp)
  list(APPEND files ${found})
endforeach()
if(NOT files)
  message(FATAL_ERROR "no mathematics sources under ${SOURCE_DIR}/src")
endif()

set(offenders)
foreach(f IN LISTS files)
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${f})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
    string(REGEX REPLACE "/.*$" "" top "${header}")
    if(header IN_LIST allowed_helpers)
      continue()
    endif()
    if(header MATCHES "/" AND top IN_LIST allowed_folders)
      continue()
    endif()
    list(APPEND offenders "${relative}: ${header}")
  endforeach()
endforeach()
if(offenders)
  string(REPLACE ";" "\n" text "${offenders}")
  message(FATAL_ERROR "the mathematics includes a platform, window or higher header:\n${text}")
endif()
message(STATUS "the mathematics includes no platform service or window header (${CMAKE_CURRENT_LIST_FILE})")
