/*
 * Loads the angles with the capabilities that govern them, and saves each angle only if those
 * capabilities allow it.
 */
#include "ui/models/rotation_properties.h"

#include "platform/host/setting_keys.h"
#include "ui/models/setting_rows.h"

namespace zyv {

int DriverLevelRotationProperties::Load(host::Bag bag) {
    // The bit for 0 degrees. A preset of 0 would set no angle bit at all.
    constexpr int kUpright = 8;
    SettingReader reader(bag);
    reader.Read({
        {key::kDriverLevelRotateCapable, &m_nRotateCapable},
        {key::kScanDuplexCapable, &m_bDuplexCapable},
        {key::kDriverLevelRotateFrontAngle, &m_nFrontAngle, kUpright},
        {key::kDriverLevelRotateBackAngle, &m_nBackAngle, kUpright},
    });
    reader.ReadMake(m_strMake);
    return reader.Status();
}

int DriverLevelRotationProperties::Save(host::Bag bag) const {
    // The back angle needs duplex as well; without it the row is skipped and the store keeps its
    // earlier value.
    const bool rotates = m_nRotateCapable != 0;
    SettingWriter writer(bag);
    writer.Write({
        {key::kDriverLevelRotateFrontAngle, m_nFrontAngle, rotates},
        {key::kDriverLevelRotateBackAngle, m_nBackAngle, rotates && m_bDuplexCapable},
    });
    return writer.Status();
}

}  // namespace zyv
