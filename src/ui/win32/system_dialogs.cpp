// TODO: show the about dialog and the sheet.
#include "ui/dialog_requests.h"

namespace zyv {

DialogResult Dialogs::RunAbout(ZyvScsiAboutInfo&, void*) { return DialogResult::NoWindowSystem; }

DialogResult Dialogs::RunSheet(ZyvScsiAdvProperties&, const SheetRequest&) {
    return DialogResult::NoWindowSystem;
}

}  // namespace zyv
