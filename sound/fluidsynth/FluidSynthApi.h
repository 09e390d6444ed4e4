// The part of FluidSynth's C API (FluidSynth 2, libfluidsynth.so.3) that the
// game and its tools call, declared here as FluidSynth's own headers declare
// it, and linked against the runtime library: Debian 13's libfluidsynth-dev
// depends on the fluidsynth program, whose package enables, for every user, a
// synthesizer service that listens on the network. Source.FluidSynthApi checks
// these declarations against FluidSynth's headers where they are installed.
#pragma once

#include <cstddef>

extern "C" {
struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;
struct _fluid_file_renderer_t;
typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;
typedef struct _fluid_file_renderer_t fluid_file_renderer_t;

#ifndef _FLUIDSYNTH_H
enum { FLUID_OK = 0, FLUID_FAILED = -1 };
enum fluid_player_status { FLUID_PLAYER_READY, FLUID_PLAYER_PLAYING, FLUID_PLAYER_STOPPING, FLUID_PLAYER_DONE };
#endif

fluid_settings_t* new_fluid_settings(void);
void delete_fluid_settings(fluid_settings_t* settings);
int fluid_settings_setnum(fluid_settings_t* settings, const char* name, double val);
int fluid_settings_setint(fluid_settings_t* settings, const char* name, int val);
int fluid_settings_setstr(fluid_settings_t* settings, const char* name, const char* str);

fluid_synth_t* new_fluid_synth(fluid_settings_t* settings);
void delete_fluid_synth(fluid_synth_t* synth);
int fluid_synth_sfload(fluid_synth_t* synth, const char* filename, int reset_presets);
int fluid_synth_all_sounds_off(fluid_synth_t* synth, int chan);
int fluid_synth_get_active_voice_count(fluid_synth_t* synth);
int fluid_synth_write_s16(fluid_synth_t* synth, int len, void* lout, int loff, int lincr, void* rout, int roff,
                          int rincr);

fluid_player_t* new_fluid_player(fluid_synth_t* synth);
void delete_fluid_player(fluid_player_t* player);
int fluid_player_add(fluid_player_t* player, const char* midifile);
int fluid_player_add_mem(fluid_player_t* player, const void* buffer, std::size_t len);
int fluid_player_play(fluid_player_t* player);
int fluid_player_stop(fluid_player_t* player);
int fluid_player_join(fluid_player_t* player);
int fluid_player_get_status(fluid_player_t* player);
int fluid_player_get_current_tick(fluid_player_t* player);

fluid_file_renderer_t* new_fluid_file_renderer(fluid_synth_t* synth);
void delete_fluid_file_renderer(fluid_file_renderer_t* dev);
int fluid_file_renderer_process_block(fluid_file_renderer_t* dev);
}
