// Colour dropout and JPEG compression.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/bag.h"

namespace zyv {

// Holds the dropout and JPEG settings for a page to edit through references. Load needs the make
// as a flag, unlike the other models, so ZyvScsiAdvProperties calls it in a branch of its own.
// Changing a capability through its accessor also changes which settings Save writes.
class ColorProperties {
public:
    [[nodiscard]] int Load(host::Bag bag, bool fujitsuMake);
    [[nodiscard]] int Save(host::Bag bag) const;

    bool& DuplexCapable() { return m_bDuplexCapable; }
    std::int32_t& DropoutCapable() { return m_nDropoutCapable; }
    std::int32_t& FrontDropoutColor() { return m_nFrontDropoutColor; }
    std::int32_t& BackDropoutColor() { return m_nBackDropoutColor; }
    std::int32_t& JpegCapable() { return m_nJpegCapable; }
    std::int32_t& JpegEnable() { return m_nJpegEnable; }
    std::int32_t& JpegQualityRank() { return m_nJpegQualityRank; }
    std::int32_t& JpegYuvCapable() { return m_nJpegYuvCapable; }
    std::int32_t& JpegQualityValue() { return m_nJpegQualityValue; }
    std::int32_t& JpegYuvValue() { return m_nJpegYuvValue; }
    std::string& Make() { return m_strMake; }

private:
    // True in a new object, while ClipProperties starts its own copy as false; Load reads both
    // from the same key.
    bool m_bDuplexCapable = true;
    std::int32_t m_nDropoutCapable = 0;
    std::int32_t m_nFrontDropoutColor = 0;
    std::int32_t m_nBackDropoutColor = 0;
    std::int32_t m_nJpegCapable = 0;
    // A number rather than a bool, since the value for on is the constant kJpegOn.
    std::int32_t m_nJpegEnable = 128;
    std::int32_t m_nJpegQualityRank = 0;
    std::int32_t m_nJpegYuvCapable = 0;
    std::int32_t m_nJpegYuvValue = 64;
    std::int32_t m_nJpegQualityValue = 65;
    std::string m_strMake;
};

}  // namespace zyv
