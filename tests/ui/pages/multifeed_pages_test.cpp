/*
 * Tests the multifeed page in the forms it takes for Canon, BBH and Kodak scanners; the scanner is
 * set before the sheet opens and decides which controls there are. Lengths run through all the
 * tests: the user sees inches, millimetres or pixels, while the store holds 1200 units to the
 * inch, so 0.5 inches are 600. Other tests cover what happens when the last sensor is switched off
 * and how values the page does not know are saved.
 */
#include "ui/pages/page_fixture.h"

namespace zyv {
namespace {

// The literal becomes a std::string first, since two char pointers cannot be added. Callers pass
// the key without the common prefix.
std::string Mf(const char* name) { return std::string("Zyvscsi.Multifeed.") + name; }

using MultifeedPages = PageFixture;

TEST_F(MultifeedPages, CanonZonesFollowSensorsAndUnit) {
    SetScanner("Canon");
    OpenSheet("Multifeed");
    EXPECT_EQ(Enabled({40056, 50043, 51121, 40060}), Ids{40060});
    for (const int id : {40061, 40060, 40058}) m_user.Click(id);
    EXPECT_EQ(Enabled({50043, 40054, 50041, 40055}), (Ids{50043, 40054}));
    EXPECT_EQ(Enter(50043, "0.5"), "0.5");
    m_user.Screenshot("canon_multifeed_page");
    // The 0.5 inches become 100 pixels, which means 200 to the inch; in millimetres 12.7 is cut to
    // 12.
    m_user.Click(50049);
    EXPECT_EQ(m_user.Text(50043), "100");
    m_user.Click(51120);
    EXPECT_EQ(m_user.Text(50043), "12");

    m_user.Type(40054, "50");
    m_user.Press(Key::Enter);
    EXPECT_EQ(m_user.Result(), 0);
    // The 600 is 0.5 * 1200, from the inches that were typed; recomputed from the displayed 12 mm
    // it would be about 567. The centre length was typed in millimetres: 50 / 25.4 * 1200 = 2362.
    ExpectStored({{Mf("Leftzone.Top"), 600},
                  {Mf("Centerzone.Length"), 2362},
                  {Mf("Units"), 1},
                  {Mf("Right.Sensor.Enable"), 0},
                  {Mf("Ultrasonic.Enable"), 1},
                  {Mf("Length.Enable"), 1}});
}

TEST_F(MultifeedPages, CanonTakesAnUnknownUnitForPixels) {
    SetScanner("Canon");
    // A destination resolution of 0 cannot be used for converting, so 200 takes its place: 318 *
    // 200 / 1200 = 53. The unknown unit 7 is saved as 2, and the length survives.
    Store({{Mf("Units"), 7}, {Mf("Leftzone.Top"), 318}, {"Destination.Vertical_DPI", 0}});
    OpenSheet("Multifeed");
    EXPECT_EQ(m_user.Text(50043), "53");
    ExpectOkStores({{Mf("Units"), 2}, {Mf("Leftzone.Top"), 318}});
}

TEST_F(MultifeedPages, BbhClampsItsSizeAndSavesItForEverySensor) {
    SetScanner("BBH");
    Store({{Mf("Length.Enable"), 1}, {Mf("Leftzone.Length"), 600}});
    OpenSheet("Multifeed");
    m_user.Click(51143);
    // This page corrects a value out of range silently, as the beep count below shows; the Kodak
    // page beeps.
    EXPECT_EQ(Enter(51151, "0.5"), "1.0");
    EXPECT_EQ(m_user.Text(51803), "Range: 1.0 to 25.5 inches");
    m_user.Screenshot("bbh_multifeed_page");
    m_user.Click(51150);
    // Limits are cut to whole millimetres: 25.5 * 25.4 = 647.7 gives 647, and one inch gives 25.
    EXPECT_EQ(Enter(51151, "700"), "647");
    EXPECT_EQ(m_user.Text(51803), "Range:  25 to 647 mm");
    EXPECT_EQ(m_user.TakeBeeps(), 0);

    EXPECT_EQ(Enter(51151, "50"), "50");
    // The 127 is still being edited when Enter presses OK and has to win over the 50 taken before:
    // 127 / 25.4 * 1200 = 6000. The length check stored at the start is saved as off, with its
    // zone set to 0.
    m_user.Type(51151, "127");
    m_user.Press(Key::Enter);
    EXPECT_EQ(m_user.Result(), 0);
    ExpectStored({{Mf("Action"), 1},
                  {Mf("Ultrasonic.Enable"), 1},
                  {Mf("Units"), 1},
                  {Mf("Left.Sensor.MinSize"), 6000},
                  {Mf("Right.Sensor.MinSize"), 6000},
                  {Mf("Length.Enable"), 0},
                  {Mf("Leftzone.Length"), 0}});
}

TEST_F(MultifeedPages, BbhIsOffWithoutASensor) {
    SetScanner("BBH");
    Store({{Mf("Action"), 0}});
    OpenSheet("Multifeed");
    const Ids buttons = {51141, 51142, 51143, 51144, 51145, 51146};
    // Clearing the last sensor switches the whole detection off: 51142 becomes checked and takes
    // the focus, and the action is saved as 2.
    for (const int id : {51144, 51145, 51146}) m_user.Click(id);
    EXPECT_EQ(Checked(buttons), Ids{51142});
    EXPECT_EQ(Enabled({51144, 51151, 51149, 51803}), Ids{});
    EXPECT_EQ(m_user.FocusedId(), 51142);
    ExpectOkStores({{Mf("Action"), 2}, {Mf("Ultrasonic.Enable"), 0}, {Mf("Left.Sensor.Enable"), 0}});

    OpenSheet("Multifeed");
    // Detection without a sensor is not allowed, so switching it on checks all three again,
    // although they were cleared before the last OK.
    m_user.Click(51141);
    EXPECT_EQ(Checked(buttons), (Ids{51141, 51144, 51145, 51146}));
}

class KodakMultifeedPage : public PageFixture {
protected:
    // The left and right zones hold 2.0 and 3.0 inches, so a test can tell which of them the page
    // goes by.
    KodakMultifeedPage() {
        SetScanner("Kodak", "i5200V");
        Store({{Mf("Sensor.Sensitivity.Capable"), 1},
               {"Zyvscsi.Length.Multifeed.Capable", 1},
               {Mf("Leftzone.Length"), 2400},
               {Mf("Rightzone.Length"), 3600},
               {Mf("Leftzone.Top"), 100}});
    }
};

TEST_F(KodakMultifeedPage, SavesOneIgnoreLengthAndAClampedOverlap) {
    Store({{Mf("Action"), 1}});
    OpenSheet("Multifeed");
    EXPECT_EQ(TextsOf({52231, 52191, 52180, 52194}),
              (Texts{"Stop and hold paper", "2.0", "2.5", "Range: 0.5 to 24.0 inches"}));
    EXPECT_EQ(Checked({52214, 52215, 52216, 52217, 52177}), (Ids{52215, 52217, 52177}));
    m_user.Choose(52231, "Stop and eject paper");
    for (const int id : {52176, 52179, 52189, 52218}) m_user.Click(id);
    EXPECT_EQ(Enter(52180, "30"), "24.0");
    EXPECT_EQ(m_user.TakeBeeps(), 1);
    m_user.Screenshot("kodak_multifeed_page");
    m_user.Click(52183);
    EXPECT_EQ(TextsOf({52191, 52212}), (Texts{"50", "Range:  25 to 177 mm"}));
    // The left 2.0 inches become the one ignore length: the right 3600 is overwritten, and the
    // centre length and the top go to 0. The overlap typed as 30 was clamped to 24.0, hence 24 *
    // 1200 = 28800. Showing millimetres costs no precision, as 50 mm would have been saved as
    // 2362.
    ExpectOkStores({{Mf("Action"), 5},
                    {Mf("Ultrasonic.Enable"), 1},
                    {Mf("Sensor.Sensitivity"), 3},
                    {Mf("Length.Enable"), 1},
                    {Mf("Length"), 28800},
                    {Mf("Units"), 1},
                    {Mf("Leftzone.Top"), 0},
                    {Mf("Leftzone.Length"), 2400},
                    {Mf("Centerzone.Length"), 0},
                    {Mf("Rightzone.Length"), 2400},
                    {Mf("RightMost.Zone.Length"), 2400}});
}

TEST_F(KodakMultifeedPage, IsOffWithoutADetector) {
    OpenSheet("Multifeed");
    const Ids controls = {52231, 52176, 52179, 52182, 52186, 52214, 52215, 52191};
    EXPECT_EQ(Enabled(controls), (Ids{52215, 52191}));
    // The first click switches detection on and the others clear its three detectors; with the
    // last one gone, 52230 is unchecked without a click of its own.
    for (const int id : {52230, 52186, 52187, 52188}) m_user.Click(id);
    EXPECT_EQ(Enabled(controls), Ids{});
    EXPECT_FALSE(m_user.IsChecked(52230));
    ExpectOkStores({{Mf("Action"), 2}, {Mf("Ultrasonic.Enable"), 0}, {Mf("Leftzone.Length"), 0}});

    OpenSheet("Multifeed");
    m_user.Click(52230);
    EXPECT_EQ(Checked({52185, 52186, 52187, 52188, 52189}), (Ids{52186, 52187, 52188}));
    ExpectOkStores({{Mf("Action"), 3}});
}

TEST_F(KodakMultifeedPage, EnterTakesTheTypedLengthAndKeepsAnUnlistedAction) {
    // Action 9 has no entry in the list and is saved back as it is, whereas the sensitivity 1
    // becomes 0. The typed length counts although the edit never loses the focus before OK: 4.5 *
    // 1200 = 5400.
    Store({{Mf("Action"), 9}, {Mf("Sensor.Sensitivity"), 1}});
    OpenSheet("Multifeed");
    m_user.Type(52191, "4.5");
    m_user.Press(Key::Enter);
    EXPECT_EQ(m_user.Result(), 0);
    ExpectStored({{Mf("Action"), 9}, {Mf("Sensor.Sensitivity"), 0}, {Mf("Leftzone.Length"), 5400}});
}

}  // namespace
}  // namespace zyv
