/*
 * Drives the image pages of the property sheet with a simulated user and checks what reaches the
 * settings store. A test puts capabilities and values into the store, opens the sheet on a page,
 * clicks, types or moves arrows, then presses OK and compares the stored keys. Settings must be in
 * the store before the sheet opens, because the pages take their state from there. The fixture's
 * constructor supplies the shared capabilities, and single tests overwrite them.
 */
#include "ui/pages/page_fixture.h"

namespace zyv {
namespace {

// The clip keys have the same name for both sides, so the attribute tells front from back. Color
// dropout and rotation put the side into the key instead and use the default attribute.
constexpr char kFrontSide[] = "Attribute.Front_Side";
constexpr char kBackSide[] = "Attribute.Back_Side";

class ImagePages : public PageFixture {
protected:
    // Runs before the body of each test, so a later Store of the same key replaces the value given
    // here. A mask such as 0xE0 combines the codes a setting may take: the dropout colors 128 and
    // 32 saved by the first test are two of its three bits.
    ImagePages() {
        SetScanner("BBH");
        Store({{"ScanDuplex.Capable", 1},
               {"ScannerColorDropout.Capable", 0xE0},
               {"JPEG.Capable", 0x80},
               {"JPEG.YUV.Capable", 0xE0},
               {"Clip.Capable", 1},
               {"DriverLevelRotate.Capable", 0x0F},
               {"Zyvscsi.Toggle.Patch.Capable", 1},
               {"Zyvscsi.Toggle.Patch.Bitonal.Resolutions", 0x20A8}});
    }
};

TEST_F(ImagePages, ColorSavesDropoutAndCustomQuality) {
    OpenSheet("Color");
    m_user.Click(51001);
    m_user.Click(51015);
    EXPECT_EQ(Enabled({51008, 51017, 51005}), Ids{51008});
    // This click makes the quality custom: it enables the list and the edit, and is saved as rank
    // 3.
    m_user.Click(51011);
    EXPECT_EQ(m_user.Entries(51017), (Texts{"4-4-4", "4-2-2", "4-1-1"}));
    EXPECT_EQ(TextsOf({51017, 51005}), (Texts{"4-2-2", "65"}));
    m_user.Choose(51017, "4-1-1");
    EXPECT_EQ(Enter(51005, "42"), "42");
    m_user.Screenshot("color_page");
    // Switching JPEG off disables its controls but does not drop their values: rank 3, 32 for
    // 4-1-1 and the quality 42 are still saved beside JPEG.Enable 0.
    m_user.Click(51004);
    EXPECT_EQ(Enabled({51008, 51017, 51005}), Ids{});
    ExpectOkStores({{"ScannerColorDropout.Front.BaseColor", 128},
                    {"ScannerColorDropout.Back.BaseColor", 32},
                    {"JPEG.Enable", 0},
                    {"JPEG.Quality.Rank", 3},
                    {"JPEG.YUV.Custom.Value", 32},
                    {"JPEG.Quality.Custom.Value", 42}});
}

TEST_F(ImagePages, AQualityOutOfRangeIsReportedAndReplaced) {
    Store({{"JPEG.Quality.Rank", 3}});
    OpenSheet("Color");
    // The first entry names std::pair so that the type of the whole list can be deduced. The last
    // number does not fit in 32 bits and has to end at the upper limit, just as 250 does.
    for (const auto& [typed, replacement] : {std::pair{"0", "1"}, {"250", "100"}, {"99999999999", "100"}}) {
        m_user.Type(51005, typed);
        m_user.Focus(kOkButton);
        EXPECT_EQ(m_user.Title(), "Invalid Input");
        EXPECT_EQ(m_user.Answer(), "JPEG custom quality value out of range.  Valid range is: 1 to 100.");
        EXPECT_EQ(m_user.Text(51005), replacement);
    }
    ExpectOkStores({{"JPEG.Quality.Custom.Value", 100}});

    // Enter presses OK while the focus is still in the edit.
    Store({{"JPEG.Quality.Custom.Value", 65}});
    OpenSheet("Color");
    m_user.Type(51005, "250");
    m_user.Press(Key::Enter);
    EXPECT_EQ(m_user.Answer(), "JPEG custom quality value out of range.  Valid range is: 1 to 100.");
    EXPECT_EQ(m_user.Result(), 0);
    // The store was set back to 65 before this opening, so the 100 can only come from the
    // corrected edit. The message does not cancel the OK: the sheet still closes with result 0.
    ExpectStored({{"JPEG.Quality.Custom.Value", 100}});
}

// The mask 0xC0 lacks the bit of the stored color 32, so no front button is checked, and the angle
// 2 is likewise missing from the mask 4. OK has to hand such values back instead of replacing them
// by one that has a button.
TEST_F(ImagePages, ValuesWithoutAButtonAreSavedUnchanged) {
    Store({{"ScannerColorDropout.Capable", 0xC0},
           {"ScannerColorDropout.Front.BaseColor", 32},
           {"JPEG.Quality.Rank", 7},
           {"JPEG.YUV.Capable", 0x80},
           {"DriverLevelRotate.Capable", 4},
           {"DriverLevelRotate.Front.Angle", 2}});
    OpenSheet("Color");
    EXPECT_EQ(Enabled({51002, 51003, 51014, 51015}), (Ids{51002, 51014}));
    EXPECT_EQ(Checked({51000, 51001, 51002, 51003}), Ids{});
    m_user.SelectPage("Rotation");
    EXPECT_EQ(Enabled({51043, 51044, 51045, 51046, 51050, 51051}), (Ids{51043, 51044}));
    // The test stores no YUV value; the 128 is 0x80, the one code its capability still offers.
    ExpectOkStores({{"ScannerColorDropout.Front.BaseColor", 32},
                    {"JPEG.Quality.Rank", 7},
                    {"JPEG.YUV.Custom.Value", 128},
                    {"DriverLevelRotate.Front.Angle", 2}});
}

TEST_F(ImagePages, JpegIsSavedOnlyWithItsCapabilityBit) {
    Store({{"JPEG.Capable", 1}});
    OpenSheet("Color");
    // In the first test this click stored 0. Here the capability lacks the bit 0x80, so the change
    // is not saved and the store still answers 128.
    m_user.Click(51004);
    ExpectOkStores({{"JPEG.Enable", 128}});
}

// The back side has clipping switched on in the store, yet its controls stay disabled without
// duplex. On the front only 51020 is enabled, as the test does not switch clipping on there.
TEST_F(ImagePages, ASimplexScannerHasNoBackSide) {
    Store({{"ScanDuplex.Capable", 0}});
    Store({{"Clip.Enable", 1}}, kBackSide);
    OpenSheet("Color");
    EXPECT_EQ(Enabled({51018, 51001, 51016, 51012, 51013}), (Ids{51018, 51001}));
    m_user.SelectPage("Picking Rectangle");
    EXPECT_EQ(Enabled({51020, 51023, 51053, 51031, 51034}), Ids{51020});
    m_user.SelectPage("Rotation");
    EXPECT_EQ(Enabled({50044, 51044, 51047, 51048}), (Ids{50044, 51044}));
}

TEST_F(ImagePages, RotationSavesEachSidesCode) {
    OpenSheet("Rotation");
    EXPECT_EQ(Checked({51043, 51048}), (Ids{51043, 51048}));
    m_user.Click(51044);
    m_user.Click(51051);
    m_user.Screenshot("rotation_page");
    // The saved numbers are bits of the capability mask: 0x0F contains both 4 and 1.
    ExpectOkStores({{"DriverLevelRotate.Front.Angle", 4}, {"DriverLevelRotate.Back.Angle", 1}});
}

TEST_F(ImagePages, ThePickingRectangleFollowsResolutionUnitAndArrows) {
    Store({{"Clip.DPISetting", 200}, {"Destination.Vertical_DPI", 300}});
    Store({{"Clip.Enable", 1}, {"Clip.Unit", 1}, {"Clip.Top", 100}, {"Clip.Width", 1700}}, kFrontSide);
    Store({{"Clip.Top", 100}}, kBackSide);
    OpenSheet("Picking Rectangle");
    // Positions count pixels at Clip.DPISetting and are scaled to the destination resolution: 100
    // * 300 / 200 = 150. The back side has no unit stored by the test and shows the same 150
    // pixels as 150 / 300 = 0.50 inches.
    EXPECT_EQ(TextsOf({51023, 51034}), (Texts{"150", "0.50"}));

    // Pixels are whole numbers, so the point is refused with a beep while the digits around it
    // stay.
    EXPECT_EQ(Enter(51029, "14.9"), "149");
    EXPECT_EQ(m_user.TakeBeeps(), 1);
    // The second click picks the unit already in use and must not convert again. The arrows now
    // move by hundredths of an inch, and 0.00 does not go below zero.
    m_user.Click(51021);
    m_user.Click(51021);
    m_user.ClickArrow(51024, true);
    m_user.ClickArrow(51026, false);
    EXPECT_EQ(TextsOf({51023, 51025, 51027, 51029}), (Texts{"0.51", "0.00", "8.50", "0.50"}));
    // Going back to pixels starts from the inches on display: 0.51 * 300 = 153, and the height of
    // 149, shown as 0.50, becomes 150. The width 8.50 gives 2550, from which the arrow takes one.
    m_user.Click(51022);
    m_user.ClickArrow(51028, false);

    m_user.Click(51031);
    m_user.Type(51040, "11.25");
    m_user.Screenshot("picking_rectangle_page");
    // The positions now count pixels at 300, so the resolution has to be saved with them; with the
    // old 200 the next opening would scale them again. On the back, 11.25 * 300 = 3375.
    ExpectOkStores({{"Clip.DPISetting", 300}});
    ExpectStored(
        {{"Clip.Unit", 1}, {"Clip.Top", 153}, {"Clip.Left", 0}, {"Clip.Width", 2549}, {"Clip.Height", 150}},
        kFrontSide);
    ExpectStored({{"Clip.Enable", 1}, {"Clip.Unit", 0}, {"Clip.Top", 150}, {"Clip.Height", 3375}}, kBackSide);
}

TEST_F(ImagePages, AnUnknownClipUnitShowsPixels) {
    for (const char* side : {kFrontSide, kBackSide})
        Store({{"Clip.Enable", 1}, {"Clip.Unit", 5}, {"Clip.Top", 53}}, side);
    OpenSheet("Picking Rectangle");
    // The back side is already shown in pixels, so this button changes its unit from 5 to 1 but
    // not the 53. The untouched front keeps its 5.
    m_user.Click(51033);
    ExpectOkStores({{"Clip.Unit", 5}, {"Clip.Top", 53}}, kFrontSide);
    ExpectStored({{"Clip.Unit", 1}, {"Clip.Top", 53}}, kBackSide);
}

TEST_F(ImagePages, TheGammaSliderGoesWithTheGammaMode) {
    Store({{"Zyvscsi.Camera.SRGB.Capable", 1},
           {"Zyvscsi.Camera.Gamma.Capable", 1},
           {"Zyvscsi.Camera.Gamma.Value", 0}});
    OpenSheet("Advanced Color");
    EXPECT_EQ(Enabled({51135, 51136, 51137, 51133}), (Ids{51135, 51137, 51133}));
    // The stored 0 lies below the range and is shown as its lower end, 1.0. Slider positions are
    // tenths, so 22 reads 2.2.
    EXPECT_EQ(TextsOf({51138, 51139, 51134}), (Texts{"1.0", "2.5", "1.0"}));
    m_user.Slide(51133, 22);
    EXPECT_EQ(m_user.Text(51134), "2.2");
    m_user.Screenshot("advanced_color_page");
    // The modes exclude each other: this one clears the gamma switch and disables the slider,
    // while the 22 set before is still saved.
    m_user.Click(51135);
    EXPECT_EQ(Enabled({51133, 51134, 51215}), Ids{});
    ExpectOkStores({{"Zyvscsi.Camera.SRGB.Enable", 1},
                    {"Zyvscsi.Camera.ICC.Enable", 0},
                    {"Zyvscsi.Camera.Gamma.Enable", 0},
                    {"Zyvscsi.Camera.Gamma.Value", 22}});
}

TEST_F(ImagePages, TogglePatchSavesItsOptions) {
    Store({{"Zyvscsi.Toggle.Independently.Capable", 1},
           {"Zyvscsi.Toggle.Patch.Alarm.Capable", 1},
           {"Zyvscsi.Dual.Window.ACD.Capable", 1},
           {"output_image_color_format", 2},
           {"edge_threshold", 128},
           {"global_threshold", 64},
           {"Zyvscsi.Toggle.Patch.Bitonal.Gamma", 0}});
    OpenSheet("Toggle Color Mode");
    // The 25 and 50 fit the thresholds 64 and 128 as percentages of a byte's range; a bitonal
    // gamma of 0 is shown as -100.
    EXPECT_EQ(TextsOf({52135, 52133, 52136, 52139, 52161}),
              (Texts{"Current mode: Grayscale", "25", "50", "-100", "200"}));
    EXPECT_EQ(m_user.Entries(52161), (Texts{"200", "300", "500", "600"}));
    EXPECT_EQ(Enabled({52126, 52211, 52222, 52161, 52141}), Ids{});
    // Comes before the choice of a resolution, because the list 52161 was still disabled in the
    // check above.
    m_user.Click(52221);
    m_user.Choose(52161, "500");
    for (const int id : {52122, 52124, 52126}) m_user.Click(id);
    m_user.Screenshot("toggle_color_mode_page");
    ExpectOkStores({{"Zyvscsi.Toggle.Patch.Enable", 1},
                    {"Zyvscsi.Toggle.Patch.BothSides", 0},
                    {"Zyvscsi.Toggle.Patch.Bitonal.Start", 0},
                    {"Zyvscsi.Toggle.Patch.Delete", 1},
                    {"Zyvscsi.Toggle.Patch.Alarm", 1},
                    {"Zyvscsi.Dual.Window.ACD.Enable", 1},
                    {"Zyvscsi.Toggle.Patch.Bitonal.DPI", 500}});
}

// The stored 240 is not among the four resolutions listed in the test above for the same mask, yet
// OK writes it back unchanged.
TEST_F(ImagePages, TogglePatchLeavesOutWhatScannerAndHostLack) {
    Store({{"Zyvan.Rapida.Present", 1},
           {"Zyvscsi.Toggle.Patch.Enable", 1},
           {"Zyvscsi.Toggle.Patch.Bitonal.DPI", 240}});
    OpenSheet("Toggle Color Mode");
    for (const int id : {52223, 52124, 52125, 52221, 52140, 52127}) EXPECT_FALSE(m_user.IsVisible(id)) << id;
    EXPECT_EQ(Enabled({52126, 52211, 52222, 52161}), (Ids{52126, 52161}));
    ExpectOkStores({{"Zyvscsi.Toggle.Patch.Delete", 0},
                    {"Zyvscsi.Toggle.Patch.BothSides", 1},
                    {"Zyvscsi.Toggle.Patch.Bitonal.DPI", 240}});
}

}  // namespace
}  // namespace zyv
