/*
 * Builds the catalogue of scanner profiles and makes the changed copies that tests ask for. A
 * profile starts in NewModel with four inquiry pages that are blank but for their headers and one
 * common bit; the functions for each family then OR in feature bits and write limits into numeric
 * fields. Has, With and Without find their byte through the same ByteOf, so the pages are the only
 * record of a feature. The catalogue is built at the first call of Models and is constant from
 * then on, which is why the editing methods work on copies.
 */
#include "scanner/model.h"

#include "scanner/device/wire.h"
#include "scanner/features.h"

namespace rig::sim {
namespace {

using namespace feature;
using Features = std::initializer_list<Feature>;

// Offsets count from the start of the page, header included; a second number is the width in
// bytes.
constexpr Field kPageCode{1};
constexpr Field kPageLength{3};
constexpr std::size_t kPageHeaderSize = 4;

namespace f1 {
constexpr Field kMaxWidth{12, 4};
constexpr Field kMaxLength{16, 4};
constexpr Field kRaggedEdgeMin{29};
constexpr Field kRaggedEdgeMax{30};
constexpr Field kFeederTimeout{31};
constexpr Field kElevatorMax{32, 2};
constexpr Field kSleepMax{34, 2};
constexpr Field kResolutions{40, 2};
constexpr int k100To600Dpi = 0x027E;  // without 500
// Lengths are in 1/1200 inch. The longest paper of 100 inches is 120000, which would not fit into
// two bytes, so kMaxLength has four.
constexpr int kInch = 1200;
}  // namespace f1

namespace d4 {
constexpr Field kMaxCharSize{7};
constexpr Field kMaxCharSpacing{8};
constexpr Field kMinDigits{12};
constexpr Field kMaxDigits{13};
constexpr Field kMaxStart{14, 4};
constexpr Field kMaxStep{18, 2};
constexpr Field kMaxTopOffset{64, 2};
constexpr Field kListFormat{67};
constexpr Field kKindCount{84};
constexpr Field kFirstKind{86};
constexpr Field kFirstRoom{87};
constexpr std::size_t kLists = 88;
constexpr int kFourLists = 4;
constexpr int kPlainText = 1;
}  // namespace d4

// A template, so that Has gets a read-only byte from a const model and Add a writable one.
// Transport is the default case, so every path returns a reference.
template <class AnyModel>
auto& ByteOf(AnyModel& model, Feature feature) {
    switch (feature.page) {
        case Imaging: return model.pageD0[feature.byte];
        case Imprinter: return model.pageD4[feature.byte];
        case Fujitsu: return model.pageF0[feature.byte];
        default: return model.pageF1[feature.byte];
    }
}

// Bits are only ever added, so the order of calls does not matter and a feature may be named
// twice.
void Add(Model& model, Features features) {
    for (const Feature& feature : features) ByteOf(model, feature) |= feature.mask;
}

void PutHeader(std::span<std::uint8_t> page, InquiryPage code) {
    Put(page, kPageCode, static_cast<std::size_t>(code));
    // The length leaves out the header itself: 60 for the 64 bytes of pageD0, 251 for the 255 of
    // pageD4.
    Put(page, kPageLength, page.size() - kPageHeaderSize);
}

Model NewModel(std::string name, std::string vendor, std::string product) {
    Model model{std::move(name), std::move(vendor), std::move(product)};
    PutHeader(model.pageD0, Imaging);
    PutHeader(model.pageD4, Imprinter);
    PutHeader(model.pageF0, Fujitsu);
    PutHeader(model.pageF1, Transport);
    Add(model, {kMasterImage});
    return model;
}

// Sets the flag and the pages together, since a profile with the flag alone would tell no
// resolutions or paper size.
void AddExtendedCommands(Model& model, int longestInches) {
    model.extendedCommands = true;
    Add(model, {kBitonal, kGray, kColor, kJpeg, kAutoCrop, kAutoDeskew, kColorCrop, kToneSteps, kToneSliders,
                kAdvancedThreshold, kRotation, kBitonalSwitching, kSaturation, kColorSuppression, kDuplex,
                kLongPaper});
    Put(model.pageF1, f1::kMaxWidth, 12 * f1::kInch);
    Put(model.pageF1, f1::kMaxLength, longestInches * f1::kInch);
    Put(model.pageF1, f1::kResolutions, f1::k100To600Dpi);
}

struct ImprinterLimits {
    int room;
    int minDigits;
    int maxDigits;
    int maxStart;
    int maxStep;
};

// The caller names the printers and whatever else differs; the features and the top offset that
// all imprinters here share are added below. One kind of printer text is listed, with its room in
// characters taken from the limits.
void AddImprinter(Model& model, Features features, const ImprinterLimits& limits) {
    Add(model, features);
    Add(model, {kPageIndex, kCharRotations, kTopOffset});
    Put(model.pageD4, d4::kMinDigits, limits.minDigits);
    Put(model.pageD4, d4::kMaxDigits, limits.maxDigits);
    Put(model.pageD4, d4::kMaxStart, limits.maxStart);
    Put(model.pageD4, d4::kMaxStep, limits.maxStep);
    // 14 inches are 16800 units, which still fits the two bytes of this field.
    Put(model.pageD4, d4::kMaxTopOffset, 14 * f1::kInch);
    Put(model.pageD4, d4::kKindCount, 1);
    Put(model.pageD4, d4::kFirstKind, d4::kPlainText);
    Put(model.pageD4, d4::kFirstRoom, limits.room);
}

// Each of the four printers can stand 1, 2 or 3 inches from the left.
void AddLeftOffsets(Model& model) {
    constexpr int kPositions = 3;
    Add(model, {kLeftOffsets});
    Put(model.pageD4, d4::kListFormat, d4::kFourLists);
    // Each list takes 8 bytes: a count, a byte left at 0, and three two-byte positions. The first
    // has its count at 88 and 1200, 2400 and 3600 at 90, 92 and 94; the next begins at 96, and the
    // fourth ends at byte 119.
    std::size_t at = d4::kLists;
    for (int list = 0; list < d4::kFourLists; ++list) {
        Put(model.pageD4, Field{at}, kPositions);
        for (int inch = 1; inch <= kPositions; ++inch) Put(model.pageD4, Field{at += 2, 2}, inch * f1::kInch);
        at += 2;
    }
}

struct FujitsuRow {
    const char* product;
    // Takes effect only in the plain variant; FujitsuModel drops it for the extended one.
    bool reverseImageBit = false;
    bool flatbed = false;
};

// Each row yields two profiles. The spelling, with its mixed case, becomes part of the name, and
// FindModel compares exactly.
constexpr FujitsuRow kFujitsuRows[] = {
    {"M4097D", true, true},
    {"M4099D", true},
    {"fi-4750C", true, true},
    {"fi-4750L", true, true},
    {"Fi-4860C"},
    {"Fi-4990C"},
    {"fi-5650C"},
    {"fi-5750C", false, true},
    {"Fi-5900A"},
    {"Fi-5950"},
    {"FI-6670A"},
    {"FI-6770A", false, true},
    {"FI-6800A"},
    {"FI-6900dj"},
};

// Both variants report the same vendor and product; the name, with or without "E-", tells them
// apart in the catalogue.
Model FujitsuModel(const FujitsuRow& row, bool extended) {
    Model model =
        NewModel(std::string(extended ? "FUJITSU E-" : "FUJITSU ") + row.product, "FUJITSU", row.product);
    model.fujitsuCommands = true;
    model.reverseImageBit = row.reverseImageBit && !extended;
    Add(model, {kFujitsu100To200Dpi, kFujitsu240To600Dpi, kFujitsuBitonal, kFujitsuGray, kFujitsuColor,
                kFujitsuJpeg, kFujitsuFeeder, kFujitsuDuplex, kFujitsuFrontEndorser, kFujitsuBackEndorser,
                kFujitsuFrontCounter, kFujitsuBackCounter, kFujitsuWideCounters});
    if (row.flatbed) Add(model, {kFujitsuFlatbed});
    if (extended) {
        AddExtendedCommands(model, 40);
        // The highest start, 0xFFFFFF, is 16,777,215 and so has eight digits, just as many as the
        // digit limit allows.
        AddImprinter(model, {kPrinter1, kPrinter3}, {40, 5, 8, 0xFFFFFF, 2});
    }
    return model;
}

// The caller must pass kThreeSensors or kFiveSensors, but not both, as their masks overlap.
void AddMultifeedPage(Model& model, Features features) {
    Add(model, {kMultifeedPage, kMultifeedLength, kErrorRecovery, kTrapResolve, kRescanCommand});
    Add(model, features);
}

// The 8 and 9 series, sold under three makes.
Model DocumentSetupModel(const std::string& vendor, const char* product) {
    // Only the first character of the product goes into the name: "9000DC" from Kodak is found as
    // "Kodak 9".
    Model model = NewModel(vendor + " " + product[0], vendor, product);
    AddExtendedCommands(model, 40);
    AddMultifeedPage(model, {kThreeSensors, kMultifeedZones, kMultifeedMinimumSize, kMultifeedAlarm});
    Add(model, {kTogglePatch, kTogglePatchAlarm, kThreeSpeeds, kHighSkew, kVeryLongDocument, kNegativeImage,
                kRaggedEdge, kDarkBackgroundCrop, kCameraIcc, kCameraSrgb, kCameraGamma, kOrientationPass,
                kManualFeed, kServiceCommand});
    Put(model.pageF1, f1::kRaggedEdgeMin, 2);
    Put(model.pageF1, f1::kRaggedEdgeMax, 50);
    AddImprinter(model, {kPrinter1, kPrinter3, kPrintOnPatch, kCountOnPatch}, {65, 1, 9, 999'999'999, 9});
    Put(model.pageD4, d4::kMaxCharSize, 2);
    Put(model.pageD4, d4::kMaxCharSpacing, 3);
    return model;
}

Model ElevatorModel(const char* product) {
    Model model = NewModel(std::string("Kodak ") + product, "Kodak", product);
    AddExtendedCommands(model, 100);
    AddMultifeedPage(model, {kFiveSensors, kMultifeedZones, kMultifeedAlarm, kMultifeedSensitivity,
                             kMultifeedResolve, kMultifeedTrapMode});
    Add(model, {kTogglePatch, kTogglePatchAlarm, kDualWindow, kStartRecord, kFeederPage, kSleepMode, kClock,
                kCameraIcc, kOrientationDetection});
    Put(model.pageF1, f1::kFeederTimeout, 120);
    Put(model.pageF1, f1::kElevatorMax, 750);
    Put(model.pageF1, f1::kSleepMax, 240);
    AddImprinter(model, {kPrinter1, kPrinter3, kPrintOnPatch, kCountOnPatch}, {40, 1, 9, 999'999'999, 9});
    Put(model.pageD4, d4::kMaxCharSize, 2);
    // Goes through WithBuffers so that the feature bit and the count agree.
    return model.WithBuffers(8);
}

Model CanonModel() {
    Model model = NewModel("Canon DR-X10C ZEF", "Canon", "DR-X10C ZEF");
    AddExtendedCommands(model, 40);
    AddMultifeedPage(model, {kThreeSensors, kMultifeedZones, kMultifeedTrapMode});
    Add(model, {kStapleDetection, kVerifyCount, kMoireRemoval, kBleedThrough, kThreeSpeeds, kClock});
    AddImprinter(model, {kPrinter1, kPrinter2, kPrinter3, kPrinter4}, {72, 1, 8, 99'999'999, 9});
    // Writes lists for four printers, which fits this model because all four are present.
    AddLeftOffsets(model);
    return model;
}

// Gives 34 profiles: two for each of the 14 rows and six others. Names must be unique, since a
// search stops at the first match.
std::vector<Model> AllModels() {
    std::vector<Model> models;
    for (const FujitsuRow& row : kFujitsuRows) {
        for (const bool extended : {false, true}) models.push_back(FujitsuModel(row, extended));
    }
    models.insert(models.end(), {DocumentSetupModel("B+H", "8000D"), DocumentSetupModel("BBH", "9000D"),
                                 DocumentSetupModel("Kodak", "9000DC"), ElevatorModel("i5200V"),
                                 ElevatorModel("i5600V"), CanonModel()});
    return models;
}

}  // namespace

bool Model::Has(Feature feature) const { return (ByteOf(*this, feature) & feature.mask) == feature.mask; }

Model Model::With(Feature feature) const {
    Model changed = *this;
    Add(changed, {feature});
    return changed;
}

// Clears every bit of the mask, including any that another feature shares. Taking out kFiveSensors
// from a model with kThreeSensors would remove bit 0x10 and so lose both.
Model Model::Without(Feature feature) const {
    Model changed = *this;
    ByteOf(changed, feature) &= ~feature.mask;
    return changed;
}

Model Model::WithBuffers(int sheets) const {
    Model changed = sheets > 0 ? With(kHostBuffers) : Without(kHostBuffers);
    changed.bufferCount = sheets;
    return changed;
}

Model Model::WithoutBoard() const {
    Model changed = *this;
    changed.board = false;
    return changed;
}

Model Model::WithoutEndorser() const {
    Model changed = Without(kFujitsuFrontEndorser).Without(kFujitsuBackEndorser);
    // The header is kept, so the page can still be told by its code and length, but printers,
    // limits and offset lists all read as 0.
    std::ranges::fill(std::span(changed.pageD4).subspan(kPageHeaderSize), 0);
    return changed;
}

// Built at first use, so it does not depend on the order in which static objects are initialized.
// References to its elements stay valid, as the vector never changes.
const std::vector<Model>& Models() {
    static const std::vector<Model> models = AllModels();
    return models;
}

// Returns a pointer into the catalogue, which the caller does not own, or null for an unknown
// name.
const Model* FindModel(std::string_view name) {
    const auto found = std::ranges::find(Models(), name, &Model::name);
    return found == Models().end() ? nullptr : &*found;
}

}  // namespace rig::sim
