// How the sources and the drivers ask for the module's windows.
#pragma once

#include <optional>
#include <string>

#include "platform/host/bag.h"

namespace zyv {

class ZyvScsiAboutInfo;
class ZyvScsiAdvProperties;

enum class DialogResult { Ok, Cancelled, NoWindowSystem };

struct SheetRequest {
    void* parentWindow = nullptr;
    int startPage = 0;      // as stored: it may lie outside the pages that the sheet shows
    bool treeView = false;  // a tree with page captions and no images, instead of tabs
    std::optional<std::string> helpLanguage;
};

// The system's windows, and the base of any replacement. Both run modally.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual DialogResult RunAbout(ZyvScsiAboutInfo& about, void* parentWindow);
    // On Ok the pages have written their values, and the sheet its active page, into `properties`.
    virtual DialogResult RunSheet(ZyvScsiAdvProperties& properties, const SheetRequest& request);
};

Dialogs& TheDialogs();
// Null puts the system's windows back. The caller keeps the replacement alive.
void ReplaceDialogs(Dialogs* dialogs);

// These take the host's bag, which may be null, and answer the status for the host.

// Loads the about record and shows it.
[[nodiscard]] int ShowAboutDialog(host::Bag bag, void* parentWindow);
// Runs the sheet over models that the caller has loaded, and saves them after OK.
[[nodiscard]] int RunSheetAndSave(ZyvScsiAdvProperties& properties, host::Bag bag,
                                  const SheetRequest& request);

}  // namespace zyv
