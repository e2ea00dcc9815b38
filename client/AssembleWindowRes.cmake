# cmake -DLAYOUT_DIR=... -DDST=... -P AssembleWindowRes.cmake
# Data\scp\Window.res: the key header, then every layout source in the order of its
# path under layouts/ (a folder's source, then those of its window families:
# pets.res, pets/mount.res). Windows are found by id, so the order is not read.
# Layout sources are UTF-8; the script is written in GBK, and a source that is not
# UTF-8 (or holds a character GBK lacks) stops the build.
file(GLOB_RECURSE layouts RELATIVE "${LAYOUT_DIR}" "${LAYOUT_DIR}/*.res")
list(SORT layouts)
set(text "resscript \"wxqm\"\n")
foreach(name IN LISTS layouts)
  set(layout "${LAYOUT_DIR}/${name}")
  execute_process(COMMAND iconv -f UTF-8 -t GBK "${layout}" OUTPUT_QUIET RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${layout}: not UTF-8 text that GBK can hold: ${err}")
  endif()
  file(READ "${layout}" body)
  string(APPEND text "\n# ---- layouts/${name}\n${body}")
  if(NOT body MATCHES "\n$")
    string(APPEND text "\n")
  endif()
endforeach()
get_filename_component(dir "${DST}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(WRITE "${DST}.utf8" "${text}")
execute_process(COMMAND iconv -f UTF-8 -t GBK "${DST}.utf8" OUTPUT_FILE "${DST}.part" RESULT_VARIABLE rc)
file(REMOVE "${DST}.utf8")
if(NOT rc EQUAL 0)
  file(REMOVE "${DST}.part")
  message(FATAL_ERROR "Window.res could not be written in GBK")
endif()
file(RENAME "${DST}.part" "${DST}")
