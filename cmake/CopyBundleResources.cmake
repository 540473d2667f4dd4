# Copies a plug-in's source resources into its bundle: Info.plist beside the code, the rest
# (string tables, nibs, images) under Resources/.
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(f IN LISTS files)
  if(f STREQUAL "Info.plist")
    configure_file(${SRC}/${f} ${DST}/Info.plist COPYONLY)
  else()
    configure_file(${SRC}/${f} ${DST}/Resources/${f} COPYONLY)
  endif()
endforeach()
