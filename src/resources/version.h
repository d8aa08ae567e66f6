// The module's version, as the resource compiler can read it.
#pragma once

#define ZYV_VERSION_MAJOR 3
#define ZYV_VERSION_MINOR 30
#define ZYV_VERSION_PATCH 32
#define ZYV_VERSION_TEXT "V3.30.32"
#define ZYV_FILE_DESCRIPTION "Zyvan SCSI Scanner Driver"

// U.S. English in code page 1252, as numbers and as the name of the string table.
#define ZYV_VERSION_LANGUAGE 0x0409
#define ZYV_VERSION_CODE_PAGE 0x04E4
#define ZYV_VERSION_STRING_TABLE "040904e4"
