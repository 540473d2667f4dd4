# Brevand's cursor images, drawn into its bundle's Resources.
if(DEFINED Brevand_BUNDLE_DIR AND TARGET Brevand_bundle)
  add_executable(pd_gen_brevand_cursors
    ${CMAKE_CURRENT_LIST_DIR}/brevand_cursors.cpp ${CMAKE_CURRENT_LIST_DIR}/pdf_art.cpp)
  target_link_libraries(pd_gen_brevand_cursors PRIVATE PkgConfig::CAIRO)

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/brevand_cursors.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:pd_gen_brevand_cursors> ${Brevand_BUNDLE_DIR}/Contents/Resources ${stamp}
    DEPENDS pd_gen_brevand_cursors
    COMMENT "Drawing Brevand's cursor images"
    VERBATIM)
  add_custom_target(Brevand_cursor_images DEPENDS ${stamp})
  add_dependencies(Brevand_bundle Brevand_cursor_images)
endif()
