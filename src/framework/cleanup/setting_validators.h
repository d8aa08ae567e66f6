// The SettingValidators: whether a setting or a result makes sense for the page in hand.
#pragma once

#include "framework/cleanup/setting_table.h"

namespace zyv {

int ValidateAnySetting(SourceREXQMD& source, BoundSetting& entry);

// By the format of the scan. A level is a brightness or a contrast.
int ValidateGrayLutLevel(SourceREXQMD& source, BoundSetting& entry);
int ValidateGrayLutGamma(SourceREXQMD& source, BoundSetting& entry);
int ValidateColorLutLevel(SourceREXQMD& source, BoundSetting& entry);
int ValidateColorLutGamma(SourceREXQMD& source, BoundSetting& entry);

// Available while automatic deskew is off.
int ValidateAutoDeskew(SourceREXQMD& source, BoundSetting& entry);

// A colour page has such a result only on a scanner that deskews. The second one lets its status through.
int ValidateColorResult(SourceREXQMD& source, BoundSetting& entry);
int ValidateColorResultValue(SourceREXQMD& source, BoundSetting& entry);

// Once for each side of a batch's first sheet. With the profile switched off, it clears the side's
// earlier profile in the host's bag instead, and can answer the store's error.
int ValidateCameraIccProfile(SourceREXQMD& source, BoundSetting& entry);

}  // namespace zyv
