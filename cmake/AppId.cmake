# The game's application id: the names of its desktop entry, metainfo and
# icons, the window's tie to its menu entry and the sound stream's icon.
# AppStream asks for it in lower case. game/ generates AppId.h from it for the
# code.
set(ORBIDAN_APP_ID cz.orbidan.orbidan)
