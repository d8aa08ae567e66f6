/*
 * Runs the module's dialogs modally: each entry point builds its dialog from the arguments, casts
 * the opaque parent pointer to a window handle and lets Run turn the outcome into a DialogResult.
 */
#include "ui/dialog_requests.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/tab_dlg.h"

namespace zyv {
namespace {

// Any outcome other than Ok counts as cancelled.
DialogResult Run(window::Dialog& dialog) {
    return dialog.DoModal() == window::Dialog::Result::Ok ? DialogResult::Ok : DialogResult::Cancelled;
}

}  // namespace

DialogResult Dialogs::RunAbout(ZyvScsiAboutInfo& about, void* parentWindow) {
    CAboutDialog dialog(about, static_cast<window::Handle>(parentWindow));
    return Run(dialog);
}

DialogResult Dialogs::RunSheet(ZyvScsiAdvProperties& properties, const SheetRequest& request) {
    TabDlg sheet(properties, static_cast<window::Handle>(request.parentWindow), request.startPage);
    if (request.treeView) sheet.SetTreeViewMode();
    if (request.helpLanguage) sheet.SetHelpLanguage(*request.helpLanguage);
    return Run(sheet);
}

}  // namespace zyv
