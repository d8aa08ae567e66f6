// All the property models of a scanner, for the length of one request: one showing of the Advanced
// Properties sheet, or one step of the endorser counter. Building one costs no store access.
#pragma once

#include <cstdint>

#include "ui/models/about_info.h"
#include "ui/models/adf_properties.h"
#include "ui/models/advanced_color_properties.h"
#include "ui/models/bbh_doc_setup_properties.h"
#include "ui/models/clip_properties.h"
#include "ui/models/color_properties.h"
#include "ui/models/endorser_basic_properties.h"
#include "ui/models/endorser_text_properties.h"
#include "ui/models/imprinter_properties.h"
#include "ui/models/max_doc_properties.h"
#include "ui/models/multifeed_properties.h"
#include "ui/models/rotation_properties.h"
#include "ui/models/scanner_setup_properties.h"
#include "ui/models/toggle_patch_properties.h"

namespace zyv {

// Decides the models and the pages. These are not the codes of the record's dwScannerFamily.
enum class ScannerFamily { Generic, Kodak, Canon, Bbh, KodakI5200V, KodakI5600V };

constexpr bool IsKodakV(ScannerFamily family) {
    return family == ScannerFamily::KodakI5200V || family == ScannerFamily::KodakI5600V;
}

class ZyvScsiAdvProperties {
public:
    ZyvScsiAdvProperties(const ZyvScsiAdvProperties&) = delete;
    ZyvScsiAdvProperties& operator=(const ZyvScsiAdvProperties&) = delete;

    // Every operation takes the host's bag, and stops at the first model that fails.
    [[nodiscard]] int LoadAll(host::Bag bag, bool fujitsuMake);
    // After a failed LoadAll, saves only the models that were loaded and answers that failure.
    [[nodiscard]] int SaveAll(host::Bag bag);

    // These need no LoadAll. `feederMask` holds the paper sources that pass the endorser.
    [[nodiscard]] int AdvancePageCounter(host::Bag bag, std::uint32_t feederMask);
    [[nodiscard]] int RewindPageCounter(host::Bag bag, std::uint32_t feederMask);

    void SetPrinterKind(int kind);

    EndorserBasicProperties* GetEndorserBasic() { return &m_endorserBasic; }
    EndorserTextProperties* GetEndorserText() { return &m_endorserText; }
    ColorProperties* GetColor() { return &m_color; }
    ClipProperties* GetClip() { return &m_clip; }
    DriverLevelRotationProperties* GetDriverLevelRotation() { return &m_rotation; }
    ScannerSetupProperties* GetScannerSetup() { return &m_scannerSetup; }
    ZyvScsiAboutInfo* GetAboutInfo() { return &m_aboutInfo; }
    MultifeedProperties* GetMultifeed() { return &m_multifeed; }
    BbhDocSetupProperties* GetBbhDocSetup() { return &m_bbhDocSetup; }
    ImprinterProperties* GetImprinter() { return &m_imprinter; }
    AdvancedColorProperties* GetAdvancedColor() { return &m_advancedColor; }
    MaxDocProperties* GetMaxDoc() { return &m_maxDoc; }
    TogglePatchProperties* GetTogglePatch() { return &m_togglePatch; }
    ADFProperties* GetADF() { return &m_adf; }

    ScannerFamily m_nScannerFamily = ScannerFamily::Generic;
    std::int32_t m_nActivePage = 0;  // counts among the pages that the sheet shows

protected:
    explicit ZyvScsiAdvProperties(int printerKind) { SetPrinterKind(printerKind); }
    ~ZyvScsiAdvProperties() = default;

private:
    template <class Visit>
    int ForEachModel(Visit visit);
    template <class Model>
    int LoadModel(Model& model, host::Bag bag, bool fujitsuMake);
    void ChooseFamily();
    int MoveCounter(int (EndorserTextProperties::*move)(host::Bag, std::uint32_t), host::Bag bag,
                    std::uint32_t feederMask);

    EndorserBasicProperties m_endorserBasic;
    EndorserTextProperties m_endorserText;
    ColorProperties m_color;
    ClipProperties m_clip;
    DriverLevelRotationProperties m_rotation;
    ScannerSetupProperties m_scannerSetup;
    MultifeedProperties m_multifeed;
    MaxDocProperties m_maxDoc;
    TogglePatchProperties m_togglePatch;
    ZyvScsiAboutInfo m_aboutInfo;
    BbhDocSetupProperties m_bbhDocSetup;
    ImprinterProperties m_imprinter;
    AdvancedColorProperties m_advancedColor;
    ADFProperties m_adf;

    int m_loadStatus = status::kOk;
    const void* m_failedModel = nullptr;
};

class fj4990AdvProperties final : public ZyvScsiAdvProperties {
public:
    fj4990AdvProperties() : ZyvScsiAdvProperties(printer_kind::kFujitsu) {}
};

// For every make but Fujitsu.
class bh8000AdvProperties final : public ZyvScsiAdvProperties {
public:
    bh8000AdvProperties() : ZyvScsiAdvProperties(printer_kind::kOtherMake) {}
};

}  // namespace zyv
