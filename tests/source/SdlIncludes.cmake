# Fails when a C++ file outside the folders that call SDL themselves includes
# an SDL header: everything else reaches the sound through sound/'s headers,
# which carry no SDL. The compiler cannot tell, since SDL's headers lie on the
# system's include path.
#   cmake -DSOURCE_DIR=<source folder> -P SdlIncludes.cmake
include(${CMAKE_CURRENT_LIST_DIR}/SourceFiles.cmake)

# The folders whose code calls SDL itself, and why.
set(sdl_folders
  sound/          # the sound, on SDL2_mixer
  tests/sound/    # the sound's tests look into the mixer
  tests/badfiles/ # so do the bad-file tests
  tests/ui/       # a shot is heard in the mixer
  bench/probe/    # the shot latency, seen in the mixer's post-mix stage
  bench/baseline/ # the bare stack, on SDL2_mixer without the game's sound
  fuzz/           # the fuzz targets, on the sound built alone
)

orbidan_cpp_files(files)
set(offenders)
foreach(file IN LISTS files)
  orbidan_in_folders("${file}" "${sdl_folders}" allowed)
  if(NOT allowed)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL2/)?SDL[^>\"]*[>\"]")
    foreach(line IN LISTS includes)
      list(APPEND offenders "${file}: ${line}")
    endforeach()
  endif()
endforeach()

list(LENGTH files count)
list(JOIN sdl_folders ", " folders)
if(offenders)
  list(JOIN offenders "\n  " lines)
  message(FATAL_ERROR "SDL included outside ${folders}:\n  ${lines}")
endif()
message(STATUS "${count} files: SDL only in ${folders}")
