// From the keyboard to the paper: the dialogs, the store, the drivers and the simulated scanner together.
#include "support/driver_fixture.h"
#include "support/win32/window_driver.h"

namespace zyv {
namespace {

constexpr std::uint32_t kAdvancedProperties = 5;

// One make's way through its windows: the page to select, then the ids of the endorser's switch,
// the button that opens the text dialog, the text field and that dialog's own OK.
struct Route {
    const char* name;
    const char* model;
    const char* page;
    int switchOn, openDialog, text, ok;
};

constexpr Route kRoutes[] = {
    {"Fujitsu", "FUJITSU fi-5650C", "Endorser", 1002, 1033, 1022, 1047},
    {"Canon", "Canon DR-X10C ZEF", "Endorser", 1002, 1033, 1022, 1047},
    {"Bbh", "BBH 9", "Imprinter", 51154, 51157, 51160, kOkButton},
    {"Kodak", "Kodak i5200V", "Imprinter", 51154, 51157, 51240, kOkButton},
};

class TypedText : public DriverFixture, public testing::WithParamInterface<Route> {
protected:
    // The windows are closed before the base fixture takes down what it set up, since the sheet
    // was opened on its session.
    void TearDown() override {
        m_user.CloseAll();
        DriverFixture::TearDown();
    }

    WindowDriver m_user;
};

TEST_P(TypedText, IsPrintedInTheNextScan) {
    const Route& route = GetParam();
    m_clock.SetNow({2024, 3, 7, 67, 4, 14, 5, 9});
    Attach(route.model).Load(1);
    ASSERT_EQ(Open(SourceKind::Cleanup), 0);

    m_user.Open([this] { return m_session.ShowDialog(kAdvancedProperties); });
    m_user.SelectPage(route.page);
    m_user.Click(route.switchOn);
    m_user.Click(route.openDialog);
    m_user.Type(route.text, "Paid &YYYY");
    // Two windows are open by now, so two OKs are needed. For Bbh and Kodak both have the id
    // kOkButton, and the first click is for the text dialog.
    m_user.Click(route.ok);
    m_user.Click(kOkButton);
    ASSERT_EQ(m_user.Result(), 0);

    EXPECT_EQ(ScanBatch().status, -37);
    // One sheet was loaded, so exactly one imprint is expected, with &YYYY turned into the year of
    // the clock set above.
    EXPECT_THAT(TheScanner().Imprints(),
                testing::ElementsAre(testing::Field(&sim::Imprint::text, "Paid 2024")));
}

INSTANTIATE_TEST_SUITE_P(EachMake, TypedText, testing::ValuesIn(kRoutes),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zyv
