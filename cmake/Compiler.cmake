# The language, warnings and output folders of every build.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
if(NOT WIN32)
  # As on Windows, a library that is loaded by its bare name is found beside the program, whoever asks.
  add_link_options(LINKER:--disable-new-dtags)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With paths taken relative to the tree, all checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

if(WIN32)
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
  # Each DLL has its own copy of the runtime, which it must not export.
  add_link_options(LINKER:--exclude-libs,ALL)
endif()

set(ZYV_SANITIZE "" CACHE STRING "The sanitizers to build with")
option(ZYV_FUZZ "Build the libFuzzer programs, with clang")
if(ZYV_SANITIZE)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-O1> -g1 -fsanitize=${ZYV_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${ZYV_SANITIZE})
else()
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-O2>)
endif()

# For our own code. g++ 12 warns wrongly about overlap in std::string's operator+.
add_library(warnings INTERFACE)
target_compile_options(warnings INTERFACE
  $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Werror -Wno-missing-field-initializers>
  $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-restrict>)

find_package(Threads REQUIRED)
