// The sheet as a whole, for a fully equipped scanner of each family.
#include <set>

#include "ui/pages/page_fixture.h"

namespace zyv {
namespace {

using testing::ElementsAre;

struct Page {
    std::string caption;
    std::string helpFile;
};

Page Panel(const char* caption, const std::string& topic) {
    return {caption, "Advanced_Properties_Dialog_Box_-_" + topic + "_Panel.htm"};
}

Page CanonPanel(const std::string& caption) {
    return {caption, "Canon_Adv_Prop_Dlg_Box_" + caption + "_Panel.htm"};
}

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

void PrintTo(const Family& family, std::ostream* out) { *out << family.make << ' ' << family.model; }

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

class SheetOfFamily : public PageFixture, public testing::WithParamInterface<Family> {
protected:
    SheetOfFamily() { SetScanner(GetParam().make, GetParam().model); }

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
    ASSERT_EQ(m_user.Pages(), captions);

    for (const Page& page : GetParam().pages) {
        m_user.SelectPage(page.caption);
        m_user.Click(kHelpButton);
        EXPECT_THAT(m_user.TakeHelpPages(), ElementsAre(testing::EndsWith("\\" + page.helpFile)));
    }
    const auto before = m_host.ui.Entries();
    EXPECT_EQ(CloseSheet(kCancelButton), -52);
    EXPECT_TRUE(m_host.ui.Entries() == before);
}

TEST_P(SheetOfFamily, LeavesOutThePagesOfMissingCapabilities) {
    const std::set<std::string> optional = {"Continuous Sheet", "Toggle Color Mode", "Imprinter", "General"};
    Texts captions;
    for (const Page& page : GetParam().pages) {
        if (!optional.contains(page.caption)) captions.push_back(page.caption);
    }
    OpenSheet();
    EXPECT_EQ(m_user.Pages(), captions);
}

TEST_P(SheetOfFamily, ASecondVisitChangesNothing) {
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
        Store({{"Clip.Unit", 1}, {"Clip.Top", 53}, {"Clip.Width", 1699}}, "Attribute.Front_Side");
        Store({{"Clip.Unit", 0}, {"Clip.Top", 58}, {"Clip.Width", 1699}}, "Attribute.Back_Side");

        VisitEveryPageAndSave();
        const auto first = m_host.ui.Entries();
        VisitEveryPageAndSave();
        EXPECT_TRUE(m_host.ui.Entries() == first) << dpi << " dpi";
    }
}

INSTANTIATE_TEST_SUITE_P(Families, SheetOfFamily, testing::ValuesIn(kFamilies));

}  // namespace
}  // namespace zyv
