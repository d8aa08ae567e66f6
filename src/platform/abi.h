// Calling conventions at the module's borders. They only differ on 32-bit Windows.
#pragma once

#ifdef _WIN32
#define ZYV_STDCALL __stdcall
#define ZYV_CDECL __cdecl
#else
#define ZYV_STDCALL
#define ZYV_CDECL
#endif
