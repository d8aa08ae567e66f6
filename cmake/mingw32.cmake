# Cross-compiles for 32-bit Windows: the product.
set(CMAKE_SYSTEM_PROCESSOR i686)
# SSE arithmetic rounds as the 64-bit builds do. It needs an aligned stack, which the host does not promise.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
