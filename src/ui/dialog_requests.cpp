#include "ui/dialog_requests.h"

#include <algorithm>
#include <tuple>

#include "platform/os/replaceable.h"
#include "platform/status.h"
#include "ui/models/adv_properties.h"

namespace zyv {
namespace {

os::Replaceable<Dialogs> g_dialogs;

}  // namespace

Dialogs& TheDialogs() { return g_dialogs.Get(); }

void ReplaceDialogs(Dialogs* dialogs) { g_dialogs.Replace(dialogs); }

int ShowAboutDialog(host::Bag bag, void* parentWindow) {
    ZyvScsiAboutInfo about;
    if (bag) std::ignore = about.Load(bag);
    const DialogResult result = TheDialogs().RunAbout(about, parentWindow);
    return result == DialogResult::NoWindowSystem ? status::kNotSupported : status::kOk;
}

int RunSheetAndSave(ZyvScsiAdvProperties& properties, host::Bag bag, const SheetRequest& request) {
    switch (TheDialogs().RunSheet(properties, request)) {
        case DialogResult::Ok: return bag ? std::min(properties.SaveAll(bag), status::kOk) : status::kOk;
        case DialogResult::NoWindowSystem: return status::kNotSupported;
        default: return status::kCancelled;
    }
}

}  // namespace zyv
