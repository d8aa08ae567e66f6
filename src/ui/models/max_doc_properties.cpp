/*
 * Loads both lengths and the capability flag through a SettingReader, and saves the current length
 * alone.
 */
#include "ui/models/max_doc_properties.h"

#include "platform/host/setting_keys.h"
#include "ui/models/setting_rows.h"

namespace zyv {

int MaxDocProperties::Load(host::Bag bag) {
    SettingReader reader(bag);
    reader.Read({
        {key::kDocumentMaxLength, &m_nMaxLength, 40},
        {key::kDocumentCurrentLength, &m_nCurrentLength, 40},
        {key::kDocumentMaxLengthCapable, &m_bMaxLengthCapable},
    });
    return reader.Status();
}

int MaxDocProperties::Save(host::Bag bag) const {
    SettingWriter writer(bag);
    // The maximum and the capability are not written back, so changes to them stay in this object.
    writer.Write({{key::kDocumentCurrentLength, m_nCurrentLength}});
    return writer.Status();
}

}  // namespace zyv
