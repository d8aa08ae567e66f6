// The C interfaces of the host's libraries. The files in imports/ give each function its library and
// its exported name or ordinal. Whatever must be corrected for a real host is in this folder.
#pragma once

#include <cstdint>

#include "platform/abi.h"

namespace zyv::host {

// The host's handles are opaque 32-bit words; 0 is "none".
using BagHandle = std::uint32_t;
using TableHandle = std::uint32_t;
using ImageHandle = std::uint32_t;      // a stored page
using WorkImageHandle = std::uint32_t;  // an image opened for pixel operations
using CopySettingsHandle = std::uint32_t;
using ResourcesHandle = std::uint32_t;

// What the image library tells about an opened image. Only the named words are used.
struct ImageInfo {
    std::uint32_t reserved0[3];
    std::uint32_t bitsPerSample;
    std::uint32_t samplesPerPixel;
    std::uint32_t reserved5[5];
    std::uint32_t horizontalDpi;
    std::uint32_t verticalDpi;
};

// The rectangle of PXLImageClip, in pixels.
struct ClipWords {
    std::uint32_t top;
    std::uint32_t left;
    std::uint32_t width;
    std::uint32_t height;
};

}  // namespace zyv::host

extern "C" {

// QMD310.dll: the module library.
int ZYV_STDCALL QMD_DefProcessProc(void* record, std::uint32_t message, std::uint32_t subCode,
                                   std::uint32_t arg, void* param, std::uint32_t paramSize);
int ZYV_STDCALL QMD_CallProcessProc(void* record, std::uint32_t message, std::uint32_t subCode,
                                    std::uint32_t arg, void* param, std::uint32_t paramSize);

// bgs.dll: the attribute store. A read of an absent key answers 2 and leaves the output alone.
int ZYV_STDCALL BGS_GetSettingAttrStore(zyv::host::BagHandle bag, const char* key, const char* attribute,
                                        zyv::host::BagHandle* store);
int ZYV_STDCALL BGS_SetSettingAttrStore(zyv::host::BagHandle bag, const char* key, const char* attribute,
                                        zyv::host::BagHandle store);
int ZYV_STDCALL BGS_GetSettingDword(zyv::host::BagHandle bag, const char* key, const char* attribute,
                                    std::uint32_t* value);
int ZYV_STDCALL BGS_SetSettingDword(zyv::host::BagHandle bag, const char* key, const char* attribute,
                                    std::uint32_t value);
int ZYV_STDCALL BGS_GetSettingString(zyv::host::BagHandle bag, const char* key, const char* attribute,
                                     char* text, std::uint32_t capacity);
int ZYV_STDCALL BGS_SetSettingString(zyv::host::BagHandle bag, const char* key, const char* attribute,
                                     const char* text);
int ZYV_STDCALL BGS_GetSettingSize(zyv::host::BagHandle bag, const char* key, const char* attribute,
                                   std::uint32_t* size);
int ZYV_STDCALL BGS_GetSettingBuffer(zyv::host::BagHandle bag, const char* key, const char* attribute,
                                     void* buffer, std::uint32_t capacity);
int ZYV_STDCALL BGS_SetSettingBuffer(zyv::host::BagHandle bag, const char* key, const char* attribute,
                                     const void* buffer, std::uint32_t length);
int ZYV_STDCALL BGS_SetSettingImage(zyv::host::BagHandle bag, const char* key, const char* attribute,
                                    zyv::host::ImageHandle image);
int ZYV_STDCALL BGS_Release(zyv::host::BagHandle bag);
int ZYV_STDCALL BGS_UtilGetCurrentBag(zyv::host::BagHandle hostBag, std::uint32_t mode,
                                      zyv::host::BagHandle* bag);
int ZYV_STDCALL BGS_UtilGetPersistentBag(zyv::host::BagHandle hostBag, std::uint32_t mode,
                                         zyv::host::BagHandle* bag);
int ZYV_STDCALL BGS_UtilAppendNewCurrentBag(zyv::host::BagHandle hostBag, std::uint32_t mode,
                                            zyv::host::BagHandle* bag);
int ZYV_STDCALL BGS_UtilIsCurrentFront(zyv::host::BagHandle hostBag, std::uint32_t* front);
int ZYV_STDCALL BGS_UtilSetScannerIsBlackBackgroundDefault(zyv::host::BagHandle hostBag, std::uint32_t black);
// Appends one item to a packed text; `value` addresses a 32-bit word or a text.
int ZYV_STDCALL UtilAttribute_Pack(char* packed, std::uint32_t capacity, const char* key,
                                   const char* attribute, std::uint32_t isDword, const void* value);

// MQL310.dll: the class library.
int ZYV_STDCALL MQL_CheckRecord(const void* block, std::uint32_t size, std::uint32_t mode);
int ZYV_STDCALL MQL_CreateTable(zyv::host::TableHandle* table);
int ZYV_STDCALL MQL_DestroyTable(zyv::host::TableHandle table);
// `defaultValue` is a number, or the address of the default text.
int ZYV_STDCALL MQL_AddField(zyv::host::TableHandle table, std::uint32_t id, std::uint32_t flags,
                             std::uint32_t isScanField, std::uint32_t minimum, std::uint32_t maximum,
                             std::uint32_t reserved7, std::uint32_t reserved8, std::uint32_t capability,
                             std::uintptr_t defaultValue, const char* name, std::uint32_t type,
                             std::uint32_t textCapacity, std::uint32_t offset, std::uint32_t capabilityOffset,
                             std::uint32_t reserved16, std::uint32_t size, std::uint32_t reserved18,
                             std::uint32_t reserved19);
int ZYV_STDCALL MQL_LoadDefaults(zyv::host::TableHandle table, void* record);
int ZYV_STDCALL MQL_GetFieldCount(zyv::host::TableHandle table, std::uint32_t* count);
// A read fills the `paramSize` bytes at `param`; for a write `param` is the number, or a text's address.
int ZYV_STDCALL MQL_GetField(zyv::host::TableHandle table, void* record, std::uint32_t id, std::uint32_t arg,
                             std::uint32_t paramSize, std::uint32_t count, std::uint32_t index, void* param,
                             std::uint32_t reserved);
int ZYV_STDCALL MQL_SetField(zyv::host::TableHandle table, void* record, std::uint32_t id, std::uint32_t arg,
                             std::uint32_t paramSize, std::uint32_t count, std::uint32_t index, void* param,
                             std::uint32_t reserved);
int ZYV_STDCALL MQL_LoadLibrary(const char* path, void** library);
void* ZYV_STDCALL MQL_Allocate(std::uint32_t size, std::uint32_t flags, int* status);
void ZYV_STDCALL MQL_Free(void* block);
// The ini readers answer 0 when they gave the value or the default.
int ZYV_STDCALL MQL_ReadIniNumber(const char* section, const char* key, std::uint32_t fallback,
                                  std::uint32_t* value, const char* file);
int ZYV_STDCALL MQL_ReadIniText(const char* section, const char* key, const char* fallback, char* text,
                                std::uint32_t capacity, const char* file);
int ZYV_STDCALL MQL_WriteIniText(const char* section, const char* key, const char* text, const char* file);
std::int32_t ZYV_STDCALL MQL_HundredthMmToThousandthInch(std::int32_t length);
std::int32_t ZYV_STDCALL MQL_ThousandthInchToHundredthMm(std::int32_t length);

// ASR310.dll: the assertion library.
void ZYV_STDCALL ASR_Report(const char* file, const char* condition, std::uint32_t line);

// TXR.dll: localized resources.
int ZYV_STDCALL TXR_Open(void* module, const char* name, zyv::host::ResourcesHandle* resources);
int ZYV_STDCALL TXR_GetResourceHandle(zyv::host::ResourcesHandle resources, void** module);
int ZYV_STDCALL TXR_GetTargetLocaleString(zyv::host::ResourcesHandle resources, char* text,
                                          std::uint32_t capacity, std::uint32_t kind);
int ZYV_STDCALL TXR_Close(zyv::host::ResourcesHandle resources);

// ZyvConfigIO.dll: the configuration tree. A read without a default fails for a missing value.
// ZCIO_AppendPath adds a backslash and the component; the caller provides the room.
int ZYV_STDCALL ZCIO_AppendPath(char* path, const char* component);
int ZYV_STDCALL ZCIO_GetConfigParamInt(const char* path, const char* name, std::int32_t* value,
                                       const std::int32_t* fallback);
int ZYV_STDCALL ZCIO_GetConfigParamStr(const char* path, const char* name, char* text, std::uint32_t* size,
                                       const char* fallback);
int ZYV_STDCALL ZCIO_SetConfigParamInt(const char* path, const char* name, std::int32_t value);
int ZYV_STDCALL ZCIO_SetConfigParamStr(const char* path, const char* name, const char* text);

// DevRoster.dll: the scanner roster.
int ZYV_CDECL DevRoster_Reserve();
int ZYV_CDECL DevRoster_GetCurrentScanner(char* name, std::uint32_t capacity);

// DSKF310.DLL: image storage.
int ZYV_STDCALL DSKF_CommitFormat(zyv::host::ImageHandle image);
int ZYV_STDCALL DSKF_Release(zyv::host::ImageHandle image);
std::uint32_t ZYV_STDCALL DSKF_GetProperty(zyv::host::ImageHandle image, std::uint32_t property, int* status);
void ZYV_STDCALL DSKF_SetProperty(zyv::host::ImageHandle image, std::uint32_t property, std::uint32_t value,
                                  int* status);
int ZYV_STDCALL DSKF_WriteData(zyv::host::ImageHandle image, const void* data, std::uint32_t length,
                               std::uint32_t* context, std::uint32_t last);
int ZYV_STDCALL DSKF_BeginWrite(zyv::host::ImageHandle image, std::uint32_t* context,
                                std::uint32_t* blockSize, std::uint32_t raw, std::uint32_t pitch);

// PXL310.dll: the image library.
int ZYV_STDCALL PXLStorageCreateDescrip(std::uint32_t reserved, std::uint32_t storageKind,
                                        zyv::host::ImageHandle* image, std::uint32_t create);
int ZYV_STDCALL PXLStorageGetImage(zyv::host::ImageHandle image, zyv::host::ImageHandle* stored,
                                   zyv::host::WorkImageHandle* work, std::uint32_t kind, std::uint32_t load);
int ZYV_STDCALL PXLStoragePutImage(zyv::host::ImageHandle image, zyv::host::WorkImageHandle work);
int ZYV_STDCALL PXLImageWidthToAlignPitch(std::uint32_t width, std::uint32_t bitsPerSample,
                                          std::uint32_t samplesPerPixel, std::uint32_t* pitch);
int ZYV_STDCALL PXLSettingsOpen(zyv::host::CopySettingsHandle* settings);
int ZYV_STDCALL PXLSettingsClose(zyv::host::CopySettingsHandle settings);
int ZYV_STDCALL PXLImageCopy(zyv::host::ImageHandle source, zyv::host::ImageHandle target,
                             zyv::host::CopySettingsHandle settings);
int ZYV_STDCALL PXLImageOpen(zyv::host::WorkImageHandle* work);
int ZYV_STDCALL PXLImageClose(zyv::host::WorkImageHandle work);
zyv::host::ImageInfo* ZYV_STDCALL DerefImageHandle(zyv::host::WorkImageHandle work, int* status);
int ZYV_STDCALL PXLSet(zyv::host::WorkImageHandle work, std::uint32_t attribute, std::uint32_t index,
                       std::uint32_t value, std::uint32_t size);
int ZYV_STDCALL PXLImageClip(const zyv::host::ImageInfo* source, zyv::host::ImageInfo* target,
                             const zyv::host::ClipWords* box, std::uint32_t* output);
int ZYV_STDCALL PXLImageConvert(zyv::host::WorkImageHandle work, std::uint32_t conversion);
int ZYV_STDCALL PXLImageRotate(zyv::host::WorkImageHandle source, zyv::host::WorkImageHandle target,
                               std::uint32_t rotateCode, std::uint32_t* output);

}  // extern "C"
