// For tests of the Advanced Properties sheet and its pages: put capabilities and settings into m_host.ui,
// open the sheet, act through m_user, close it, and look at m_host.ui again.
#pragma once

#include <string_view>

#include "support/host_fixture.h"
#include "support/win32/window_driver.h"

namespace zyv {

class SheetFixture : public HostFixture {
protected:
    void TearDown() override;

    // The make and the model decide the family: "Fujitsu", "Canon", "BBH", "Kodak", or "Kodak" "i5200V".
    void SetScanner(std::string_view make, std::string_view model = "Model");
    // Loads the models and shows the tree sheet, as the image-cleanup source does; then goes to `page`.
    void OpenSheet(std::string_view page = {});
    // Presses OK or Cancel, and answers what the host would be told.
    int CloseSheet(int button = kOkButton);

    WindowDriver m_user;
};

}  // namespace zyv
