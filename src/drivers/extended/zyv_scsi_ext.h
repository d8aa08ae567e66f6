// ZyvSCSIExt: the driver of the extended command set, for Kodak, Canon and BBH scanners and for Fujitsu
// models in their extended configuration. These scanners perform most of the board's functions themselves.
#pragma once

#include "drivers/extended/capability_record.h"
#include "drivers/extended/command_set.h"
#include "drivers/extended/scan_result.h"
#include "drivers/extended/vendor_block.h"
#include "drivers/extended/vendor_page.h"
#include "drivers/fujitsu/fujitsu.h"

namespace zyv {

// Settings travel by two routes. Image functions are stored in m_vendorBlock and wait there for
// the next window, while feeder, multifeed and imprinter settings gather in VendorPage members
// that go out when a group is complete. Results come back through ReadScanResult, and the getters
// answer them for the side that the host has. Overrides hook the driver into the flow of
// Fujitsu<T>, whose members need `this->` or a using-declaration here because the base depends on
// T.
template <class T>
class ZyvSCSIExt : public Fujitsu<T> {
public:
    using Fujitsu<T>::m_lpQMDSpec;

    explicit ZyvSCSIExt(QMDSpec* record);

    // Source operations.
    int OnGetField(const HostCall& call) override;
    int OnSetField(const HostCall& call) override;
    int OnShowDialog(const HostCall& call) override;
    int OnSourceCommand2(const HostCall& call) override;
    int OnSourceCommand59(const HostCall& call) override;
    int OnSourceCommand62(const HostCall& call) override;
    int OnSourceCommand63(const HostCall& call) override;
    int OnSourceCommand64(const HostCall& call) override;
    int OnSourceCommand65(const HostCall& call) override;
    int ApplyScanSettings(bool newPage) override;

    // The model. Sizes are in inches.
    std::string GetModelPath() override { return "bh8xxx"; }
    // The unnamed argument makes no difference: this, the page length and the long document length
    // answer the same for either value, unlike GetMaxWidth and GetMaxLength, which take `feeder`
    // by name.
    float GetModelPageWidth(bool) override { return 5.5F; }
    float GetModelPageLength(bool) override { return 5.0F; }
    float GetMaxWidth(bool feeder) override;
    float GetMaxLength(bool feeder) override;
    float GetMaxLongDocLength(bool) override { return 40.0F; }
    bool IsBoardFeatureAvailable() override;

    // Errors.
    SenseRow LookupSense(std::uint8_t key, std::uint8_t asc, std::uint8_t ascq) override;
    // Only records the sense. Turning key, asc and ascq into a row is the business of LookupSense,
    // and MapErrorIndex deals with the index.
    void InterpretSense() override { this->RecordSense(); }
    int MapErrorIndex(std::uint32_t index) override;

    // Identification. Without `refresh` the page last read is answered.
    int InitCapabilities() override;
    // A plain pass-through to the base class, so that this page can be asked for in the same way
    // as page F1.
    bool GetPageD0(VendorPageD0& page, bool refresh) { return this->ReadVendorPageD0(page, refresh); }
    bool GetPageF1(VendorPageF1& page, int& featureStatus, bool refresh);
    // Reads m_capabilityRecord again, and sets the scanner's clock when it asks for that.
    bool ReadCapabilityPageD4();
    bool DecodeCapabilityPageD4();

    // The window. The scan's own is m_windowData.
    bool InitWindowData(WindowData& window) override;
    // The compiler warns when a caller drops the result, so a descriptor that could not be built
    // does not go unnoticed.
    [[nodiscard]] int BuildWindowDescriptor(WindowData& window);
    int FillVendorWindowArea(WindowData& window) override;
    int BuildVendorWindow(WindowData& window) override;
    // Makes the second window from `window`, and tells `window` what the second one is for.
    void BuildTogglePatchWindow(WindowData& window);
    // Hands out the member itself, not a copy: a change made through the reference is a change to
    // the driver's second window, and the reference is good only while the driver lives.
    WindowData& GetSecondWindowData() { return m_secondWindow; }
    bool SetWindow(const WindowData& window, bool duplex);
    bool SetVendorBlockBit0(bool flag, int& featureStatus);
    bool ComputePageSize(std::uint32_t paperSize, std::uint16_t orientation, std::uint32_t& width,
                         std::uint32_t& length) override;
    int ValidateScanSettings() override;
    std::uint32_t GetCompression() override;
    bool GetJpegPreset(std::uint32_t rank, std::uint32_t& quality, std::uint32_t& yuv) override;

    // The feed.
    int PrepareScan(WindowData& window) override;
    [[nodiscard]] int ApplyQcStopMode();
    bool ModeSelectPage27(bool batch, int& featureStatus, bool stop);
    bool SendRecordQ7();
    // Forgets the multifeed being resolved, the stored imprinter text and that the clock was set.
    void ResetImageDeletion();

    // The scanner's result record of a side.
    bool ReadImageData(Bytes buffer, std::uint32_t& received, std::uint16_t qualifier,
                       bool postRead) override;
    bool GetPhysicalSize(std::uint32_t& width, std::uint32_t& length) override;
    bool PrepareImageRead(std::uint16_t& resolution) override;
    bool SaveScanResult(ScanResult& result) override;
    bool RestoreScanResult(const ScanResult& result) override;
    // These three are about the current record.
    void ClearScanResult() { m_currentResult = {}; }
    // Only looks at the record in hand and never asks the scanner. HasResult is the variant that
    // reads one when the tag is missing.
    bool IsScanResultComplete() const { return m_currentResult.IsTagged(); }
    bool CheckStatusByte(Side side) const;
    // No folded corner is ever reported: the answer is false for either side and the caller's
    // variable is left as it was.
    bool GetFoldedCorner(std::uint32_t& /*corner*/, Side) const { return false; }

    // --- The functions that the scanner performs in the board's place.
    //
    // A setter takes the setting's value, and whether a page that it completes may be sent now. It answers
    // false when the scanner lacks the function, which leaves the error index alone, or when a command
    // failed. A getter that answers false has nothing to tell.
    using Value = std::uint32_t;
    using Setter = bool (ZyvSCSIExt::*)(Value value, bool commit);

    // Public, because the board commands write it as well as the setters below. A field set for
    // one scan is still set for the next, so whoever wants it off has to store a zero.
    VendorBlock m_vendorBlock;

    // Image functions. They take effect with the next window.
    // Decides bHwOrientation for a resolution in dots per inch.
    void CheckHwOrientation(std::uint32_t resolution, bool checkCleanup);
    bool SetWindowContrast(Value value, bool commit);
    bool SetWindowBrightness(Value value, bool commit);
    bool SetWindowGammaByte(Value value, bool commit);
    // The setters that end in SetOption ignore `commit`, since no page is completed here: the
    // value waits in the block. The parameter stays so that they still fit the Setter type and can
    // be called through the same member pointer as the others.
    bool SetGrayscaleGamma(Value value, bool) { return SetOption(block_option::kGrayscaleGamma, value); }
    bool SetColorGamma(Value value, bool) { return SetOption(block_option::kColorGamma, value); }
    bool SetContrastStep(Value value, bool) { return SetOption(block_option::kContrastStep, value); }
    bool SetBrightnessStep(Value value, bool) { return SetOption(block_option::kBrightnessStep, value); }
    bool SetIntelligentBrightness(Value value, bool commit);
    // The block keeps only the low bits of a value, and this field has one bit. Comparing with
    // zero first turns a 2 into 1, where storing it directly would leave 0.
    bool SetIntelligentContrast(Value value, bool) {
        return SetOption(block_option::kAutoContrast, value != 0);
    }
    bool SetAutoCrop(Value value, bool commit);
    bool SetAutoDeskew(Value value, bool commit);
    bool SetDeskewContent(Value value, bool commit);
    bool SetDropoutColorFront(Value value, bool commit);
    bool SetDropoutColorBack(Value value, bool commit);
    bool SetJpegEnable(Value value, bool commit);
    bool SetJpegQualityValue(Value value, bool commit);
    bool SetJpegYuvValue(Value value, bool commit);
    bool SetStapleDetection(Value value, bool) { return SetOption(block_option::kStaple, value); }
    // The value should be 0 or 1, as it is passed on unchanged for a field of one bit. On a
    // scanner without the capability the bit is cleared, whatever was asked for.
    bool SetMoireRemoval(Value value, bool) { return SetOption(block_option::kMoire, value); }
    bool SetCapability38Option(Value value, bool) { return SetOption(block_option::kOption38, value); }
    bool SetVerifyCount(Value value, bool) { return SetOption(block_option::kVerifyCount, value); }
    bool SetPageCountEnable(Value value, bool commit);
    // Independent of SetPageCountEnable: it stores the number in a field of its own and does not
    // touch the switch.
    bool SetPageCountValue(Value value, bool) { return SetOption(block_option::kPageCountValue, value); }
    bool SetScannerSpeed(Value value, bool commit);
    bool SetReduceBleedthrough(Value value, bool) { return SetOption(block_option::kBleedthrough, value); }
    bool SetHighSkewScanMode(Value value, bool) { return SetOption(block_option::kHighSkew, value); }
    bool SetVeryLongDoc(Value value, bool) { return SetOption(block_option::kVeryLongDoc, value); }
    bool SetNegativeInputImage(Value value, bool commit);
    bool SetRaggedEdgeIgnore(Value value, bool) { return SetOption(block_option::kRaggedEdge, value); }
    bool SetRaggedEdgeIgnoreSize(Value value, bool commit);
    bool SetDarkBackgroundCrop(Value value, bool commit);
    bool SetCameraIccEnable(Value value, bool) { return SetOption(block_option::kCameraIcc, value); }
    bool SetCameraSrgbEnable(Value value, bool) { return SetOption(block_option::kCameraSrgb, value); }
    bool SetCameraGammaEnable(Value value, bool) { return SetOption(block_option::kCameraGamma, value); }
    // The value and the switch of SetCameraGammaEnable are separate fields, so setting one does
    // not set the other.
    bool SetCameraGammaValue(Value value, bool) { return SetOption(block_option::kCameraGammaValue, value); }
    // Reads the request bit, 0x08 of byte 2, and not the enable bit at 0x40. Code that changes
    // only the enable bit does not change this answer.
    bool IsAutoDeskewEnabled() const { return m_vendorBlock.Get(vendor_block::kDeskewRequest); }
    bool IsAutoCropEnabled();
    bool GetBcgSliderCapable(Value& value);
    bool GetLongPaperCapable(Value& value);

    // Vendor records.
    void SetRecordQ4Flag(bool flag);
    // Leaves the scanner's count of buffers in dwControlByte.
    bool ReadControlRecord();
    // Selects the image of a rescan.
    bool SetImageId();
    bool SetAdfElevatorHeight(Value value, bool commit);
    bool SetAdfTimeout(Value value, bool commit);
    bool SetSleepModeTimeout(Value value, bool commit);
    bool GetFirmwareId(std::string& text);
    bool GetImprinterId(std::string& text);
    // The bytes stay the driver's, for as long as it lives.
    bool ReadCameraIccProfile(ConstBytes& profile, Side side);

    // Multifeed detection.
    bool SetMultifeedLengthEnable(Value value, bool commit);
    bool SetMultifeedUltrasonicEnable(Value value, bool commit);
    bool SetMultifeedSensors(Value value, bool commit);
    bool SetMultifeedLength(Value value, bool commit);
    bool SetMultifeedSensitivity(Value value, bool commit);
    bool SetMultifeedAction(Value value, bool commit);
    bool SetMultifeedResolveAction(Value value, bool commit);
    bool SetErrorRecovery(Value value, bool commit);
    bool SetRecoverOopAtScanner(Value value, bool commit);
    // Each of the sensor setters from here to SetMultifeedRightmostZoneBottom fixes a sensor and a
    // setting and passes the rest on, which gives it the two-parameter shape of Setter while the
    // work is done once in SetSensor. Sensor and SensorSetting are declared further down in the
    // class; that is allowed because bodies of member functions are compiled as if they stood
    // after the complete class.
    bool SetMultifeedLeftSensorEnable(Value value, bool commit) {
        return SetSensor(Sensor::Left, SensorSetting::Enable, value, commit);
    }
    bool SetMultifeedLeftZoneEnable(Value value, bool commit) {
        return SetSensor(Sensor::Left, SensorSetting::ZoneEnable, value, commit);
    }
    bool SetMultifeedLeftZoneTop(Value value, bool commit) {
        return SetSensor(Sensor::Left, SensorSetting::ZoneTop, value, commit);
    }
    bool SetMultifeedLeftZoneBottom(Value value, bool commit) {
        return SetSensor(Sensor::Left, SensorSetting::ZoneBottom, value, commit);
    }
    bool SetMultifeedLeftSensorMinSize(Value value, bool commit) {
        return SetSensor(Sensor::Left, SensorSetting::MinSize, value, commit);
    }
    // The minimum size and its switch are two settings of the sensor, so a size given through
    // SetMultifeedLeftSensorMinSize does not by itself pass the switch along.
    bool SetMultifeedLeftSensorMinSizeEnable(Value value, bool commit) {
        return SetSensor(Sensor::Left, SensorSetting::MinSizeEnable, value, commit);
    }
    bool SetMultifeedCenterSensorEnable(Value value, bool commit) {
        return SetSensor(Sensor::Center, SensorSetting::Enable, value, commit);
    }
    bool SetMultifeedCenterZoneEnable(Value value, bool commit) {
        return SetSensor(Sensor::Center, SensorSetting::ZoneEnable, value, commit);
    }
    bool SetMultifeedCenterZoneTop(Value value, bool commit) {
        return SetSensor(Sensor::Center, SensorSetting::ZoneTop, value, commit);
    }
    bool SetMultifeedCenterZoneBottom(Value value, bool commit) {
        return SetSensor(Sensor::Center, SensorSetting::ZoneBottom, value, commit);
    }
    bool SetMultifeedCenterSensorMinSize(Value value, bool commit) {
        return SetSensor(Sensor::Center, SensorSetting::MinSize, value, commit);
    }
    bool SetMultifeedCenterSensorMinSizeEnable(Value value, bool commit) {
        return SetSensor(Sensor::Center, SensorSetting::MinSizeEnable, value, commit);
    }
    bool SetMultifeedRightSensorEnable(Value value, bool commit) {
        return SetSensor(Sensor::Right, SensorSetting::Enable, value, commit);
    }
    bool SetMultifeedRightZoneEnable(Value value, bool commit) {
        return SetSensor(Sensor::Right, SensorSetting::ZoneEnable, value, commit);
    }
    bool SetMultifeedRightZoneTop(Value value, bool commit) {
        return SetSensor(Sensor::Right, SensorSetting::ZoneTop, value, commit);
    }
    bool SetMultifeedRightZoneBottom(Value value, bool commit) {
        return SetSensor(Sensor::Right, SensorSetting::ZoneBottom, value, commit);
    }
    bool SetMultifeedRightSensorMinSize(Value value, bool commit) {
        return SetSensor(Sensor::Right, SensorSetting::MinSize, value, commit);
    }
    bool SetMultifeedRightSensorMinSizeEnable(Value value, bool commit) {
        return SetSensor(Sensor::Right, SensorSetting::MinSizeEnable, value, commit);
    }
    // The two outermost sensors have four setters each, where left, centre and right have six:
    // there is none for the minimum size or its switch.
    bool SetMultifeedLeftmostSensorEnable(Value value, bool commit) {
        return SetSensor(Sensor::Leftmost, SensorSetting::Enable, value, commit);
    }
    bool SetMultifeedLeftmostZoneEnable(Value value, bool commit) {
        return SetSensor(Sensor::Leftmost, SensorSetting::ZoneEnable, value, commit);
    }
    bool SetMultifeedLeftmostZoneTop(Value value, bool commit) {
        return SetSensor(Sensor::Leftmost, SensorSetting::ZoneTop, value, commit);
    }
    bool SetMultifeedLeftmostZoneBottom(Value value, bool commit) {
        return SetSensor(Sensor::Leftmost, SensorSetting::ZoneBottom, value, commit);
    }
    bool SetMultifeedRightmostSensorEnable(Value value, bool commit) {
        return SetSensor(Sensor::Rightmost, SensorSetting::Enable, value, commit);
    }
    bool SetMultifeedRightmostZoneEnable(Value value, bool commit) {
        return SetSensor(Sensor::Rightmost, SensorSetting::ZoneEnable, value, commit);
    }
    bool SetMultifeedRightmostZoneTop(Value value, bool commit) {
        return SetSensor(Sensor::Rightmost, SensorSetting::ZoneTop, value, commit);
    }
    bool SetMultifeedRightmostZoneBottom(Value value, bool commit) {
        return SetSensor(Sensor::Rightmost, SensorSetting::ZoneBottom, value, commit);
    }

    // The imprinter. The counter's width is in bits.
    bool ProbeImprinter(Value& counterWidth, bool refresh);
    bool SetEndorserEnable(Value value, bool commit);
    bool SetEndorserSelectionA(Value value, bool commit);
    bool SetEndorserSelectionB(Value value, bool commit);
    bool SetEndorseEnableA(Value value, bool commit);
    bool SetEndorseEnableB(Value value, bool commit);
    bool SetImprintOnPatch(Value value, bool commit);
    bool SetPageIndexEnable(Value value, bool commit);
    bool SetPageIndexDigitCount(Value value, bool commit);
    bool SetPageIndexStartValue(Value value, bool commit);
    bool SetPageIndexIncValue(Value value, bool commit);
    bool SetPageIndexIncOnPatch(Value value, bool commit);
    bool SetPageIndexIncPatchType(Value value, bool commit);
    bool SetPageIndexResetOnPatch(Value value, bool commit);
    bool SetPageIndexResetValue(Value value, bool commit);
    bool SetPageIndexResetPatchType(Value value, bool commit);
    bool SetTextOffsetTop(Value value, bool commit);
    bool SetTextOffsetLeft(Value value, bool commit);
    bool SetCharRotation(Value value, bool commit);
    bool SetCharSize(Value value, bool commit);
    bool SetCharSpacing(Value value, bool commit);
    bool SetFormatStringType(Value value, bool commit);
    // Takes text and therefore does not fit the Setter type, so it has to be called by name. The
    // view does not own its characters, which must stay valid for the length of the call.
    bool SetFormatString(std::string_view format, bool commit);
    // These always answer true.
    bool GetEndorserWord(Value& value);
    bool GetCounterValue(Value& value);
    bool GetCharRotationCapable(Value& value);
    // The limit comes from m_capabilityRecord as it was last read, and the same goes for the other
    // getters here that name the record. After a change of scanner they are only as fresh as that
    // record, which ReadCapabilityPageD4 renews.
    bool GetTextOffsetTopMax(Value& value) {
        return AnswerOfImprinter(value, m_capabilityRecord.MaxTopOffset());
    }
    bool GetTextOffsetUnits(Value& value);
    bool GetPageIndexMaxStep(Value& value) { return AnswerOfImprinter(value, m_capabilityRecord.MaxStep()); }
    bool GetPageIndexMaxStart(Value& value) {
        return AnswerOfImprinter(value, m_capabilityRecord.MaxStart());
    }
    bool GetPageIndexMinDigits(Value& value) {
        return AnswerOfImprinter(value, m_capabilityRecord.MinDigits());
    }
    bool GetPageIndexMaxDigits(Value& value) {
        return AnswerOfImprinter(value, m_capabilityRecord.MaxDigits());
    }
    bool GetPageIndexCapable(Value& value) {
        return AnswerOfImprinter(value, m_capabilityRecord.PageIndexModes());
    }
    bool GetFormatStringMax(Value& value);
    // The 1 is fixed and no field of the capability record is consulted, unlike in the limits
    // above.
    bool GetFormatStringCapable(Value& value) { return AnswerOfImprinter(value, 1); }
    bool GetEndorseCapable(Value& value);
    bool GetTextRoom(Value& value, std::uint32_t digits);

    // The results of a side. ReadScanResult fills the latest record, on either thread; the getters answer
    // from the current one. Signed results come in two's complement.
    bool ReadScanResult();
    bool IsTogglePatchDelete(Value& value, Side side);
    bool GetDetectedPatchCode(Value& value, Side side);
    // HasResult has to stand first. It reads a record when the current one is not tagged, and if
    // that fails the && stops there, so the answer is false without a look into the record.
    // HasSkewResult works the same way.
    bool IsSizeDetectionComplete() { return HasResult() && m_currentResult.SizeDetected(); }
    bool HasSkewResult() { return HasResult() && m_currentResult.HasSkew(); }
    bool IsAutoCropComplete();
    // Value is unsigned, so a negative result such as -3 arrives as 0xFFFFFFFD, or 4294967293. The
    // caller has to convert it to a signed 32-bit type before comparing or calculating with it.
    bool GetSkewAngle(Value& value, Side side);
    bool GetDocumentWidth(Value& value, Side side);
    bool GetDocumentHeight(Value& value, Side side);
    bool GetUpperLeftX(Value& value, Side side);
    bool GetUpperLeftY(Value& value, Side side);
    bool GetDetectedBrightness(Value& value, Side side);
    bool GetDetectedContrast(Value& value, Side side);
    bool GetResultSize(Value& value);
    bool GetColorConfidence(Value& value);
    bool GetResultByte31(Value& value);
    bool GetDetectedColor(Value& value);
    bool IsHwRotationComplete(Value& value);
    bool IsOrientationComplete(Value& value);
    bool GetImageId(Value& value);
    bool GetOutputColorFormat(Value& value);
    // What the persistent bag holds comes first. Without `result` they read the current record.
    bool GetAnnotationText(std::string& text, const ScanResultRecord* result = nullptr);
    bool GetPageIndex(Value& value, const ScanResultRecord* result = nullptr);

protected:
    // Compares the whole text exactly: a make of "ABC Corp" does not match "ABC" here, but does
    // with MakeBeginsWith, which also ignores case. Both go through m_lpQMDSpec without a check,
    // so the record must be in place before they are called.
    bool MakeIs(std::string_view make) const { return TextOf(m_lpQMDSpec->szMakeDesc) == make; }
    bool MakeBeginsWith(std::string_view make) const {
        return StartsWithNoCase(TextOf(m_lpQMDSpec->szMakeDesc), make);
    }

    CapabilityRecord m_capabilityRecord;
    VendorPageF1 m_vpdPageF1{};

private:
    // How far the host's polling of field::kScannerStatus has got with one condition.
    struct Resolution {
        // The host polls in separate calls, so the step reached has to be kept between them. A
        // fresh Resolution is idle, with code kOk and no sheet pending.
        enum class Step { Idle, Failing, Reported, Repeated };
        Step step = Step::Idle;
        int code = status::kOk;
        bool pending = false;  // the scanner holds a multifeed sheet
    };

    void ReadImprinterCapabilities();
    bool ReadFujitsuCapabilities();
    void SetClockOnce();

    // If both codes are listed no form is left, which is Neither, and callers must be ready for
    // it. If only the extended code is listed, the Fujitsu form remains.
    enum class Form { Extended, Fujitsu, Neither };
    // Which command set's form of a command the scanner takes: a listed code rules its form out.
    Form FormOf(std::uint32_t extendedCode, std::uint32_t fujitsuCode) const;
    // The order of the arguments matters: the extended code comes first. Swapped, a listed
    // kWindowFunctions would rule out the Fujitsu form instead of the extended one.
    Form WindowForm() const { return FormOf(feature::kWindowFunctions, feature::kWindowVendorArea); }
    Form SizeForm() const;

    // The steps of PrepareScan.
    bool HasStopped();
    void ContinueFeed();
    // The steps that answer an int are marked nodiscard, so the compiler warns where PrepareScan
    // would drop a failure and carry on to the next step. Those that answer void have no failure
    // to hand back.
    [[nodiscard]] int StartFeed(WindowData& window);
    [[nodiscard]] int SendModePages();
    [[nodiscard]] int SendFeedMode();
    void ReadCameraProfiles();
    [[nodiscard]] int SendWindows(WindowData& window);
    std::uint32_t ChooseSecondWindow();
    std::uint32_t ChooseMultifeedAction();
    [[nodiscard]] int LoadPaper();
    [[nodiscard]] int AcquireSide(const WindowData& window);
    [[nodiscard]] int FinishSide(int result);
    void SetFeederStateIfParked(FeederState state);

    [[nodiscard]] int DecidePrefetch(const WindowData& window);
    [[nodiscard]] int DecidePlainPrefetch(std::uint32_t stopMode);
    [[nodiscard]] int DecideBufferedPrefetch(const WindowData& window, std::uint32_t stopMode);
    [[nodiscard]] int CountScannerBuffers();
    void GiveUpPrefetch();
    // Besides its result it hands a number of buffers through the reference, so the result has to
    // be looked at before that number is used.
    [[nodiscard]] int DecideOperatingMode(const WindowData& window, std::uint32_t stopMode,
                                          std::uint32_t& buffers);
    [[nodiscard]] int ChangeOperatingMode(std::uint32_t mode);

    // The value of field::kScannerStatus: the first for Kodak and BBH scanners, the second for the rest.
    int ApplyImageDeletion();
    int ReadCondition();
    bool ReadStatusPage(StatusPage& page);
    int HandOverCondition(int code);
    int HandOverFailure(int code);
    bool IsDeletedTogglePatch();
    [[nodiscard]] int ClearMultifeed();
    [[nodiscard]] int ResolveMultifeed(std::uint16_t word);
    void SendCommandWord(std::uint16_t word);

    // Kept apart from the scan's own m_windowData, so that building the bitonal window does not
    // overwrite the settings of the first one.
    WindowData m_secondWindow;
    EjectState m_nStopState = EjectState::None;
    Resolution m_resolution;
    // Starts false and is set back to false by ResetImageDeletion, after which the scanner's clock
    // can be set again.
    bool m_bClockSet = false;

    // --- The state of the functions that the scanner performs in the board's place.
    enum class Sensor { Left, Center, Right, Leftmost, Rightmost };  // in the order of the page
    enum class SensorSetting { Enable, ZoneEnable, ZoneTop, ZoneBottom, MinSize, MinSizeEnable };

    // The option carries the whole decision: the field, the capability it needs and what happens
    // without it. With the capability the value is stored. Without it the answer is false, and the
    // field follows option.without: for kMoire a 1 from earlier becomes 0, while for kStaple it
    // stays 1.
    bool SetOption(const BlockOption& option, Value value);
    void StoreDeskew(Value value, bool withEnable);
    bool SetAdfField(BitField field, Value value, bool commit);
    bool ReadUnitId(std::string& text, std::uint16_t qualifier);
    bool ReadIccChunks(std::vector<std::uint8_t>& profile, std::uint8_t windowId);

    bool MarkMultifeedField(BitField field);
    bool SetSensor(Sensor sensor, SensorSetting setting, Value value, bool commit);
    // VendorPage sends nothing until the group is complete, and `commit` counts only at that
    // moment. When a group changes a field but ends without `commit`, its marks are used up and
    // the page stays pending, so the next complete group with `commit` makes it go out even if
    // that group changed nothing itself.
    bool ApplyMultifeedPage(bool commit);
    bool RecoversWithMultifeed() const;
    void StoreErrorRecovery(Value value);

    bool MarkImprinterField(BitField field);
    // A setter whose field depends on a further ability of the imprinter passes the outcome of
    // that test as `capable`. The others leave it out and count as capable.
    bool SetImprinterField(BitField field, Value value, bool commit, bool capable = true);
    bool SwitchPrinterOff(int first, bool commit);
    bool ApplyImprinterPage(bool commit);
    bool SendImprinterPage();
    void SelectTextPrinter(Value printer);
    bool ApplyImprinterText(std::uint8_t kind, bool commit);
    bool AnswerOfImprinter(Value& value, Value answer) const;

    // The tag is tested first, so a record already in hand costs no command. Only when it is
    // missing is the scanner asked, and false then means that the read failed.
    bool HasResult() { return m_currentResult.IsTagged() || ReadScanResult(); }
    bool Answer(Value& value, Value answer);
    bool AnswerOfSide(Value& value, Side side, Value answer);

    // With prefetch the scanner can be ahead of the host. A getter that answered from this record
    // could then describe a later side than the one the host is asking about.
    ScanResultRecord m_latestResult;   // of whichever thread has the scanner
    // ClearScanResult puts it back to an empty record, which the getters that go through HasResult
    // take as a reason to read again.
    ScanResultRecord m_currentResult;  // of the side that the host has

    // Built before the constructor's body runs, with no field marked yet. A field added to the
    // list of one of these pages also needs a setter that marks it: without one the group is never
    // complete and the page is never due to be sent.
    VendorPage m_adfPage = MakeAdfPage();
    VendorPage m_multifeedPage = MakeMultifeedPage();
    VendorPage m_imprinterPage = MakeImprinterPage();
    VendorPage m_imprinterText = MakeImprinterTextPage();
    bool m_bImprinterTextStored = false;  // when false, even the same text is sent again
    bool m_bFormatStringType = true;      // the two bits of the endorser word
    bool m_bPageIndexOn = true;
    Value m_dwSleepTimeout = 0;  // as last sent
    // One profile for each side. ReadCameraIccProfile hands out views of these bytes, so a vector
    // must not be refilled or resized while a caller may still hold its view, as that can move the
    // bytes elsewhere.
    std::array<std::vector<std::uint8_t>, 2> m_iccProfiles;
};

}  // namespace zyv
