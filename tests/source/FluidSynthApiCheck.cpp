// FluidSynth's own declarations, then the game's: a function the game
// declares otherwise than FluidSynth does fails to compile.
#include <fluidsynth.h>

#include "FluidSynthApi.h"
