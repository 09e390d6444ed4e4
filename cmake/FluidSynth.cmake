# FluidSynth, the music's synthesizer: its runtime library (Debian's
# libfluidsynth3) and the declarations of the part of its C API that the game
# and its tools call, sound/fluidsynth/FluidSynthApi.h, which says why they are
# the game's own. Included wherever sound/ is built.
if(NOT TARGET orbidan_fluidsynth)
  find_library(ORBIDAN_FLUIDSYNTH_LIBRARY NAMES libfluidsynth.so.3)
  if(NOT ORBIDAN_FLUIDSYNTH_LIBRARY)
    message(FATAL_ERROR "FluidSynth's runtime library libfluidsynth.so.3 is missing: install libfluidsynth3")
  endif()
  add_library(orbidan_fluidsynth INTERFACE)
  target_include_directories(orbidan_fluidsynth INTERFACE ${CMAKE_CURRENT_LIST_DIR}/../sound/fluidsynth)
  target_link_libraries(orbidan_fluidsynth INTERFACE ${ORBIDAN_FLUIDSYNTH_LIBRARY})
endif()
