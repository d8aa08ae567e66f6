// Dialogs with one control of each kind, for testing the window layer and the filtered edits.
#pragma once

#define IDD_TEST_DIALOG 20000
#define IDD_TEST_PAGE 20001
#define IDD_TEST_OTHER_PAGE 20002
#define IDR_TEST_MENU 20003

#define IDC_TEST_EDIT 60001
#define IDC_TEST_CHECK 60002
#define IDC_TEST_RADIO_A 60005
#define IDC_TEST_RADIO_B 60003
#define IDC_TEST_RADIO_C 60004
#define IDC_TEST_OTHER_RADIO 60006
#define IDC_TEST_LIST 60007
#define IDC_TEST_BUDDY 60008
#define IDC_TEST_SPIN 60009
#define IDC_TEST_SLIDER 60010
#define IDC_TEST_BUTTON 60011
#define IDM_TEST_COMMAND 60012
