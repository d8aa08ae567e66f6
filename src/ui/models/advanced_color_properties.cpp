/*
 * Loads the camera's colour options with their capabilities, and saves the options alone.
 */
#include "ui/models/advanced_color_properties.h"

#include "platform/host/setting_keys.h"
#include "ui/models/setting_rows.h"

namespace zyv {

int AdvancedColorProperties::Load(host::Bag bag) {
    SettingReader reader(bag);
    reader.Read({
        {key::kCameraIccCapable, &m_bIccCapable},
        {key::kCameraSrgbCapable, &m_bSrgbCapable},
        {key::kCameraGammaCapable, &m_bGammaCapable},
        {key::kCameraIccEnable, &m_bIccEnable},
        {key::kCameraSrgbEnable, &m_bSrgbEnable},
        {key::kCameraGammaEnable, &m_bGammaEnable, 1},
        {key::kCameraGammaValue, &m_nGammaValue, 13},
    });
    return reader.Status();
}

// All four settings are written whatever the capabilities say, so a value for an option that the
// camera lacks goes back to the bag too. ColorProperties, by contrast, makes its writes depend on
// them.
int AdvancedColorProperties::Save(host::Bag bag) const {
    SettingWriter writer(bag);
    writer.Write({
        {key::kCameraIccEnable, m_bIccEnable},
        {key::kCameraSrgbEnable, m_bSrgbEnable},
        {key::kCameraGammaEnable, m_bGammaEnable},
        {key::kCameraGammaValue, m_nGammaValue},
    });
    return writer.Status();
}

}  // namespace zyv
