# Installs the build into a staging root as a package build does and checks
# what lands there: the file list, the desktop entry, the MIME database and
# the programs themselves.
# cmake -DBUILD_DIR=... -DSTAGE=... -DEXPECTED=... [-DDESKTOP_FILE_VALIDATE=...]
#       [-DUPDATE_MIME_DATABASE=...] -P staging_install.cmake

file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT installed)
file(STRINGS ${EXPECTED} expected)
list(SORT expected)
if(NOT installed STREQUAL expected)
  set(extra ${installed})
  list(REMOVE_ITEM extra ${expected})
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  message(SEND_ERROR "installed files differ from ${EXPECTED}\n"
                     "  not expected: ${extra}\n  missing: ${missing}")
endif()

foreach(program rastrion rastrion-convert)
  set(path ${STAGE}/usr/bin/${program})
  execute_process(COMMAND test -f ${path} -a -x ${path} RESULT_VARIABLE not_executable)
  if(not_executable)
    message(SEND_ERROR "${path} is not executable")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                        ${STAGE}/usr/bin/rastrion-convert --version
                RESULT_VARIABLE result OUTPUT_VARIABLE version ERROR_VARIABLE version)
if(NOT result EQUAL 0 OR NOT version MATCHES "[0-9]+\\.[0-9]+")
  message(SEND_ERROR "the installed rastrion-convert --version: ${result} ${version}")
endif()

if(DESKTOP_FILE_VALIDATE)
  file(GLOB desktop_files ${STAGE}/usr/share/applications/*.desktop)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop_files}
                  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT result EQUAL 0 OR NOT log STREQUAL "")
    message(SEND_ERROR "desktop-file-validate: ${log}")
  endif()
endif()
if(UPDATE_MIME_DATABASE)
  # What a package's trigger runs; it refuses a malformed types file.
  execute_process(COMMAND ${UPDATE_MIME_DATABASE} ${STAGE}/usr/share/mime
                  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT result EQUAL 0 OR NOT EXISTS ${STAGE}/usr/share/mime/mime.cache)
    message(SEND_ERROR "update-mime-database: ${log}")
  endif()
  file(STRINGS ${STAGE}/usr/share/mime/globs2 globs REGEX "rastrion")
  foreach(glob "60:text/x-rastrion-set:\\*\\.sam" "50:text/x-rastrion-heh:\\*\\.heh"
               "50:text/x-rastrion-heb:\\*\\.heb")
    if(NOT globs MATCHES "${glob}")
      message(SEND_ERROR "globs2 lacks ${glob}: ${globs}")
    endif()
  endforeach()
endif()
