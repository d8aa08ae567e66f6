// What all dialog templates have in common. Every .rc file in this folder is compiled, after <windows.h>
// and <commctrl.h>; each group of dialogs has its own, with its control ids in a header of the same name.
#pragma once

#define DIALOG_FACE "MS Sans Serif"
#define DIALOG_POINTS 8

// A page's controls may reach its edges: the sheet provides the margins.
#define PAGE_WIDTH 240
#define PAGE_HEIGHT 219

#define IDC_STATIC (-1)

// An up-down control that sits inside the edit before it, and writes its position there.
#define BUDDY_SPIN_STYLE UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS

// Template headers, to be followed by BEGIN, the controls and END.
// clang-format off
#define PAGE_TEMPLATE(id, caption) \
    id DIALOGEX 0, 0, PAGE_WIDTH, PAGE_HEIGHT \
    STYLE DS_SETFONT | DS_CONTROL | WS_CHILD \
    CAPTION caption \
    FONT DIALOG_POINTS, DIALOG_FACE

#define DIALOG_TEMPLATE(id, caption, width, height) \
    id DIALOGEX 0, 0, width, height \
    STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU \
    CAPTION caption \
    FONT DIALOG_POINTS, DIALOG_FACE
// clang-format on
