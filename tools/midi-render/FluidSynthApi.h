// The part of FluidSynth's C API (libfluidsynth.so.3, FluidSynth 2) that the
// renderer calls, declared here and linked against the runtime library, which
// the game needs anyway: Debian 13's libfluidsynth-dev depends on the
// fluidsynth program, whose package enables a synthesizer service for every
// user.
#pragma once

extern "C" {
struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;
struct _fluid_file_renderer_t;
using fluid_settings_t = _fluid_hashtable_t;
using fluid_synth_t = _fluid_synth_t;
using fluid_player_t = _fluid_player_t;
using fluid_file_renderer_t = _fluid_file_renderer_t;

enum { FLUID_OK = 0, FLUID_FAILED = -1 };
enum fluid_player_status { FLUID_PLAYER_READY, FLUID_PLAYER_PLAYING, FLUID_PLAYER_STOPPING, FLUID_PLAYER_DONE };

fluid_settings_t* new_fluid_settings(void);
void delete_fluid_settings(fluid_settings_t* settings);
int fluid_settings_setnum(fluid_settings_t* settings, const char* name, double value);
int fluid_settings_setint(fluid_settings_t* settings, const char* name, int value);
int fluid_settings_setstr(fluid_settings_t* settings, const char* name, const char* value);

fluid_synth_t* new_fluid_synth(fluid_settings_t* settings);
void delete_fluid_synth(fluid_synth_t* synth);
int fluid_synth_sfload(fluid_synth_t* synth, const char* filename, int reset_presets);

fluid_player_t* new_fluid_player(fluid_synth_t* synth);
void delete_fluid_player(fluid_player_t* player);
int fluid_player_add(fluid_player_t* player, const char* midifile);
int fluid_player_play(fluid_player_t* player);
int fluid_player_stop(fluid_player_t* player);
int fluid_player_join(fluid_player_t* player);
int fluid_player_get_status(fluid_player_t* player);

fluid_file_renderer_t* new_fluid_file_renderer(fluid_synth_t* synth);
void delete_fluid_file_renderer(fluid_file_renderer_t* renderer);
int fluid_file_renderer_process_block(fluid_file_renderer_t* renderer);
}
