# The game's nine sound files, read by bare name from the program's folder:
# the wave effects, then the MIDI tracks. The build places them beside the
# program, the install puts them in the data folder, the tests write short
# stand-ins under the same names, and the code names them through the header
# that game/ generates from this list.
set(ORBIDAN_SOUND_FILES
  bomb.wav bomb2.wav poison.wav gas.wav victory.wav
  symphony.mid t2.mid mash.mid lambada.mid
)

# The main window's media player names the main track with a capital, as its
# start-up error shows; names match without regard to letter case, so this is
# symphony.mid.
set(ORBIDAN_MAIN_TRACK_SETTING Symphony.mid)
