// The icon and the bitmaps.
#pragma once

#define IDI_INSERT_ARROW 113

// A page with its printed text turned clockwise by so many degrees.
#define IDB_ORIENTATION_0 126
#define IDB_ORIENTATION_90 127
#define IDB_ORIENTATION_180 128
#define IDB_ORIENTATION_270 129
