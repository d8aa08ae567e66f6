// The sheet as a whole, for a fully equipped scanner of each family.
#include <set>

#include "ui/pages/page_fixture.h"

namespace zyv {
namespace {

using testing::ElementsAre;

// What a test expects of one page: its caption in the sheet and the file its help button opens.
struct Page {
    std::string caption;
    std::string helpFile;
};

// The topic is separate because it is not always the caption: Toggle Color Mode has the topic
// Toggle, and the Kodak pages put Kodak_ before theirs.
Page Panel(const char* caption, const std::string& topic) {
    return {caption, "Advanced_Properties_Dialog_Box_-_" + topic + "_Panel.htm"};
}

// The caption goes into the file name unchanged, so this suits only captions without blanks.
Page CanonPanel(const std::string& caption) {
    return {caption, "Canon_Adv_Prop_Dlg_Box_" + caption + "_Panel.htm"};
}

// These pages must stay above the lists that copy them, because objects of one source file are
// initialised in the order of their definition.
const Page kColor = Panel("Color", "Color");
const Page kClip = Panel("Picking Rectangle", "Picking_Rectangle");
const Page kRotation = Panel("Rotation", "Rotation");
const Page kContinuous = Panel("Continuous Sheet", "Continuous_Sheet");
const Page kToggle = Panel("Toggle Color Mode", "Toggle");
const Page kAbout = Panel("About", "About");

const std::vector<Page> kBbhPages = {kColor,
                                     kClip,
                                     kRotation,
                                     kContinuous,
                                     kToggle,
                                     Panel("Document Setup", "Document_Setup"),
                                     Panel("Imprinter", "Imprinter"),
                                     Panel("Advanced Color", "Advanced_Color"),
                                     Panel("Multifeed", "Multifeed"),
                                     kAbout};
// Imprinter and Multifeed have the same captions as in the BBH list but other help files, so a
// comparison of captions alone would not tell the two sets apart.
const std::vector<Page> kKodakVPages = {kColor,
                                        kClip,
                                        kRotation,
                                        kToggle,
                                        Panel("Imprinter", "Kodak_Imprinter"),
                                        Panel("Multifeed", "Kodak_Multifeed"),
                                        Panel("General", "Kodak_General"),
                                        kAbout};

struct Family {
    const char* make;
    const char* model;
    std::vector<Page> pages;
};

// GoogleTest finds this function by the type of its argument and names the family in failure
// messages, instead of dumping the bytes of the struct.
void PrintTo(const Family& family, std::ostream* out) { *out << family.make << ' ' << family.model; }

// The pages are listed in the order of the sheet, and the tests compare that order too. For Kodak
// the model decides: the V models have pages of their own, while another model gets those of BBH.
const Family kFamilies[] = {
    {"Fujitsu", "Model", {Panel("Endorser", "Endorser"), kColor, kClip, kRotation, kContinuous, kAbout}},
    {"Canon",
     "Model",
     {CanonPanel("Endorser"), kColor, kClip, kRotation, CanonPanel("Others"), kContinuous,
      CanonPanel("Multifeed"), kAbout}},
    {"BBH", "Model", kBbhPages},
    {"Kodak", "Model", kBbhPages},
    {"Kodak", "i5200V", kKodakVPages},
    {"Kodak", "i5600V", kKodakVPages},
};

// Runs each test once per family, with the scanner already chosen when the test body starts.
class SheetOfFamily : public PageFixture, public testing::WithParamInterface<Family> {
protected:
    SheetOfFamily() { SetScanner(GetParam().make, GetParam().model); }

    // Stores the capabilities that bring up the optional pages, so it has to run before the sheet
    // is opened. The maximum of 500 for the elevator is also the upper limit that the test of bad
    // typing expects.
    void Equip() {
        for (const char* capability :
             {"ScanDuplex.Capable", "Clip.Capable", "EA.Endorse.capable", "EA.Annotate.sw.capable",
              "ZyvscsiMultipleSpeeds.Capable", "Zyvscsi.Verify.Count.Capable",
              "Zyvscsi.Document.Max.Length.Capable", "Zyvscsi.Toggle.Patch.Capable",
              "Zyvscsi.Dark.Background.Crop.Capable", "Zyvscsi.Sleep.Mode.Capable"}) {
            m_host.ui.Set(capability, 1);
        }
        Store({{"ScannerColorDropout.Capable", 0xE0},
               {"JPEG.Capable", 0x80},
               {"JPEG.YUV.Capable", 0xC0},
               {"DriverLevelRotate.Capable", 0x0F},
               {"Zyvscsi.Document.Max.Length", 200},
               {"Zyvscsi.ADF.Elevator.Maximum.Capable", 500}});
    }

    // Leaves the sheet by its default button, for which the result is 0; a cancelled sheet gives
    // -52. Callers compare the stored entries afterwards.
    void VisitEveryPageAndSave() {
        OpenSheet();
        for (const std::string& caption : m_user.Pages()) m_user.SelectPage(caption);
        EXPECT_EQ(CloseSheet(), 0);
    }
};

TEST_P(SheetOfFamily, ShowsExactlyItsPagesEachWithItsHelp) {
    Equip();
    OpenSheet();
    Texts captions;
    for (const Page& page : GetParam().pages) captions.push_back(page.caption);
    // A mismatch ends the test here, before the loop tries to select a page that does not exist.
    ASSERT_EQ(m_user.Pages(), captions);

    for (const Page& page : GetParam().pages) {
        m_user.SelectPage(page.caption);
        m_user.Click(kHelpButton);
        // Exactly one help page may have been opened since the last call. The backslash in front
        // makes the whole file name count, not just its ending.
        EXPECT_THAT(m_user.TakeHelpPages(), ElementsAre(testing::EndsWith("\\" + page.helpFile)));
    }
    // Taken after every page and its help have been opened: cancelling must then leave the entries
    // exactly as they are.
    const auto before = m_host.ui.Entries();
    EXPECT_EQ(CloseSheet(kCancelButton), -52);
    EXPECT_TRUE(m_host.ui.Entries() == before);
}

TEST_P(SheetOfFamily, LeavesOutThePagesOfMissingCapabilities) {
    // Equip() is not called here, so these pages must be gone. The others, such as Endorser and
    // Multifeed, stay even without their capabilities.
    const std::set<std::string> optional = {"Continuous Sheet", "Toggle Color Mode", "Imprinter", "General"};
    Texts captions;
    for (const Page& page : GetParam().pages) {
        if (!optional.contains(page.caption)) captions.push_back(page.caption);
    }
    OpenSheet();
    EXPECT_EQ(m_user.Pages(), captions);
}

// The first save may round or normalise what was stored, so the comparison is between the first
// and the second save, not with the initial values. A difference would mean that values drift each
// time the user opens the sheet and presses OK.
TEST_P(SheetOfFamily, ASecondVisitChangesNothing) {
    // The clip values are stored with a resolution of 200, so the round with 300 covers a
    // destination that differs from it.
    for (const std::uint32_t dpi : {200, 300}) {
        Equip();
        // Lengths that no unit shows exactly.
        Store({{"Destination.Vertical_DPI", dpi},
               {"Clip.DPISetting", 200},
               {"Zyvscsi.Multifeed.Units", 1},
               {"Zyvscsi.Multifeed.Action", 1},
               {"Zyvscsi.Multifeed.Leftzone.Length", 2411},
               {"Zyvscsi.Multifeed.Left.Sensor.MinSize", 2411},
               {"Zyvscsi.DocSetup.RaggedEdgeIgnore.Units", 1},
               {"Zyvscsi.DocSetup.RaggedEdgeIgnore.Size", 7}});
        // The two sides get different units, so one visit covers both. As pixels at 200 dpi, 53 is
        // 0.265 inch, which two decimals cannot show.
        Store({{"Clip.Unit", 1}, {"Clip.Top", 53}, {"Clip.Width", 1699}}, "Attribute.Front_Side");
        Store({{"Clip.Unit", 0}, {"Clip.Top", 58}, {"Clip.Width", 1699}}, "Attribute.Back_Side");

        VisitEveryPageAndSave();
        const auto first = m_host.ui.Entries();
        VisitEveryPageAndSave();
        EXPECT_TRUE(m_host.ui.Entries() == first) << dpi << " dpi";
    }
}

// Every edit of every page, as the resources have them.
const std::vector<int> kEdits = {51005, 51023, 51025, 51027, 51029, 51034, 51036, 51038,
                                 51040, 51108, 51126, 52170, 51151, 50043, 50086, 50041,
                                 50046, 40054, 40055, 52180, 52191, 52200, 52204, 52209};
// The buttons that change the unit of a page. Clicking one makes the page convert whatever text an
// edit holds at that moment.
const std::vector<int> kUnits = {51021, 51022, 51032, 51033, 51121, 51120, 50049,
                                 51149, 51150, 52182, 52183, 51127, 51128};
// The long number fits in 64 bits only without a sign, and the 300 digits fit in no integer type.
// The bytes above 127 are negative where char is signed, which matters to code that classifies
// characters.
const std::vector<std::string> kBadTexts = {
    "", "abc", "-5", "1e9", "12345678901234567890", std::string(300, '9'), "\xE9\xFC\xA0", "   "};

// Not on the shown page, or not for the user to change.
bool IsUsable(WindowDriver& user, int id) {
    // The driver throws for a control that the shown page lacks. Taking that as unusable lets one
    // list of controls serve all pages and families.
    try {
        return user.IsEnabled(id) && user.IsVisible(id);
    } catch (const std::exception&) {
        return false;
    }
}

// The keys whose number has its top bit set: no range of the pages reaches there.
std::vector<std::string> NegativeValues(const std::vector<rig::host::Entry>& entries) {
    std::vector<std::string> keys;
    for (const rig::host::Entry& entry : entries) {
        // Shifting by 31 leaves only the top bit. A -5 stored as a number would be 0xFFFFFFFB and
        // so be reported; entries of other kinds are skipped.
        if (entry.value.kind == rig::host::Value::Kind::Dword && entry.value.number >> 31)
            keys.push_back(entry.key);
    }
    return keys;
}

// Types each bad text into each usable edit, leaves the edit by Tab or by a change of unit, and
// answers the messages that follow. Cancel must restore nothing because nothing was stored; after
// OK the stored numbers must lie in their ranges.
TEST_P(SheetOfFamily, BadTypingInEveryEditIsRefusedOrClampedAndCancelStoresNothing) {
    // Cancel comes first: as it stores nothing, the round with OK starts from the same entries.
    for (const int button : {kCancelButton, kOkButton}) {
        Equip();
        // Every edit that the user could type into.
        Store({{"JPEG.Enable", 0x80},
               {"JPEG.Quality.Rank", 3},
               {"Zyvscsi.Page.Count.Enable", 1},
               {"Zyvscsi.Multifeed.Action", 1},
               {"Zyvscsi.Multifeed.Ultrasonic.Enable", 1},
               {"Zyvscsi.Multifeed.Length.Enable", 1},
               {"Zyvscsi.Multifeed.Left.Sensor.Enable", 1},
               {"Zyvscsi.Multifeed.Center.Sensor.Enable", 1},
               {"Zyvscsi.Multifeed.Right.Sensor.Enable", 1},
               {"Zyvscsi.Length.Multifeed.Capable", 1},
               {"Zyvscsi.DocSetup.RaggedEdgeIgnore.Capable", 1},
               {"Zyvscsi.DocSetup.RaggedEdgeIgnore.Enable", 1},
               {"Zyvscsi.Dark.Background.Crop.Value", 1},
               {"Zyvscsi.ADF.Timeout.Capable", 1},
               {"Zyvscsi.Sleep.Mode.Timeout.Maximum.Capable", 60}});
        for (const char* side : {"Attribute.Front_Side", "Attribute.Back_Side"})
            Store({{"Clip.Enable", 1}}, side);
        // Taken after all the stores above and before the sheet opens, so that any difference
        // comes from the sheet.
        const auto before = m_host.ui.Entries();
        OpenSheet();
        for (const std::string& caption : m_user.Pages()) {
            m_user.SelectPage(caption);
            // Collected anew for each page, because only the unit buttons of the shown page can be
            // clicked. The list is empty on pages without units.
            std::vector<int> units;
            std::ranges::copy_if(kUnits, std::back_inserter(units),
                                 [this](int id) { return IsUsable(m_user, id); });
            std::size_t turn = 0;
            for (const int id : kEdits) {
                // Asked again before each edit, since the typing and clicking so far may have
                // disabled it.
                if (!IsUsable(m_user, id)) continue;
                for (const std::string& text : kBadTexts) {
                    m_user.Type(id, text);
                    // Every other text is left by a change of unit.
                    if (!m_user.IsMessageBox()) {
                        if (!units.empty() && turn % 2 == 0) {
                            // Even turns walk through the units: with two buttons, turns 0, 2 and
                            // 4 click the first, the second and the first again. Odd turns press
                            // Tab.
                            m_user.Click(units[turn / 2 % units.size()]);
                        } else {
                            m_user.Press(Key::Tab);
                        }
                    }
                    // Counts a text even if a message kept the edit from being left, so the
                    // alternation goes on. The messages must be answered before the next text is
                    // typed.
                    ++turn;
                    while (m_user.IsMessageBox()) m_user.Answer();
                }
            }
        }
        m_user.Click(button);
        // OK may be refused with a message while a bad text is still in an edit. The limit of
        // three rounds keeps a message that returns each time from hanging the test, and IsOpen()
        // comes first because the sheet may be gone already.
        for (int round = 0; round < 3 && m_user.IsOpen() && m_user.IsMessageBox(); ++round) m_user.Answer();
        // A sheet that refused OK is cancelled, so Result() is asked only after the sheet has been
        // closed. This is also why the status is checked for the cancel button alone.
        if (m_user.IsOpen()) m_user.Click(kCancelButton);
        const int status = m_user.Result();
        if (button == kCancelButton) {
            EXPECT_EQ(status, -52);
            EXPECT_TRUE(m_host.ui.Entries() == before);
        }
        EXPECT_THAT(NegativeValues(m_host.ui.Entries()), testing::IsEmpty());
        // The limits of 500 and 60 repeat the maxima stored before the sheet was opened and must
        // change together with them.
        const struct {
            const char* key;
            std::uint32_t minimum, maximum;
        } ranges[] = {{"JPEG.Quality.Custom.Value", 1, 100},
                      {"Zyvscsi.Page.Count.Value", 0, 65535},
                      {"Zyvscsi.ADF.Elevator.Height", 0, 500},
                      {"Zyvscsi.ADF.Timeout", 0, 1},
                      {"Zyvscsi.Sleep.Mode.Timeout", 0, 60}};
        for (const auto& [key, minimum, maximum] : ranges) {
            // A key that was never stored counts as its minimum and passes. The numbers are
            // unsigned, so a negative result would show up as far above the maximum.
            const std::uint32_t value = m_host.ui.Dword(key).value_or(minimum);
            EXPECT_THAT(value, testing::AllOf(testing::Ge(minimum), testing::Le(maximum))) << key;
        }
    }
}

// Each page must open and save with such values. The only assertions allowed are those that
// mention the DPI; having none at all passes as well.
TEST_P(SheetOfFamily, AbsurdStoredValuesOpenEveryPageAndOkSaves) {
    // Read as signed numbers these are -1, the smallest int, which cannot be negated, and the
    // largest int, which overflows when anything is added.
    for (const std::uint32_t absurd : {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu}) {
        Equip();
        // With both resolutions at 0, a conversion between pixels and inches that divides by them
        // unchecked would fail here.
        Store({{"Destination.Vertical_DPI", 0}, {"Clip.DPISetting", 0}, {"JPEG.Enable", 0x80}});
        // The list includes the number of the active page, so the sheet must also open when the
        // page it remembers does not exist.
        for (const char* key :
             {"JPEG.Quality.Custom.Value", "JPEG.Quality.Rank", "Zyvscsi.Page.Count.Value",
              "Zyvscsi.Document.Current.Length", "Zyvscsi.Multifeed.Units", "Zyvscsi.Multifeed.Leftzone.Top",
              "Zyvscsi.Multifeed.Leftzone.Length", "Zyvscsi.Multifeed.Length",
              "Zyvscsi.Multifeed.Left.Sensor.MinSize", "Zyvscsi.DocSetup.RaggedEdgeIgnore.Size",
              "Zyvscsi.DocSetup.RaggedEdgeIgnore.Units", "Zyvscsi.ADF.Timeout", "Zyvscsi.ADF.Elevator.Height",
              "Zyvscsi.Sleep.Mode.Timeout", "AdvancedProperties.Tab.ActivePage"}) {
            m_host.ui.Set(key, absurd);
        }
        for (const char* side : {"Attribute.Front_Side", "Attribute.Back_Side"}) {
            Store({{"Clip.Enable", 1}, {"Clip.Unit", absurd}, {"Clip.Top", absurd}, {"Clip.Width", absurd}},
                  side);
        }
        // What the sheet does not show stays as it was stored.
        VisitEveryPageAndSave();
        // A resolution of 0 is in no list of resolutions.
        EXPECT_THAT(TakeAssertions(), testing::Each(testing::HasSubstr("DPI"))) << absurd;
    }
}

// Five tests for six families make 30 cases. The number at the end of a case's name is the index
// into kFamilies, and a family added there gets all the tests.
INSTANTIATE_TEST_SUITE_P(Families, SheetOfFamily, testing::ValuesIn(kFamilies));

}  // namespace
}  // namespace zyv
