# Copies a plug-in's source resources into its bundle: Info.plist beside the code, the rest
# (string tables, nibs, images) under Resources/. Info.plist takes the bundle's identifier, name
# and version from the build (@PD_BUNDLE_IDENTIFIER@, @PD_BUNDLE_NAME@, @PD_VERSION@), so each has
# one source.
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(f IN LISTS files)
  if(f STREQUAL "Info.plist")
    configure_file(${SRC}/${f} ${DST}/Info.plist @ONLY)
  else()
    configure_file(${SRC}/${f} ${DST}/Resources/${f} COPYONLY)
  endif()
endforeach()
