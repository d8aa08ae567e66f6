# Collects the sources below the given folders, without those that are for the other system. Code that
# needs Windows lives in a folder named win32 or in one of the window folders; its twin in posix.
function(collect_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "(^|/)posix/")
  else()
    list(FILTER sources EXCLUDE REGEX "(^|/)(win32|window|pages|dialogs|controls)/")
  endif()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
