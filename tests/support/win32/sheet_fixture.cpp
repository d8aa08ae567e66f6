/*
 * Picks one of two property models by the make in the host's settings, and has m_user's thread
 * load it, run the modal sheet on it and save, while the test goes on.
 */
#include "support/win32/sheet_fixture.h"

#include "platform/text.h"
#include "ui/dialog_requests.h"
#include "ui/models/adv_properties.h"

namespace zyv {
namespace {

constexpr char kMakeKey[] = "Zyvscsi.Scanner.Make";

template <class Properties>
int RunSheet(host::Bag bag, bool fujitsu) {
    Properties properties;
    EXPECT_EQ(properties.LoadAll(bag, fujitsu), 0);
    return RunSheetAndSave(properties, bag,
                           {.startPage = properties.m_nActivePage, .treeView = true, .helpLanguage = "ENU"});
}

}  // namespace

void SheetFixture::TearDown() {
    // The sheet works on a bag made from m_record, so its thread must be through before the base
    // class tears down.
    m_user.CloseAll();
    HostFixture::TearDown();
}

void SheetFixture::SetScanner(std::string_view make, std::string_view model) {
    m_host.SetText(kMakeKey, make);
    m_host.SetText("scan_model", model);
}

void SheetFixture::OpenSheet(std::string_view page) {
    const bool fujitsu = StartsWithNoCase(m_host.Text(kMakeKey).value_or(""), "FUJITSU");
    // Captured by value, because the sheet outlives this call.
    m_user.Open([bag = HostBag(m_record), fujitsu] {
        return fujitsu ? RunSheet<fj4990AdvProperties>(bag, true) : RunSheet<bh8000AdvProperties>(bag, false);
    });
    if (!page.empty()) m_user.SelectPage(page);
}

int SheetFixture::CloseSheet(int button) {
    m_user.Click(button);
    return m_user.Result();
}

}  // namespace zyv
