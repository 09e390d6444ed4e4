# Every translation holds every text of game/ and ui/, each translated: lupdate,
# run on copies of the files, changes nothing and finds nothing unfinished.
# Usage: cmake -DSOURCE_DIR=... -DLUPDATE=... -DSCRATCH=... -P TranslationsComplete.cmake
file(GLOB translations ${SOURCE_DIR}/translations/*.ts)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(copies)
foreach(ts IN LISTS translations)
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${SCRATCH})
  list(APPEND copies ${SCRATCH}/${name})
endforeach()
execute_process(
  COMMAND ${LUPDATE} -silent -no-obsolete -locations none -source-language cs
          ${SOURCE_DIR}/game ${SOURCE_DIR}/ui -ts ${copies}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed")
endif()
set(faults 0)
foreach(ts IN LISTS translations)
  get_filename_component(name ${ts} NAME)
  file(READ ${ts} before)
  file(READ ${SCRATCH}/${name} after)
  if(NOT before STREQUAL after)
    message(SEND_ERROR "${name}: the game's texts changed since it was written; run the target orbidan_update_translations and translate")
    math(EXPR faults "${faults} + 1")
  endif()
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"" unfinished "${after}")
  foreach(message IN LISTS unfinished)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" text "${message}")
    message(SEND_ERROR "${name}: \"${text}\" is not translated")
  endforeach()
endforeach()
