# The compiler and linker flags of the builds that are not the warnings
# (cmake/Warnings.cmake).
#
# A Release build is hardened as Debian hardens its own packages, with the
# flags of dpkg-buildflags at hardening=+all: fortified string functions,
# stack protector and stack clash protection, control-flow protection,
# read-only relocations bound at start, and a position-independent program.
# These flags come first on each command line, so that what a packager passes
# in CXXFLAGS, CPPFLAGS and LDFLAGS still applies and wins where it differs.
# Debug and sanitizer builds keep their own flags.

# CMake takes CXXFLAGS and LDFLAGS from the environment at the first configure,
# but not CPPFLAGS; it is kept the same way.
set(ORBIDAN_CPPFLAGS "$ENV{CPPFLAGS}" CACHE STRING
    "Preprocessor flags of every build; the environment's CPPFLAGS at the first configure")
separate_arguments(packager_cppflags UNIX_COMMAND "${ORBIDAN_CPPFLAGS}")
add_compile_options(${packager_cppflags})

if(CMAKE_BUILD_TYPE STREQUAL "Release")
  string(PREPEND CMAKE_CXX_FLAGS
         "-O2 -fstack-protector-strong -D_FORTIFY_SOURCE=2 -fstack-clash-protection -fcf-protection ")
  string(PREPEND CMAKE_EXE_LINKER_FLAGS "-Wl,-z,relro -Wl,-z,now ")
  # The optimisation level is the one above, or the packager's.
  set(CMAKE_CXX_FLAGS_RELEASE "-DNDEBUG")
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
endif()
