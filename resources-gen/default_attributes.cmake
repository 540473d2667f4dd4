# Each plug-in's "default attributes.plist", written by one writer that is linked with the
# plug-in's own code and tool table, so that the file and the reader always agree on the
# identifiers and the data form.

# pd_add_default_attributes(<Plugin> <tools source>): builds pd_gen_<plugin>_default_attributes
# from the writer and <tools source> (which lists the plug-in's tool identifiers) and runs it into
# <Plugin>'s bundle Resources. Skipped when the plug-in is not in this tree.
function(pd_add_default_attributes plugin tools_source)
  if(NOT DEFINED ${plugin}_BUNDLE_DIR OR NOT TARGET ${plugin}_bundle)
    return()
  endif()
  string(TOLOWER ${plugin} lower)
  set(generator pd_gen_${lower}_default_attributes)
  add_executable(${generator} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/default_attributes.cpp
                              ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${tools_source})
  target_include_directories(${generator} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  target_link_libraries(${generator} PRIVATE ${plugin}_code)

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${lower}_default_attributes.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:${generator}> ${${plugin}_BUNDLE_DIR}/Contents/Resources ${stamp}
    DEPENDS ${generator}
    COMMENT "Writing ${plugin}'s default attributes"
    VERBATIM)
  add_custom_target(${plugin}_default_attributes DEPENDS ${stamp})
  add_dependencies(${plugin}_bundle ${plugin}_default_attributes)
endfunction()

pd_add_default_attributes(Brevand default_attributes_brevand.cpp)
pd_add_default_attributes(Ostrana default_attributes_ostrana.cpp)
