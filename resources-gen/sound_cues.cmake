# The six sound cues, generated into the Resources of every plug-in bundle.
add_executable(pd_gen_sound_cues ${CMAKE_CURRENT_LIST_DIR}/sound_cues.cpp)
target_link_libraries(pd_gen_sound_cues PRIVATE PkgConfig::SNDFILE)

# pd_add_sound_cues(<Name>...): gives each named bundle its cues. A name whose <Name>_BUNDLE_DIR
# is unset (a plug-in not built in this tree) is skipped.
function(pd_add_sound_cues)
  set(cues "Drop Sound.aiff" "Error Sound.aiff" "Insert Obj Sound.aiff" "No Obj Sound.aiff"
      "Pick Sound.aiff" "Switch Sound.aiff")
  foreach(name IN LISTS ARGN)
    if(NOT DEFINED ${name}_BUNDLE_DIR OR NOT TARGET ${name}_bundle)
      continue()
    endif()
    set(folder ${${name}_BUNDLE_DIR}/Contents/Resources)
    set(outputs)
    foreach(cue IN LISTS cues)
      list(APPEND outputs "${folder}/${cue}")
    endforeach()
    add_custom_command(OUTPUT ${outputs}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              $<TARGET_FILE:pd_gen_sound_cues> ${folder}
      DEPENDS pd_gen_sound_cues
      COMMENT "Generating the sound cues of ${name}.bundle"
      VERBATIM)
    add_custom_target(${name}_sound_cues DEPENDS ${outputs})
    add_dependencies(${name}_bundle ${name}_sound_cues)
  endforeach()
endfunction()

# Deferred to the end of the top-level directory, so that bundles declared after this folder
# (the test probes) are known by then.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR}
  CALL pd_add_sound_cues Brevand Ostrana OrvaneHub ProbeA ProbeB)
