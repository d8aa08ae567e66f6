/*
 * Carries the document set-up between the host's bag and the fields of the model. Load takes
 * capabilities, limits and settings together, and Save returns only the settings.
 * ZyvScsiAdvProperties calls either one only for a family that has this set-up.
 */
#include "ui/models/bbh_doc_setup_properties.h"

#include "platform/host/setting_keys.h"
#include "ui/models/setting_rows.h"

namespace zyv {

int BbhDocSetupProperties::Load(host::Bag bag) {
    SettingReader reader(bag);
    // The largest ragged edge size defaults to 255 and the crop value to 1; the same values need
    // not stand in a new object, where the crop value is 0.
    reader.Read({
        {key::kMultipleSpeedsCapable, &m_nMultipleSpeedsCapable},
        {key::kScannerSpeedSelection, &m_nSpeedSelection},
        {key::kDocSetupVeryLongDocCapable, &m_bVeryLongDocCapable},
        {key::kDocSetupHighSkewScanModeCapable, &m_bHighSkewCapable},
        {key::kDocSetupNegativeInputImageCapable, &m_bNegativeImageCapable},
        {key::kDocSetupRaggedEdgeIgnoreCapable, &m_bRaggedEdgeCapable},
        {key::kDocSetupRaggedEdgeIgnoreSizeMin, &m_nRaggedEdgeMin},
        {key::kDocSetupRaggedEdgeIgnoreSizeMax, &m_nRaggedEdgeMax, 255},
        {key::kDocSetupVeryLongDocEnable, &m_bVeryLongDocEnable},
        {key::kDocSetupHighSkewScanModeEnable, &m_bHighSkewEnable},
        {key::kDocSetupNegativeInputImageEnable, &m_nNegativeImageEnable},
        {key::kDocSetupRaggedEdgeIgnoreEnable, &m_bRaggedEdgeEnable},
        {key::kDocSetupRaggedEdgeIgnoreUnits, &m_nRaggedEdgeUnits},
        {key::kDocSetupRaggedEdgeIgnoreSize, &m_nRaggedEdgeSize},
        {key::kDarkBackgroundCropValue, &m_nDarkBackgroundCrop, 1},
        {key::kDarkBackgroundCropCapable, &m_bDarkBackgroundCropCapable},
    });
    return reader.Status();
}

// No row depends on a capability, and the ragged edge size is not compared with its limits. With
// limits of 0 and 255, a size of 300 set through the accessor would be passed on as 300.
int BbhDocSetupProperties::Save(host::Bag bag) const {
    SettingWriter writer(bag);
    writer.Write({
        {key::kScannerSpeedSelection, m_nSpeedSelection},
        {key::kDocSetupVeryLongDocEnable, m_bVeryLongDocEnable},
        {key::kDocSetupHighSkewScanModeEnable, m_bHighSkewEnable},
        {key::kDocSetupNegativeInputImageEnable, m_nNegativeImageEnable},
        {key::kDocSetupRaggedEdgeIgnoreEnable, m_bRaggedEdgeEnable},
        {key::kDocSetupRaggedEdgeIgnoreUnits, m_nRaggedEdgeUnits},
        {key::kDocSetupRaggedEdgeIgnoreSize, m_nRaggedEdgeSize},
        {key::kDarkBackgroundCropValue, m_nDarkBackgroundCrop},
    });
    return writer.Status();
}

}  // namespace zyv
