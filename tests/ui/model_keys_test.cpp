// Every stored setting of the models: its key, its preset, its field, and the families that have it.
#include "model_fixture.h"

namespace zyv {
namespace {

// One row of the tables below, from which the tests work out the keys to expect and the fields to
// compare. A row without `get` takes part in the checks of keys and failures, but not in those of
// values.
struct Setting {
    // The key, followed by "@" and a side where the setting does not stand under the common
    // attribute. KeysOf names the calls in the same way, so the two can be compared directly.
    std::string name;
    // What the field holds after loading from a store without the key. It is not compared where
    // `get` is null.
    int preset;
    // Whether SaveAll writes the key; it is expected to be read in either case.
    bool saved;
    int (*get)(ZyvScsiAdvProperties&);  // null where no field holds the value as it is stored
    // Null for rows that are only loaded and for those whose value the model converts.
    void (*set)(ZyvScsiAdvProperties&, int);

    // Without an "@" find returns npos and the whole name is the key. "Clip.Top@Back_Side" gives
    // the key "Clip.Top" and the attribute "Attribute.Back_Side".
    std::string Key() const { return name.substr(0, name.find('@')); }
    std::string Attribute() const {
        return "Attribute." + (name == Key() ? "Value" : name.substr(name.find('@') + 1));
    }
    // A value that always differs from the preset. A preset of 1 turns to 0, so that a switch
    // stays within 0 and 1; the others go up by one, as 0 to 1 or 200 to 201.
    int OtherValue() const { return preset == 1 ? 0 : preset + 1; }
};
using Settings = std::vector<Setting>;

// The field is pasted in as text after `all.`, so it can be a member or a chain of calls. The
// lambda captures nothing and therefore converts to the plain function pointer in Setting.
#define GETTER(field) [](ZyvScsiAdvProperties& all) -> int { return all.field; }
// This assigns to the same expression that GETTER reads, so a method used in SAVED has to return a
// reference.
#define SETTER(field) [](ZyvScsiAdvProperties& all, int value) { all.field = value; }
// The setter is left out and so becomes null, which keeps the row out of the test that changes
// fields.
#define LOADED(name, preset, field) Setting(name, preset, false, GETTER(field))
#define SAVED(name, preset, field) Setting(name, preset, true, GETTER(field), SETTER(field))

// The preset 0 is a mere filler here, since a row without a getter is never compared with it.
Setting Read(const char* name) { return {name, 0, false}; }
Setting ReadAndWritten(const char* name) { return {name, 0, true}; }

// Only the active page is compared as a field. The make and model also decide the family, which is
// why EmptyTheStore puts them back after clearing.
const Settings kGeneral = {
    SAVED("AdvancedProperties.Tab.ActivePage", 0, m_nActivePage),
    Read("Zyvscsi.Scanner.Make"),
    Read("scan_model"),
    Read("scanner_name"),
    Read("ZyvScsi.ZEF.Installed"),
    Read("Scanner.firmware.version.str"),
    Read("MQZA.firmware.version.str"),
    Read("source.QMD.version.str"),
};

// The rows without a field are mostly those the model holds in another form: offsets as text, the
// digit count as an index into the choices, the step as a mode and a size. Their conversions are
// not checked through this table, only that their keys are read and written.
const Settings kEndorser = {
    LOADED("Zyvscsi.Virtual.Imprinters.Capable", 0, GetEndorserBasic()->VirtualImprintersCapable()),
    LOADED("EA.Endorse.capable", 0, GetEndorserBasic()->EndorserCapable()),
    LOADED("EA.Annotate.sw.capable", 0, GetEndorserBasic()->AnnotationCapable()),
    SAVED("EA.Endorse.enable", 0, GetEndorserBasic()->EndorseMode()),
    SAVED("Zyvscsi.Endorser.Selection", 0, GetEndorserBasic()->EndorserSelection()),
    ReadAndWritten("EA.Annotate.sw.enable"),
    LOADED("Destination.Vertical_DPI", 200, GetEndorserText()->Dpi()),
    ReadAndWritten("EA.format.string"),
    Read("EA.text.offset.top.max"),
    LOADED("EA.text.offset.left.max", 0, GetEndorserText()->LeftMax()),
    SAVED("EA.private.text.offset.units", 2, GetEndorserText()->Units()),
    ReadAndWritten("EA.text.offset.units"),
    ReadAndWritten("EA.text.offset.top"),
    ReadAndWritten("EA.text.offset.left"),
    SAVED("EA.text.offset.left.print", 0, GetEndorserText()->LeftPrint()),
    Read("Zyvscsi.Endorser.Horizontal.Offset.Count"),
    Read("Zyvscsi.Endorser.Horizontal.Offset.Values"),
    LOADED("EA.char.rotation.capable", 1, GetEndorserText()->RotationCaps()),
    ReadAndWritten("EA.char.rotation"),
    Read("EA.page.index.capable"),
    SAVED("EA.page.index.start.value", 1, GetEndorserText()->StartValue()),
    LOADED("Zyvscsi.Imprinter.Reset.On.Patch.Capable", 0, GetEndorserText()->ResetOnPatchCapable()),
    LOADED("Zyvscsi.Imprinter.Incr.On.Patch.Capable", 0, GetEndorserText()->IncOnPatchCapable()),
    ReadAndWritten("EA.page.index.enable"),
    ReadAndWritten("EA.page.index.inc.value"),
    LOADED("EA.page.index.min.digits", 0, GetEndorserText()->MinDigits()),
    LOADED("EA.page.index.max.digits", 0, GetEndorserText()->MaxDigits()),
    LOADED("EA.format.string.max", 0, GetEndorserText()->GetMaxChars()),
    LOADED("EA.char.max.size.code", 0, GetEndorserText()->CharMaxSizeCode()),
    LOADED("EA.char.max.spacing", 0, GetEndorserText()->CharMaxSpacing()),
    ReadAndWritten("EA.page.index.digit.count"),
    SAVED("EA.char.size", 0, GetEndorserText()->CharSize()),
    SAVED("EA.char.spacing", 0, GetEndorserText()->CharSpacing()),
    SAVED("EA.page.index.inc.patch.type", 0, GetEndorserText()->IncPatchType()),
    SAVED("EA.page.index.reset.patch.type", 0, GetEndorserText()->ResetPatchType()),
    SAVED("EA.page.index.reset.value", 0, GetEndorserText()->ResetValue()),
    SAVED("Zyvscsi.Imprinter.Print.On.Patch.Enable", 0, GetEndorserText()->PrintOnPatch()),
    LOADED("Zyvscsi.Imprinter.Print.On.Patch.Capable", 0, GetEndorserText()->PrintOnPatchCapable()),
};

// ScanDuplex.Capable appears here and again in the rotation and clip tables, because each of these
// models loads its own copy. In the set of expected keys the three become one.
const Settings kColorSettings = {
    LOADED("ScannerColorDropout.Capable", 0, GetColor()->DropoutCapable()),
    LOADED("ScanDuplex.Capable", 0, GetColor()->DuplexCapable()),
    SAVED("ScannerColorDropout.Front.BaseColor", 0, GetColor()->FrontDropoutColor()),
    SAVED("ScannerColorDropout.Back.BaseColor", 0, GetColor()->BackDropoutColor()),
    LOADED("JPEG.Capable", 0, GetColor()->JpegCapable()),
    LOADED("JPEG.YUV.Capable", 0, GetColor()->JpegYuvCapable()),
    SAVED("JPEG.Enable", 128, GetColor()->JpegEnable()),
    SAVED("JPEG.Quality.Rank", 0, GetColor()->JpegQualityRank()),
    SAVED("JPEG.YUV.Custom.Value", 64, GetColor()->JpegYuvValue()),
    SAVED("JPEG.Quality.Custom.Value", 65, GetColor()->JpegQualityValue()),
};

// The preset angle is 8 on both sides, so the value tests also use 9. It is expected to come
// through as it is, without being held to a list of angles.
const Settings kRotationSettings = {
    LOADED("DriverLevelRotate.Capable", 0, GetDriverLevelRotation()->RotateCapable()),
    LOADED("ScanDuplex.Capable", 0, GetDriverLevelRotation()->DuplexCapable()),
    SAVED("DriverLevelRotate.Front.Angle", 8, GetDriverLevelRotation()->FrontAngle()),
    SAVED("DriverLevelRotate.Back.Angle", 8, GetDriverLevelRotation()->BackAngle()),
};

// Gamma is the one switch here that is on by preset, so its other value is 0 and the tests turn it
// off, while the ICC and sRGB switches are turned on.
const Settings kAdvancedColor = {
    LOADED("Zyvscsi.Camera.ICC.Capable", 0, GetAdvancedColor()->IccCapable()),
    LOADED("Zyvscsi.Camera.SRGB.Capable", 0, GetAdvancedColor()->SrgbCapable()),
    LOADED("Zyvscsi.Camera.Gamma.Capable", 0, GetAdvancedColor()->GammaCapable()),
    SAVED("Zyvscsi.Camera.ICC.Enable", 0, GetAdvancedColor()->IccEnable()),
    SAVED("Zyvscsi.Camera.SRGB.Enable", 0, GetAdvancedColor()->SrgbEnable()),
    SAVED("Zyvscsi.Camera.Gamma.Enable", 1, GetAdvancedColor()->GammaEnable()),
    SAVED("Zyvscsi.Camera.Gamma.Value", 13, GetAdvancedColor()->GammaValue()),
};

// The speed selection is also saved by the feeder and document setup models. Each family below has
// at most one of the three; with two, the later save would write its own copy over a change made
// in the other.
const Settings kScannerSetup = {
    LOADED("ZyvscsiMultipleSpeeds.Capable", 0, GetScannerSetup()->MultipleSpeedsCapable()),
    SAVED("Zyvscsi.Scanner.Speed.Selection", 0, GetScannerSetup()->SpeedSelection()),
    LOADED("ZyvscsiMoireRemoval.Capable", 0, GetScannerSetup()->MoireCapable()),
    SAVED("Zyvscsi.Moire.Removal.Enable", 0, GetScannerSetup()->MoireEnable()),
    LOADED("Zyvscsi.Reduce.Bleedthrough.Capable", 0, GetScannerSetup()->BleedthroughCapable()),
    SAVED("Zyvscsi.Reduce.Bleedthrough.Enable", 0, GetScannerSetup()->BleedthroughEnable()),
    LOADED("ZyvscsiStapleDetection.Capable", 0, GetScannerSetup()->StapleCapable()),
    SAVED("Zyvscsi.Staple.Detection.Enable", 0, GetScannerSetup()->StapleEnable()),
    LOADED("Zyvscsi.Verify.Count.Capable", 0, GetScannerSetup()->VerifyCountCapable()),
    SAVED("Zyvscsi.Verify.Count.Enable", 0, GetScannerSetup()->VerifyCountEnable()),
    SAVED("Zyvscsi.Page.Count.Enable", 0, GetScannerSetup()->PageCountEnable()),
    SAVED("Zyvscsi.Page.Count.Value", 1, GetScannerSetup()->PageCount()),
    LOADED("Zyvscsi.Error.Recovery.Capable", 0, GetScannerSetup()->ErrorRecoveryCapable()),
    SAVED("Zyvscsi.Error.Recovery.Enable", 0, GetScannerSetup()->ErrorRecoveryEnable()),
};

// For the zones the top and the length are loaded and saved, while the bottom is in kOnlyWritten
// because it goes out without being read. The left, center and right sensors and their minimum
// sizes are on by preset, so their other value is 0.
const Settings kMultifeed = {
    LOADED("Zyvscsi.Multifeed.Caps.Capable", 0, GetMultifeed()->CapsCapable()),
    SAVED("Zyvscsi.Multifeed.Length.Enable", 0, GetMultifeed()->LengthEnable()),
    SAVED("Zyvscsi.Multifeed.Ultrasonic.Enable", 0, GetMultifeed()->UltrasonicEnable()),
    SAVED("Zyvscsi.Multifeed.Mode", 1, GetMultifeed()->Mode()),
    SAVED("Zyvscsi.Multifeed.Action", 2, GetMultifeed()->Action()),
    SAVED("Zyvscsi.Multifeed.Sensor.Sensitivity", 2, GetMultifeed()->Sensitivity()),
    SAVED("Zyvscsi.Multifeed.Length", 3000, GetMultifeed()->Length()),
    LOADED("Zyvscsi.Length.Multifeed.Capable", 0, GetMultifeed()->LengthMultifeedCapable()),
    LOADED("Zyvscsi.Multifeed.Sensors.Capable", 0, GetMultifeed()->SensorsCapable()),
    SAVED("Zyvscsi.Multifeed.Leftmost.Sensor.Enable", 0, GetMultifeed()->LeftmostSensorEnable()),
    SAVED("Zyvscsi.Multifeed.Rightmost.Sensor.Enable", 0, GetMultifeed()->RightmostSensorEnable()),
    SAVED("Zyvscsi.Multifeed.LeftMost.Zone.Top", 0, GetMultifeed()->LeftmostZoneTop()),
    SAVED("Zyvscsi.Multifeed.RightMost.Zone.Top", 0, GetMultifeed()->RightmostZoneTop()),
    SAVED("Zyvscsi.Multifeed.LeftMost.Zone.Length", 0, GetMultifeed()->LeftmostZoneLength()),
    SAVED("Zyvscsi.Multifeed.RightMost.Zone.Length", 0, GetMultifeed()->RightmostZoneLength()),
    LOADED("Zyvscsi.Multifeed.Sensor.Sensitivity.Capable", 0, GetMultifeed()->SensitivityCapable()),
    SAVED("Zyvscsi.Multifeed.Left.Sensor.Enable", 1, GetMultifeed()->LeftSensorEnable()),
    SAVED("Zyvscsi.Multifeed.Center.Sensor.Enable", 1, GetMultifeed()->CenterSensorEnable()),
    SAVED("Zyvscsi.Multifeed.Right.Sensor.Enable", 1, GetMultifeed()->RightSensorEnable()),
    SAVED("Zyvscsi.Multifeed.Units", 0, GetMultifeed()->Units()),
    SAVED("Zyvscsi.Multifeed.Leftzone.Top", 0, GetMultifeed()->LeftZoneTop()),
    SAVED("Zyvscsi.Multifeed.Leftzone.Length", 0, GetMultifeed()->LeftZoneLength()),
    SAVED("Zyvscsi.Multifeed.Centerzone.Top", 0, GetMultifeed()->CenterZoneTop()),
    SAVED("Zyvscsi.Multifeed.Centerzone.Length", 0, GetMultifeed()->CenterZoneLength()),
    SAVED("Zyvscsi.Multifeed.Rightzone.Top", 0, GetMultifeed()->RightZoneTop()),
    SAVED("Zyvscsi.Multifeed.Rightzone.Length", 0, GetMultifeed()->RightZoneLength()),
    LOADED("Destination.Vertical_DPI", 200, GetMultifeed()->DestinationDpi()),
    SAVED("Zyvscsi.Multifeed.Left.Sensor.MinSize", 1200, GetMultifeed()->LeftMinSize()),
    SAVED("Zyvscsi.Multifeed.Center.Sensor.MinSize", 1200, GetMultifeed()->CenterMinSize()),
    SAVED("Zyvscsi.Multifeed.Right.Sensor.MinSize", 1200, GetMultifeed()->RightMinSize()),
    SAVED("Zyvscsi.Multifeed.Left.Sensor.MinSize.Enable", 1, GetMultifeed()->LeftMinSizeEnable()),
    SAVED("Zyvscsi.Multifeed.Center.Sensor.MinSize.Enable", 1, GetMultifeed()->CenterMinSizeEnable()),
    SAVED("Zyvscsi.Multifeed.Right.Sensor.MinSize.Enable", 1, GetMultifeed()->RightMinSizeEnable()),
};

// The sleep timeout's maximum has a key that ends in "Capable", so AllowEverything sets it to 1 as
// well. The preset timeout of 15 must still be saved unchanged, as EachChangeIsSavedUnderItsOwnKey
// requires.
const Settings kFeeder = {
    LOADED("Zyvscsi.ADF.Elevator.Maximum.Capable", 0, GetADF()->ElevatorMaxCapable()),
    LOADED("Zyvscsi.ADF.Paper.Type.Capable", 0, GetADF()->PaperTypeCapable()),
    LOADED("ZyvscsiMultipleSpeeds.Capable", 0, GetADF()->MultipleSpeedsCapable()),
    LOADED("Zyvscsi.ADF.Timeout.Capable", 0, GetADF()->TimeoutCapable()),
    LOADED("Zyvscsi.Sleep.Mode.Timeout.Maximum.Capable", 0, GetADF()->SleepTimeoutMax()),
    LOADED("Zyvscsi.Sleep.Mode.Capable", 0, GetADF()->SleepModeCapable()),
    LOADED("Zyvscsi.Error.Recovery.Capable", 0, GetADF()->ErrorRecoveryCapable()),
    SAVED("Zyvscsi.Recover.OOP.At.Scanner.Enable", 0, GetADF()->RecoverAtScanner()),
    SAVED("Zyvscsi.ADF.Elevator.Height", 750, GetADF()->ElevatorHeight()),
    SAVED("Zyvscsi.ADF.Timeout", 1, GetADF()->Timeout()),
    SAVED("Zyvscsi.Sleep.Mode.Timeout", 15, GetADF()->SleepTimeout()),
    SAVED("Zyvscsi.Scanner.Speed.Selection", 0, GetADF()->SpeedSelection()),
};

// The largest ragged edge has the preset 255 rather than 0, so the size has room to change even
// when the store names no limits.
const Settings kDocSetup = {
    LOADED("ZyvscsiMultipleSpeeds.Capable", 0, GetBbhDocSetup()->MultipleSpeedsCapable()),
    SAVED("Zyvscsi.Scanner.Speed.Selection", 0, GetBbhDocSetup()->SpeedSelection()),
    LOADED("Zyvscsi.DocSetup.VeryLongDoc.Capable", 0, GetBbhDocSetup()->VeryLongDocCapable()),
    LOADED("Zyvscsi.DocSetup.HighSkewScanMode.Capable", 0, GetBbhDocSetup()->HighSkewCapable()),
    LOADED("Zyvscsi.DocSetup.NegativeInputImage.Capable", 0, GetBbhDocSetup()->NegativeImageCapable()),
    LOADED("Zyvscsi.DocSetup.RaggedEdgeIgnore.Capable", 0, GetBbhDocSetup()->RaggedEdgeCapable()),
    LOADED("Zyvscsi.DocSetup.RaggedEdgeIgnore.Size.Min", 0, GetBbhDocSetup()->RaggedEdgeMin()),
    LOADED("Zyvscsi.DocSetup.RaggedEdgeIgnore.Size.Max", 255, GetBbhDocSetup()->RaggedEdgeMax()),
    SAVED("Zyvscsi.DocSetup.VeryLongDoc.Enable", 0, GetBbhDocSetup()->VeryLongDocEnable()),
    SAVED("Zyvscsi.DocSetup.HighSkewScanMode.Enable", 0, GetBbhDocSetup()->HighSkewEnable()),
    SAVED("Zyvscsi.DocSetup.NegativeInputImage.Enable", 0, GetBbhDocSetup()->NegativeImageEnable()),
    SAVED("Zyvscsi.DocSetup.RaggedEdgeIgnore.Enable", 0, GetBbhDocSetup()->RaggedEdgeEnable()),
    SAVED("Zyvscsi.DocSetup.RaggedEdgeIgnore.Units", 0, GetBbhDocSetup()->RaggedEdgeUnits()),
    SAVED("Zyvscsi.DocSetup.RaggedEdgeIgnore.Size", 0, GetBbhDocSetup()->RaggedEdgeSize()),
    SAVED("Zyvscsi.Dark.Background.Crop.Value", 1, GetBbhDocSetup()->DarkBackgroundCrop()),
    LOADED("Zyvscsi.Dark.Background.Crop.Capable", 0, GetBbhDocSetup()->DarkBackgroundCropCapable()),
};

// The other value for the current length is 41, above the preset maximum of 40. The tests expect
// it to be loaded and saved all the same, so the model must not hold it to the maximum.
const Settings kMaxDoc = {
    LOADED("Zyvscsi.Document.Max.Length", 40, GetMaxDoc()->MaxLength()),
    SAVED("Zyvscsi.Document.Current.Length", 40, GetMaxDoc()->CurrentLength()),
    LOADED("Zyvscsi.Document.Max.Length.Capable", 0, GetMaxDoc()->MaxLengthCapable()),
};

// Some values stand here twice in a sense: auto_brightness_selected and the thresholds are only
// read, while the bitonal brightness and gamma have keys of their own that are saved.
const Settings kTogglePatch = {
    LOADED("output_image_color_format", 0, GetTogglePatch()->OutputColorFormat()),
    LOADED("Zyvscsi.Toggle.Patch.Capable", 0, GetTogglePatch()->TogglePatchCapable()),
    SAVED("Zyvscsi.Toggle.Patch.Delete", 1, GetTogglePatch()->DeletePatchImages()),
    LOADED("Zyvscsi.Toggle.Patch.Alarm.Capable", 0, GetTogglePatch()->AlarmCapable()),
    LOADED("Zyvscsi.Toggle.Independently.Capable", 0, GetTogglePatch()->IndependentlyCapable()),
    SAVED("Zyvscsi.Toggle.Patch.Alarm", 1, GetTogglePatch()->Alarm()),
    SAVED("Zyvscsi.Dual.Window.ACD.Enable", 0, GetTogglePatch()->DualWindowAcdEnable()),
    LOADED("Zyvscsi.Dual.Window.ACD.Capable", 0, GetTogglePatch()->DualWindowAcdCapable()),
    LOADED("Zyvscsi.Toggle.Patch.Bitonal.Resolutions", 0, GetTogglePatch()->BitonalResolutions()),
    SAVED("Zyvscsi.Toggle.Patch.Enable", 0, GetTogglePatch()->TogglePatchEnable()),
    LOADED("ZyvScsi.Color.Bitonal.Switching", 0, GetTogglePatch()->ColorBitonalSwitching()),
    SAVED("Zyvscsi.Toggle.Patch.BothSides", 1, GetTogglePatch()->BothSides()),
    SAVED("Zyvscsi.Toggle.Patch.Bitonal.Start", 1, GetTogglePatch()->StartBitonal()),
    LOADED("global_threshold", 50, GetTogglePatch()->GlobalThreshold()),
    LOADED("edge_threshold", 50, GetTogglePatch()->EdgeThreshold()),
    SAVED("Zyvscsi.Toggle.Patch.Bitonal.Gamma", 128, GetTogglePatch()->BitonalGamma()),
    LOADED("auto_brightness_selected", 0, GetTogglePatch()->AutoBrightness()),
    SAVED("Zyvscsi.Toggle.Patch.Bitonal.AutoBrightness", 0, GetTogglePatch()->BitonalAutoBrightness()),
    SAVED("Zyvscsi.Toggle.Patch.Bitonal.DPI", 200, GetTogglePatch()->BitonalDpi()),
    LOADED("Zyvan.Rapida.Present", 0, GetTogglePatch()->HostProductPresent()),
};

// The same keys occur once for each side, so the name carries the side. Without it the front's row
// would hide a back value stored under the wrong attribute.
const Settings kClipSettings = {
    LOADED("Destination.Vertical_DPI", 200, GetClip()->DestinationDpi()),
    SAVED("Clip.DPISetting", 200, GetClip()->ClipDpi()),
    LOADED("Clip.Capable", 0, GetClip()->ClipCapable()),
    LOADED("ScanDuplex.Capable", 0, GetClip()->DuplexCapable()),
    SAVED("Clip.Enable@Front_Side", 0, GetClip()->FrontEnable()),
    SAVED("Clip.Unit@Front_Side", 0, GetClip()->FrontUnit()),
    SAVED("Clip.Top@Front_Side", 0, GetClip()->FrontTop()),
    SAVED("Clip.Left@Front_Side", 0, GetClip()->FrontLeft()),
    SAVED("Clip.Width@Front_Side", 0, GetClip()->FrontWidth()),
    SAVED("Clip.Height@Front_Side", 0, GetClip()->FrontHeight()),
    SAVED("Clip.Enable@Back_Side", 0, GetClip()->BackEnable()),
    SAVED("Clip.Unit@Back_Side", 0, GetClip()->BackUnit()),
    SAVED("Clip.Top@Back_Side", 0, GetClip()->BackTop()),
    SAVED("Clip.Left@Back_Side", 0, GetClip()->BackLeft()),
    SAVED("Clip.Width@Back_Side", 0, GetClip()->BackWidth()),
    SAVED("Clip.Height@Back_Side", 0, GetClip()->BackHeight()),
};

// Keys that are saved but never loaded, so they have no row in the tables. They belong to the
// endorser and multifeed models, which all families have, and are therefore expected for each of
// them.
const std::set<std::string> kOnlyWritten = {
    "EA.format.string.type",
    "Zyvscsi.Multifeed.Sensors",
    "Zyvscsi.Multifeed.LeftMost.Zone.Bottom",
    "Zyvscsi.Multifeed.RightMost.Zone.Bottom",
    "Zyvscsi.Multifeed.Leftzone.Bottom",
    "Zyvscsi.Multifeed.Centerzone.Bottom",
    "Zyvscsi.Multifeed.Rightzone.Bottom",
    "Zyvscsi.Multifeed.Leftmost.Zone.Enable",
    "Zyvscsi.Multifeed.Rightmost.Zone.Enable",
    "Zyvscsi.Multifeed.Left.Zone.Enable",
    "Zyvscsi.Multifeed.Center.Zone.Enable",
    "Zyvscsi.Multifeed.Right.Zone.Enable",
};

// A scanner as the store describes it, with the result expected from it: `code` is the family
// number that LoadAll should find, and `ownModels` are the tables that come on top of the eight
// shared by all.
struct FamilyCase {
    const char* name;
    const char* make;
    const char* model;
    int code;
    std::vector<const Settings*> ownModels;
};

// GoogleTest finds this by the argument's namespace and shows the name in its messages. Without it
// the parameter would be printed as raw bytes.
void PrintTo(const FamilyCase& family, std::ostream* out) { *out << family.name; }

class ModelKeys : public ModelFixture, public testing::WithParamInterface<FamilyCase> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam can be used here.
    // The list is copied because the parameter is const and the shared tables are added to it.
    ModelKeys() {
        std::vector<const Settings*> models = GetParam().ownModels;
        models.insert(models.end(), {&kGeneral, &kEndorser, &kColorSettings, &kClipSettings,
                                     &kRotationSettings, &kMultifeed, &kMaxDoc, &kAdvancedColor});
        for (const Settings* model : models)
            m_settings.insert(m_settings.end(), model->begin(), model->end());
        EmptyTheStore();
    }

    // Clearing also removes the make and model. They have to be put back at once, or the next load
    // could not tell which family it is dealing with.
    void EmptyTheStore() {
        m_ui.Clear();
        SetScanner(GetParam().make, GetParam().model);
    }

    void AllowEverything() {
        for (const Setting& setting : m_settings) {
            // The shortened ending matches both "Capable" and "capable", as the keys have both
            // spellings.
            if (setting.name.ends_with("apable")) m_ui.Set(setting.name, 1);
        }
        // The loop passes these two by because their names end in "Enable". They are put in
        // afterwards by hand, so the tests that call this start with both counts switched on.
        Store({{"Zyvscsi.Verify.Count.Enable", 1}, {"Zyvscsi.Page.Count.Enable", 1}});
    }

    Settings m_settings;
};

TEST_P(ModelKeys, ReadsAndWritesExactlyItsKeys) {
    // Only `written` starts from kOnlyWritten; `read` starts empty and gets the name of every row.
    Names read, written = kOnlyWritten;
    for (const Setting& setting : m_settings) {
        read.insert(setting.name);
        if (setting.saved) written.insert(setting.name);
    }
    AllowEverything();
    // The same class serves for all families here. Which of its models are loaded follows from the
    // make and model in the store, and the family code checked below shows the choice.
    bh8000AdvProperties all;
    // The sets must be equal, so a key too many fails as surely as one too few. How often a key is
    // read does not matter.
    EXPECT_EQ(KeysOf("BGS_Get", [&] { EXPECT_EQ(all.LoadAll(m_bag, false), 0); }), read);
    EXPECT_EQ(static_cast<int>(all.m_nScannerFamily), GetParam().code);
    EXPECT_EQ(KeysOf("BGS_Set", [&] { EXPECT_EQ(all.SaveAll(m_bag), 0); }), written);
}

TEST_P(ModelKeys, EachFieldTakesItsPresetOrItsOwnKey) {
    for (const Setting& setting : m_settings) {
        // There is no field to compare for this row.
        if (!setting.get) continue;
        EmptyTheStore();
        // Two objects are used so that the second cannot keep anything from the first load.
        bh8000AdvProperties untouched, changed;
        ASSERT_EQ(untouched.LoadAll(m_bag, false), 0);
        // Nothing but the make and model is stored, so what the field holds now must be its
        // preset.
        EXPECT_EQ(setting.get(untouched), setting.preset) << setting.name;

        // A single key is added. If the field were read from another key, it would stay at its
        // preset, which OtherValue never equals: a multifeed length of 3000 has to become 3001.
        m_ui.Set(setting.Key(), setting.OtherValue(), setting.Attribute());
        ASSERT_EQ(changed.LoadAll(m_bag, false), 0);
        EXPECT_EQ(setting.get(changed), setting.OtherValue()) << setting.name;
    }
}

TEST_P(ModelKeys, EachChangeIsSavedUnderItsOwnKey) {
    for (const Setting& setting : m_settings) {
        if (!setting.set) continue;
        // The preset is tried as well, because it must be written even where nothing was changed.
        // For the page count switch it even has to replace the 1 from AllowEverything with 0.
        for (const int value : {setting.preset, setting.OtherValue()}) {
            EmptyTheStore();
            AllowEverything();
            bh8000AdvProperties all;
            ASSERT_EQ(all.LoadAll(m_bag, false), 0);
            // The field is set after loading, since LoadAll would otherwise replace it with the
            // stored value.
            setting.set(all, value);
            ASSERT_EQ(all.SaveAll(m_bag), 0);
            EXPECT_EQ(m_ui.Dword(setting.Key(), setting.Attribute()), value) << setting.name;
        }
    }
}

TEST_P(ModelKeys, AKeyThatCannotBeReadNeverCostsAnotherSetting) {
    // A failed read of these keys does not fail the load. Clip.Unit is given without a side and so
    // covers the rows of both.
    const Names lenient = {"Clip.Unit", "ZyvScsi.Color.Bitonal.Switching",
                           "Zyvscsi.Imprinter.Print.On.Patch.Enable"};
    AllowEverything();
    // These values differ from the presets, so a model that saved its presets after a failed load
    // would be noticed: the start would fall from 77 to 1, the length from 4321 to 3000. The limit
    // of 40 is needed for the text, which would be saved empty without it.
    Store({{"EA.format.string.max", 40},
           {"EA.page.index.start.value", 77},
           {"Zyvscsi.Multifeed.Length", 4321}});
    m_ui.SetText("EA.format.string", "Kept");
    bh8000AdvProperties first;
    ASSERT_EQ(first.LoadAll(m_bag, false), 0);
    // The first save adds the keys that were not yet stored and brings the others to the form in
    // which the model writes them. From then on a good load and save changes nothing, so a
    // difference can only come from the failed read.
    ASSERT_EQ(first.SaveAll(m_bag), 0);
    const auto before = m_ui.Entries();

    for (const Setting& setting : m_settings) {
        const int expected = lenient.contains(setting.Key()) ? 0 : -77;
        bh8000AdvProperties all;
        rig::host::FailKey(setting.Key(), -77);
        EXPECT_EQ(all.LoadAll(m_bag, false), expected) << setting.name;
        // The failure is lifted before saving. The store would now accept writes, so it is the
        // model that has to remember the failed load, return its error and write nothing.
        rig::host::ClearFailures();
        EXPECT_EQ(all.SaveAll(m_bag), expected) << setting.name;
        // For the three lenient keys the save does go through, and it still has to leave the store
        // as it was. The test stops at the first difference, because later rows would be compared
        // with a store already changed.
        ASSERT_TRUE(m_ui.Entries() == before) << setting.name;
    }
}

TEST_P(ModelKeys, SavingStopsAtTheFirstWriteThatFails) {
    AllowEverything();
    bh8000AdvProperties all;
    ASSERT_EQ(all.LoadAll(m_bag, false), 0);
    ASSERT_EQ(all.SaveAll(m_bag), 0);
    // This takes the number of writes from the one save above. A count from anywhere else would
    // make the loop ask for a failure past the last write, which would never come.
    const int writes = rig::host::CallCount("BGS_SetSettingDword");
    for (int nth = 1; nth <= writes; ++nth) {
        const int before = rig::host::CallCount("BGS_SetSettingDword");
        // The counter is read before the failure is set up, and the failure is placed on the nth
        // write from here.
        rig::host::FailCall("BGS_SetSettingDword", -77, nth);
        EXPECT_EQ(all.SaveAll(m_bag), -77) << nth;
        // The failing call is counted too. For nth = 3 two writes succeed, the third fails, and a
        // fourth would make the difference 4.
        EXPECT_EQ(rig::host::CallCount("BGS_SetSettingDword") - before, nth);
    }
}

// The make is matched with its case: KODAK with the model i5600V gets code 0 and no models of its
// own, while Kodak with the same model gets 5. The names become parts of test names, where
// GoogleTest allows letters, digits and underscores, so they have no spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(
    Families, ModelKeys,
    testing::Values(FamilyCase{"Fujitsu", "FUJITSU", "fi-5900C", 0, {}},
                    FamilyCase{"KodakInCapitals", "KODAK", "i5600V", 0, {}},
                    FamilyCase{"Kodak", "Kodak", "9150", 1, {&kTogglePatch, &kDocSetup}},
                    FamilyCase{"Canon", "Canon", "DR-X10C", 2, {&kScannerSetup}},
                    FamilyCase{"Bbh", "BBH", "8125", 3, {&kTogglePatch, &kDocSetup}},
                    FamilyCase{"I5200V", "Kodak", "i5200V", 4, {&kTogglePatch, &kFeeder}},
                    FamilyCase{"I5600V", "Kodak", "i5600V", 5, {&kTogglePatch, &kFeeder}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zyv
