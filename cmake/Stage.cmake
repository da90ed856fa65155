# The staged local installation under build/stage/:
#   zorb3d, zorb3d-cli, Brevlo                 programs
#   norvane/ZORB3D/converter/o3dConverter      converter
#   norvane/ZORB3D/jsmin/jsmin                 minifier
#   ZORB3D/                                    the workspace (o3d/, data/, settings/)
# Modules register what they contribute; the target `stage` lays it all out, and `cmake --install`
# (and the .deb package) puts the same pieces into the system folder layout:
#   stage .                  -> bin/
#   stage norvane/ZORB3D/... -> <libdir>/norvane/ZORB3D/...   (the system folder)
#   stage ZORB3D/...         -> share/zorb3d/ZORB3D/...      (the workspace template)
set(ZORB3D_STAGE_DIR "${CMAKE_BINARY_DIR}/stage" CACHE PATH "Staged local installation")
set_property(GLOBAL PROPERTY ZORB3D_STAGE_COMMANDS "")
set_property(GLOBAL PROPERTY ZORB3D_STAGE_DEPENDS "")

set(ZORB3D_TEMPLATE_DESTINATION "${CMAKE_INSTALL_DATADIR}/zorb3d/ZORB3D")

# The installed place of a staged path: the one table of the two layouts.
function(zorb3d_install_destination staged out)
  if(staged STREQUAL ".")
    set(${out} "${CMAKE_INSTALL_BINDIR}" PARENT_SCOPE)
  elseif(staged MATCHES "^norvane/")
    set(${out} "${ZORB3D_INSTALLED_SYSTEM_DIR}/${staged}" PARENT_SCOPE)
  elseif(staged MATCHES "^ZORB3D/(.*)$")
    set(${out} "${ZORB3D_TEMPLATE_DESTINATION}/${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(staged STREQUAL "ZORB3D")
    set(${out} "${ZORB3D_TEMPLATE_DESTINATION}" PARENT_SCOPE)
  else()
    message(FATAL_ERROR "No installed place for the staged folder ${staged}")
  endif()
endfunction()

# zorb3d_stage_program(<target> <folder relative to the stage>)
function(zorb3d_stage_program target folder)
  zorb3d_install_destination("${folder}" destination)
  install(TARGETS ${target} RUNTIME DESTINATION "${destination}")
  set_property(GLOBAL APPEND PROPERTY ZORB3D_STAGE_COMMANDS
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ZORB3D_STAGE_DIR}/${folder}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE:${target}>" "${ZORB3D_STAGE_DIR}/${folder}/")
  set_property(GLOBAL APPEND PROPERTY ZORB3D_STAGE_DEPENDS ${target})
endfunction()

# zorb3d_stage_directory(<source folder> <folder relative to the stage>): copies the folder's content.
function(zorb3d_stage_directory source folder)
  zorb3d_install_destination("${folder}" destination)
  install(DIRECTORY "${source}/" DESTINATION "${destination}")
  set_property(GLOBAL APPEND PROPERTY ZORB3D_STAGE_COMMANDS
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ZORB3D_STAGE_DIR}/${folder}"
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${source}" "${ZORB3D_STAGE_DIR}/${folder}")
endfunction()

# zorb3d_stage_file(<source file> <path relative to the stage>)
function(zorb3d_stage_file source dest)
  get_filename_component(folder "${dest}" DIRECTORY)
  get_filename_component(name "${dest}" NAME)
  zorb3d_install_destination("${folder}" destination)
  install(FILES "${source}" DESTINATION "${destination}" RENAME "${name}")
  set_property(GLOBAL APPEND PROPERTY ZORB3D_STAGE_COMMANDS
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ZORB3D_STAGE_DIR}/${folder}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${ZORB3D_STAGE_DIR}/${dest}")
endfunction()

function(zorb3d_finish_stage)
  get_property(commands GLOBAL PROPERTY ZORB3D_STAGE_COMMANDS)
  get_property(depends GLOBAL PROPERTY ZORB3D_STAGE_DEPENDS)
  set(ws "${ZORB3D_STAGE_DIR}/ZORB3D")
  add_custom_target(stage ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory
      "${ZORB3D_STAGE_DIR}/norvane/ZORB3D/converter" "${ZORB3D_STAGE_DIR}/norvane/ZORB3D/jsmin"
      "${ws}/o3d/assets" "${ws}/o3d/shaders" "${ws}/o3d/o3djs"
      "${ws}/data/cbsl" "${ws}/data/backup" "${ws}/settings" "${ZORB3D_STAGE_DIR}/data/cbsl"
    ${commands}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/data/settings/zgsf -DDEST=${ws}/settings/zgsf
      -P ${CMAKE_SOURCE_DIR}/cmake/CopyIfMissing.cmake
    COMMENT "Staging the local installation in ${ZORB3D_STAGE_DIR}"
    VERBATIM)
  if(depends)
    add_dependencies(stage ${depends})
  endif()

  # The template's empty folders, first settings file and layout marker.
  foreach(folder o3d/assets data/cbsl data/backup)
    install(DIRECTORY DESTINATION "${ZORB3D_TEMPLATE_DESTINATION}/${folder}")
  endforeach()
  install(FILES "${CMAKE_SOURCE_DIR}/data/settings/zgsf" DESTINATION "${ZORB3D_TEMPLATE_DESTINATION}/settings")
  file(WRITE "${CMAKE_BINARY_DIR}/installed-marker/acs" "")
  install(FILES "${CMAKE_BINARY_DIR}/installed-marker/acs" DESTINATION "${ZORB3D_TEMPLATE_DESTINATION}/settings")
endfunction()
