# Header-only libraries of the rig. Each gets an include folder that holds nothing else, because the
# cross compilers must never see the system's own headers.
function(add_header_library name folder header)
  find_path(${name}_ROOT ${folder}/${header} PATHS /usr/include /usr/local/include
            NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(include ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include})
  file(CREATE_LINK ${${name}_ROOT}/${folder} ${include}/${folder} SYMBOLIC)
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${include})
endfunction()

add_header_library(stb stb stb_image.h)  # #include <stb/stb_image.h>
add_header_library(cli11 CLI CLI.hpp)    # #include <CLI/CLI.hpp>
