# Brevand's tool icons, drawn into its bundle's Resources.
if(DEFINED Brevand_BUNDLE_DIR AND TARGET Brevand_bundle)
  add_executable(pd_gen_brevand_icons
    ${CMAKE_CURRENT_LIST_DIR}/brevand_icons.cpp ${CMAKE_CURRENT_LIST_DIR}/pdf_art.cpp)
  target_link_libraries(pd_gen_brevand_icons PRIVATE PkgConfig::CAIRO)

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/brevand_icons.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:pd_gen_brevand_icons> ${Brevand_BUNDLE_DIR}/Contents/Resources ${stamp}
    DEPENDS pd_gen_brevand_icons
    COMMENT "Drawing Brevand's tool icons"
    VERBATIM)
  add_custom_target(Brevand_tool_icons DEPENDS ${stamp})
  add_dependencies(Brevand_bundle Brevand_tool_icons)
endif()
