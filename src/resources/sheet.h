// The two frames of a property sheet.
#pragma once

#include "resources/layout.h"

#define IDD_TREE_SHEET 30000
#define IDD_TAB_SHEET 30001

#define IDC_SHEET_SELECTOR 30010
#define IDC_SHEET_CAPTION 30011
#define IDC_SHEET_PAGE_AREA 30012

#define SHEET_CAPTION_POINTS 10
