# Cross-compiles for 64-bit Windows, where the tests of the Windows code run at full speed.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
