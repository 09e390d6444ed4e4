# One commit builds one package, byte for byte, in any folder and at any time.
#
# ORBIDAN_SOURCE_DATE_EPOCH is the time that every file of the package, the
# package's archives and the pictures built into the program carry: the
# caller's SOURCE_DATE_EPOCH, or else the date of the commit that is built. It
# is taken at each configure, as `make package` does before it builds. Outside
# a git checkout and without SOURCE_DATE_EPOCH, it is the time of the configure,
# and the package is not reproducible.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ORBIDAN_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(
    COMMAND git log -1 --format=%ct
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE ORBIDAN_SOURCE_DATE_EPOCH
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET
  )
endif()
if(NOT ORBIDAN_SOURCE_DATE_EPOCH)
  string(TIMESTAMP ORBIDAN_SOURCE_DATE_EPOCH "%s" UTC)
  message(STATUS "Not a git checkout and no SOURCE_DATE_EPOCH: the package carries today's time")
elseif(NOT ORBIDAN_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH must be a number of seconds since 1970, "
                      "not \"${ORBIDAN_SOURCE_DATE_EPOCH}\"")
endif()

# The time in a file of the build folder that changes only with the time, for
# the steps that write it into their output to depend on.
set(ORBIDAN_SOURCE_DATE_FILE ${CMAKE_BINARY_DIR}/source-date-epoch)
file(CONFIGURE OUTPUT ${ORBIDAN_SOURCE_DATE_FILE} CONTENT "${ORBIDAN_SOURCE_DATE_EPOCH}\n")

# A Release build keeps the source and build folders' paths out of the program.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  string(APPEND CMAKE_CXX_FLAGS
         " -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
endif()
