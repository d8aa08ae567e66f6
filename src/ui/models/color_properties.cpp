/*
 * Loads the colour dropout and JPEG settings and saves those that the scanner is capable of. The
 * caller says whether the make is Fujitsu, which changes only the default JPEG quality: 60 for
 * Fujitsu and 65 for others.
 */
#include "ui/models/color_properties.h"

#include "platform/host/setting_keys.h"
#include "platform/host/setting_values.h"
#include "ui/models/setting_rows.h"

namespace zyv {

int ColorProperties::Load(host::Bag bag, bool fujitsuMake) {
    SettingReader reader(bag);
    reader.Read({
        {key::kScannerColorDropoutCapable, &m_nDropoutCapable},
        {key::kScanDuplexCapable, &m_bDuplexCapable},
        {key::kScannerColorDropoutFrontBaseColor, &m_nFrontDropoutColor},
        {key::kScannerColorDropoutBackBaseColor, &m_nBackDropoutColor},
        {key::kJpegCapable, &m_nJpegCapable},
        {key::kJpegYuvCapable, &m_nJpegYuvCapable},
        {key::kJpegEnable, &m_nJpegEnable, kJpegOn},
        {key::kJpegQualityRank, &m_nJpegQualityRank},
        {key::kJpegYuvCustomValue, &m_nJpegYuvValue, 64},
        {key::kJpegQualityCustomValue, &m_nJpegQualityValue, fujitsuMake ? 60 : 65},
    });
    // Too late to choose the quality default above, which is why the make also comes in as a flag.
    reader.ReadMake(m_strMake);
    return reader.Status();
}

int ColorProperties::Save(host::Bag bag) const {
    // The back colour needs duplex as well: a simplex scanner with dropout gets its front colour
    // written and its back colour left alone. All four JPEG settings depend on m_nJpegCapable;
    // m_nJpegYuvCapable plays no part here.
    const bool dropout = m_nDropoutCapable != 0;
    const bool jpeg = m_nJpegCapable != 0;
    SettingWriter writer(bag);
    writer.Write({
        {key::kScannerColorDropoutFrontBaseColor, m_nFrontDropoutColor, dropout},
        {key::kScannerColorDropoutBackBaseColor, m_nBackDropoutColor, dropout && m_bDuplexCapable},
        {key::kJpegEnable, m_nJpegEnable, jpeg},
        {key::kJpegQualityRank, m_nJpegQualityRank, jpeg},
        {key::kJpegYuvCustomValue, m_nJpegYuvValue, jpeg},
        {key::kJpegQualityCustomValue, m_nJpegQualityValue, jpeg},
    });
    return writer.Status();
}

}  // namespace zyv
