# The staged local installation under build/stage/:
#   zorb3d, zorb3d-cli, Brevlo                 programs
#   norvane/ZORB3D/converter/o3dConverter      converter
#   norvane/ZORB3D/jsmin/jsmin                 minifier
#   ZORB3D/                                    the workspace (o3d/, data/, settings/)
# Modules register what they contribute; the target `stage` lays it all out.
set(ZORB3D_STAGE_DIR "${CMAKE_BINARY_DIR}/stage" CACHE PATH "Staged local installation")
set_property(GLOBAL PROPERTY ZORB3D_STAGE_COMMANDS "")
set_property(GLOBAL PROPERTY ZORB3D_STAGE_DEPENDS "")

# zorb3d_stage_program(<target> <folder relative to the stage>)
function(zorb3d_stage_program target folder)
  set_property(GLOBAL APPEND PROPERTY ZORB3D_STAGE_COMMANDS
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ZORB3D_STAGE_DIR}/${folder}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<TARGET_FILE:${target}>" "${ZORB3D_STAGE_DIR}/${folder}/")
  set_property(GLOBAL APPEND PROPERTY ZORB3D_STAGE_DEPENDS ${target})
endfunction()

# zorb3d_stage_directory(<source folder> <folder relative to the stage>): copies the folder's content.
function(zorb3d_stage_directory source folder)
  set_property(GLOBAL APPEND PROPERTY ZORB3D_STAGE_COMMANDS
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ZORB3D_STAGE_DIR}/${folder}"
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${source}" "${ZORB3D_STAGE_DIR}/${folder}")
endfunction()

# zorb3d_stage_file(<source file> <path relative to the stage>)
function(zorb3d_stage_file source dest)
  get_filename_component(folder "${dest}" DIRECTORY)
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
endfunction()
