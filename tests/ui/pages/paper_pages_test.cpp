/*
 * Tests the pages Others, Continuous Sheet, Document Setup and General from the stored settings
 * through the user's input to what OK saves. Much of it concerns numbers: which limits apply, how
 * a value out of range is corrected, and how the shown unit relates to the stored one. Two fixture
 * classes store the capabilities of their page in the constructor, and a test adds its own values
 * before it opens the sheet. Some tests open the sheet twice, the second time on what the first OK
 * has saved.
 */
#include "ui/pages/page_fixture.h"

namespace zyv {
namespace {

using testing::StartsWith;

// Others, Document Setup and General all save their choice under this one key, each with codes of
// its own: Tri-Fold is 3 and Best stacking is 5.
constexpr char kSpeed[] = "Zyvscsi.Scanner.Speed.Selection";
// A std::string, so that the tests can append the rest of the key with a plain +.
const std::string kRagged = "Zyvscsi.DocSetup.RaggedEdgeIgnore.";

using PaperPages = PageFixture;

TEST_F(PaperPages, OthersSavesWhatTheScannerHas) {
    SetScanner("Canon");
    Store({{"ZyvscsiMultipleSpeeds.Capable", 1},
           {"ZyvscsiStapleDetection.Capable", 1},
           {"Zyvscsi.Verify.Count.Capable", 1},
           {"Zyvscsi.Page.Count.Enable", 1},
           {"Zyvscsi.Page.Count.Value", 40000}});
    OpenSheet("Others");
    EXPECT_EQ(Enabled({51113, 51102, 51115, 51122, 51114, 51108}), (Ids{51102, 51108}));
    // The count lies above 32767, so this fails if the edit or its arrows treat it as a signed
    // 16-bit number.
    EXPECT_EQ(m_user.Text(51108), "40000");
    m_user.SetChecked(51110, true);
    // Unchecking disables the count and its arrows; the click on 51110 below has to bring them
    // back before the arrow can be used.
    m_user.SetChecked(51110, false);
    EXPECT_EQ(Enabled({51114, 51108, 51109}), Ids{});
    for (const int id : {51110, 51106, 51102}) m_user.Click(id);
    m_user.ClickArrow(51109, true);
    m_user.Screenshot("others_page");
    ExpectOkStores({{kSpeed, 1},
                    {"Zyvscsi.Staple.Detection.Enable", 1},
                    {"Zyvscsi.Verify.Count.Enable", 1},
                    {"Zyvscsi.Page.Count.Value", 40001}});

    Store({{kSpeed, 4}});
    OpenSheet("Others");
    m_user.Type(51108, "70000");
    ExpectOkStores({{kSpeed, 4}});
    // Only the upper bound is checked: 70000 does not fit in 16 bits, and the test leaves open
    // which smaller value replaces it.
    EXPECT_LE(m_host.ui.Dword("Zyvscsi.Page.Count.Value"), 65535u);
}

TEST_F(PaperPages, TheContinuousSheetStaysWithinItsRange) {
    SetScanner("Fujitsu");
    Store({{"Zyvscsi.Document.Max.Length.Capable", 1},
           {"Zyvscsi.Document.Max.Length", 300},
           {"Zyvscsi.Document.Current.Length", 12}});
    OpenSheet("Continuous Sheet");
    // The stored 12 is below the minimum and is raised to 40. The second number is the same length
    // in centimetres: 40 * 2.54 = 101.60.
    EXPECT_EQ(TextsOf({52121, 52154, 52155, 52157, 52156}),
              (Texts{"Enter length within range: 40 to 300 inches.", "40", "300", "40", "101.60"}));
    m_user.Slide(52153, 125);
    EXPECT_EQ(TextsOf({52157, 52156}), (Texts{"125", "317.50"}));
    m_user.Screenshot("continuous_sheet_page");
    ExpectOkStores({{"Zyvscsi.Document.Current.Length", 125}});
}

class DocumentSetupPage : public PageFixture {
protected:
    // The ragged edge size is stored in tenths of an inch: 7 is shown as 0.7, and the limits 1 and
    // 50 as 0.1 and 5.0.
    DocumentSetupPage() {
        SetScanner("BBH");
        Store({{"Zyvscsi.DocSetup.HighSkewScanMode.Capable", 1},
               {"Zyvscsi.DocSetup.NegativeInputImage.Capable", 1},
               {"Zyvscsi.Dark.Background.Crop.Capable", 1},
               {kRagged + "Capable", 1},
               {kRagged + "Enable", 1},
               {kRagged + "Size", 7},
               {kRagged + "Size.Min", 1},
               {kRagged + "Size.Max", 50}});
    }
};

TEST_F(DocumentSetupPage, SavesWhatWasChanged) {
    Store({{"Zyvscsi.DocSetup.NegativeInputImage.Enable", 3}, {"Zyvscsi.Dark.Background.Crop.Value", 9}});
    OpenSheet("Document Setup");
    EXPECT_EQ(TextsOf({51085, 51126, 51212, 52170}),
              (Texts{"Normal", "0.7", "Range: 0.1 to 5.0 inches", "5"}));
    m_user.Choose(51085, "Tri-Fold");
    for (const int id : {51123, 51124, 52171}) m_user.Click(id);
    m_user.Slide(52168, 3);
    // Too large for 32 bits, the number must still end at the upper limit and not wrap around to a
    // small one.
    EXPECT_EQ(Enter(51126, "99999999999"), "5.0");
    m_user.Screenshot("document_setup_page");
    m_user.Type(51126, "2.3");
    m_user.Press(Key::Enter);
    EXPECT_EQ(m_user.Result(), 0);
    // The crop value holds the slider position 3 in its low bits, with 0x80 set beside it. The
    // size was typed as 2.3 and confirmed by Enter without leaving the edit, so 23 is saved.
    ExpectStored({{kSpeed, 3},
                  {"Zyvscsi.DocSetup.HighSkewScanMode.Enable", 1},
                  {"Zyvscsi.DocSetup.NegativeInputImage.Enable", 4},
                  {"Zyvscsi.Dark.Background.Crop.Value", 0x83},
                  {kRagged + "Size", 23}});
}

TEST_F(DocumentSetupPage, MillimetresChangeTheSizeOnlyWhenTyped) {
    Store({{kSpeed, 6}});
    OpenSheet("Document Setup");
    m_user.Click(51128);
    // The edit already shows 17, as 0.7 inches are 17.78 mm, cut. Typing the same text must not
    // count as a change: 17 mm converted back would be 6.69 tenths, and cutting that would turn
    // the 7 into 6.
    EXPECT_EQ(Enter(51126, "17"), "17");
    ExpectOkStores({{kRagged + "Size", 7}, {kRagged + "Units", 1}, {kSpeed, 6}});

    // The unit was saved as 1, so this opening starts in millimetres. Now the text does change: 50
    // / 25.4 * 10 = 19.68, saved as 19.
    OpenSheet("Document Setup");
    EXPECT_EQ(Enter(51126, "50"), "50");
    ExpectOkStores({{kRagged + "Size", 19}});
}

TEST_F(DocumentSetupPage, AnUnknownUnitIsReportedAndKeepsTheSize) {
    Store({{kRagged + "Units", 2}});
    OpenSheet("Document Setup");
    EXPECT_EQ(m_user.Text(51126), "");
    EXPECT_EQ(Enter(51126, "3"), "");
    ExpectOkStores({{kRagged + "Size", 7}});
    // The failed assertion is recorded as its source text, including the negation and the quotes.
    // The two messages differ in the case of one letter, so they cannot share a constant.
    const char kUnknown[] = "!\"DPI not supported\"";
    // Opening: the size cannot be shown, then the unit is refused. Leaving the edit: the text cannot be
    // read, nor the size shown.
    EXPECT_EQ(TakeAssertions(), (Texts{kUnknown, "!\"DPI Not supported\"", kUnknown, kUnknown}));
}

TEST_F(DocumentSetupPage, AVeryLongDocumentIsQuestionedOnce) {
    OpenSheet("Document Setup");
    m_user.Click(51201);
    // The first OK only brings up the question, and Cancel leaves the sheet open. The OK inside
    // ExpectOkStores then closes it without asking again, with the option still set.
    m_user.Click(kOkButton);
    EXPECT_EQ(m_user.Title(), "Very Long Document Type Selected");
    EXPECT_THAT(m_user.Answer(kCancelButton), StartsWith("Very Long Document scanning has limitations"));
    ExpectOkStores({{"Zyvscsi.DocSetup.VeryLongDoc.Enable", 1}});

    OpenSheet("Document Setup");
    // Leaving the page asks as well, and a new sheet asks anew because the option was loaded as
    // set. After Cancel the page stays; the second attempt goes through.
    m_user.SelectPage("Color");
    m_user.Answer(kCancelButton);
    EXPECT_EQ(m_user.ActivePage(), "Document Setup");
    m_user.SelectPage("Color");
    EXPECT_EQ(m_user.ActivePage(), "Color");
}

class FeederPage : public PageFixture {
protected:
    // The three maxima appear as texts beside the edits and limit what can be entered there. Sleep
    // mode itself is not made available here, so a test that needs its edit has to store that
    // capability.
    FeederPage() {
        SetScanner("Kodak", "i5600V");
        Store({{"ZyvscsiMultipleSpeeds.Capable", 1},
               {"Zyvscsi.ADF.Elevator.Maximum.Capable", 500},
               {"Zyvscsi.ADF.Timeout.Capable", 120},
               {"Zyvscsi.Sleep.Mode.Timeout.Maximum.Capable", 240}});
    }
};

TEST_F(FeederPage, CountsOutOfRangeBeepAndAreClamped) {
    Store({{"Zyvscsi.Sleep.Mode.Capable", 1}, {"Zyvscsi.Error.Recovery.Capable", 1}});
    OpenSheet("General");
    EXPECT_EQ(TextsOf({52202, 52203, 52208}), (Texts{"Maximum: 500", "Maximum: 120", "Maximum: 240"}));
    // A value below the minimum and an empty edit are both replaced, with one beep each; the 30 is
    // in range and adds none.
    EXPECT_EQ(Enter(52200, "10"), "25");
    EXPECT_EQ(Enter(52204, ""), "0");
    EXPECT_EQ(Enter(52209, "30"), "30");
    EXPECT_EQ(m_user.TakeBeeps(), 2);
    m_user.Choose(52206, "Best stacking");
    m_user.Click(52228);
    m_user.Screenshot("general_page");
    ExpectOkStores({{"Zyvscsi.ADF.Elevator.Height", 25},
                    {"Zyvscsi.ADF.Timeout", 0},
                    {"Zyvscsi.Sleep.Mode.Timeout", 30},
                    {kSpeed, 5},
                    {"Zyvscsi.Recover.OOP.At.Scanner.Enable", 1}});
}

TEST_F(FeederPage, DisabledBoxesAreStillSavedClamped) {
    // With a maximum of 0 the elevator height is saved as 0, not as the 25 that is otherwise the
    // least. The sleep timeout is raised from 0 to 5 although its edit is disabled.
    Store({{"Zyvscsi.ADF.Elevator.Maximum.Capable", 0}, {"Zyvscsi.Sleep.Mode.Timeout", 0}, {kSpeed, 3}});
    OpenSheet("General");
    EXPECT_EQ(Enabled({52200, 52197, 52204, 52209, 52208, 52228, 52206}), (Ids{52204, 52206}));
    ExpectOkStores({{"Zyvscsi.ADF.Elevator.Height", 0}, {"Zyvscsi.Sleep.Mode.Timeout", 5}, {kSpeed, 3}});
}

}  // namespace
}  // namespace zyv
