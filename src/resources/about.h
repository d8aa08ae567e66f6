// The about dialog and the about page.
#pragma once

#define IDD_ABOUT_DIALOG 101
#define IDD_ABOUT_PAGE 1003

#define IDC_ABOUT_TEXT 1036
