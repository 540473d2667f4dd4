# Builds a plug-in bundle the way the host expects to find it:
#   bundles/<Name>.bundle/Contents/{Info.plist, Linux/<Name>.so, Resources/...}
# Every plug-in links its own copy of the foundation with hidden symbols, so that its statics
# (the host handle, the bundle cache, the kept cursors) are its own. The foundation is compiled
# once, as pd_foundation; only foundation/bundle_identifier.cpp, which holds the plug-in's
# PD_BUNDLE_IDENTIFIER, is compiled with each plug-in.
#
# The loadable module exports only the names its version script lists (its entry functions).
file(GLOB_RECURSE pd_foundation_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/foundation/*.cpp)
set(pd_bundle_identifier_source ${PROJECT_SOURCE_DIR}/foundation/bundle_identifier.cpp)
list(REMOVE_ITEM pd_foundation_sources ${pd_bundle_identifier_source})
add_library(pd_foundation OBJECT ${pd_foundation_sources})
set_target_properties(pd_foundation PROPERTIES
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_include_directories(pd_foundation PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(pd_foundation PUBLIC pdhost)

# pd_add_plugin(NAME <Name> IDENTIFIER <bundle id> SOURCE_DIR <dir> EXPORTS <version script>
#               [RESOURCES_DIR <dir>])
#   <Name>_objects  the plug-in's own compiled code (with its bundle identifier)
#   <Name>_code     that code and the foundation as a static library, for the plug-in's unit tests
#   <Name>          the loadable module inside the bundle
#   <Name>_bundle   builds the module and lays out the bundle's resources
#   ${<Name>_BUNDLE_DIR} is set in the caller's scope for build-time resource generators, which
#   attach their outputs with add_dependencies(<Name>_bundle <their target>).
function(pd_add_plugin)
  cmake_parse_arguments(P "" "NAME;IDENTIFIER;SOURCE_DIR;RESOURCES_DIR;EXPORTS" "" ${ARGN})
  if(NOT P_EXPORTS)
    message(FATAL_ERROR "pd_add_plugin(${P_NAME}): EXPORTS names no version script")
  endif()
  set(bundle ${PD_BUNDLES_DIR}/${P_NAME}.bundle)

  file(GLOB_RECURSE plugin_sources CONFIGURE_DEPENDS ${P_SOURCE_DIR}/*.cpp)

  add_library(${P_NAME}_objects OBJECT ${plugin_sources} ${pd_bundle_identifier_source})
  target_compile_definitions(${P_NAME}_objects PUBLIC PD_BUNDLE_IDENTIFIER="${P_IDENTIFIER}")
  set_target_properties(${P_NAME}_objects PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${P_NAME}_objects PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${P_NAME}_objects PUBLIC pdhost)

  set(objects $<TARGET_OBJECTS:${P_NAME}_objects> $<TARGET_OBJECTS:pd_foundation>)
  add_library(${P_NAME}_code STATIC ${objects})
  target_link_libraries(${P_NAME}_code PUBLIC ${P_NAME}_objects pdhost)

  add_library(${P_NAME} MODULE ${objects})
  set_target_properties(${P_NAME} PROPERTIES PREFIX "" SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${bundle}/Contents/Linux LINK_DEPENDS ${P_EXPORTS})
  target_link_libraries(${P_NAME} PRIVATE pdhost)
  target_link_options(${P_NAME} PRIVATE -Wl,--no-undefined -Wl,--version-script=${P_EXPORTS})

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${P_NAME}_resources.stamp)
  if(P_RESOURCES_DIR)
    file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS ${P_RESOURCES_DIR}/*)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DSRC=${P_RESOURCES_DIR} -DDST=${bundle}/Contents
              -DPD_BUNDLE_IDENTIFIER=${P_IDENTIFIER} -DPD_BUNDLE_NAME=${P_NAME}
              -DPD_VERSION=${PROJECT_VERSION}
              -P ${PROJECT_SOURCE_DIR}/cmake/CopyBundleResources.cmake
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${resource_files} ${PROJECT_SOURCE_DIR}/cmake/CopyBundleResources.cmake
      COMMENT "Laying out ${P_NAME}.bundle resources")
  else()
    add_custom_command(OUTPUT ${stamp} COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
  endif()
  add_custom_target(${P_NAME}_bundle ALL DEPENDS ${P_NAME} ${stamp})

  set(${P_NAME}_BUNDLE_DIR ${bundle} PARENT_SCOPE)
  set_property(GLOBAL APPEND PROPERTY PD_BUNDLE_TARGETS ${P_NAME}_bundle)
endfunction()
