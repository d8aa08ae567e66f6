// SourceREXQMD: what it leaves to the property models: the endorser's counter and text, and the sheet.
#include "framework/cleanup/source_rex_qmd.h"

namespace zyv {

// TODO: connect these to the property models.
void SourceREXQMD::AdvanceEndorserCounter() {}
void SourceREXQMD::RewindEndorserCounter() {}
int SourceREXQMD::CheckEndorserText(const char* text) const {
    return text ? status::kOk : status::kInvalidArgument;
}
int SourceREXQMD::ShowAdvancedProperties(ZyvScsiAdvProperties* properties, void* parentWindow) {
    return SourceQMD::ShowAdvancedProperties(properties, parentWindow);
}

}  // namespace zyv
