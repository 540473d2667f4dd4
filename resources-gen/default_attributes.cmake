# Brevand's "default attributes.plist", written by a program that links Brevand's own code so
# that the file and the reader always agree on the identifiers and the data form.
if(DEFINED Brevand_BUNDLE_DIR AND TARGET Brevand_bundle)
  add_executable(pd_gen_default_attributes ${CMAKE_CURRENT_LIST_DIR}/default_attributes.cpp)
  target_link_libraries(pd_gen_default_attributes PRIVATE Brevand_code)

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/brevand_default_attributes.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:pd_gen_default_attributes> ${Brevand_BUNDLE_DIR}/Contents/Resources
            ${stamp}
    DEPENDS pd_gen_default_attributes
    COMMENT "Writing Brevand's default attributes"
    VERBATIM)
  add_custom_target(Brevand_default_attributes DEPENDS ${stamp})
  add_dependencies(Brevand_bundle Brevand_default_attributes)
endif()
