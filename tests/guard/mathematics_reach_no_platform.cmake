# Fails when a file of the mathematics (src/formatting/, src/dates/, src/finance/,
# src/calculations/) includes a header of the platform's services, of the windows or of the
# libraries after them. The
# mathematics reaches the platform only through what the windows hand it: values (the number
# separators, the bank-holiday file) and handlers (today's reader, the date-text writers, the
# invalid-compounding alert).
#
# A quoted include must name a header of one of the folders below: the plain helpers (base/),
# the texts and the property lists, and the mathematics itself.
cmake_minimum_required(VERSION 3.25)
set(allowed_folders base texts plist formatting dates finance calculations)

if(NOT DEFINED SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
set(files)
foreach(folder formatting dates finance calculations)
  file(GLOB_RECURSE found ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.cpp)
  list(APPEND files ${found})
endforeach()
if(NOT files)
  message(FATAL_ERROR "no mathematics sources under ${SOURCE_DIR}/src")
endif()

# The headers of texts/ and plist/ that the mathematics includes are followed, so that a header
# reached through them counts as included: a property-list header that includes the controls
# would bring the platform into the bank-holiday calendar.
set(followed_folders texts plist base)
set(offenders)
foreach(f IN LISTS files)
  file(RELATIVE_PATH relative ${SOURCE_DIR} ${f})
  set(pending ${f})
  set(seen)
  set(chain "")
  while(pending)
    list(POP_FRONT pending current)
    file(STRINGS ${current} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
      string(REGEX REPLACE "/.*$" "" top "${header}")
      if(header MATCHES "/" AND top IN_LIST allowed_folders)
        if(top IN_LIST followed_folders AND NOT header IN_LIST seen AND EXISTS ${SOURCE_DIR}/src/${header})
          list(APPEND seen ${header})
          list(APPEND pending ${SOURCE_DIR}/src/${header})
        endif()
        continue()
      endif()
      if(current STREQUAL f)
        list(APPEND offenders "${relative}: ${header}")
      else()
        file(RELATIVE_PATH through ${SOURCE_DIR}/src ${current})
        list(APPEND offenders "${relative}: ${header} (through ${through})")
      endif()
    endforeach()
  endwhile()
endforeach()
if(offenders)
  string(REPLACE ";" "\n" text "${offenders}")
  message(FATAL_ERROR "the mathematics includes a platform, window or higher header:\n${text}")
endif()
message(STATUS "the mathematics includes no platform service or window header (${CMAKE_CURRENT_LIST_FILE})")
