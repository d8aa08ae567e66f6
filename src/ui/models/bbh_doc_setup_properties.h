// The document set-up of a B+H scanner.
#pragma once

#include <cstdint>

#include "platform/host/bag.h"

namespace zyv {

// Holds the document set-up while a page shows it. Capabilities and limits tell the page what to
// offer, and the settings are edited in place through the references, so nothing reaches the bag
// before Save. The model takes part in loading and saving only while m_bEnabled is true, which the
// choice of the scanner family decides.
class BbhDocSetupProperties {
public:
    [[nodiscard]] int Load(host::Bag bag);
    [[nodiscard]] int Save(host::Bag bag) const;

    std::int32_t& MultipleSpeedsCapable() { return m_nMultipleSpeedsCapable; }
    // Stored under the same key as the speed of ADFProperties; the families that enable this model
    // leave that one off, so only one of them writes it.
    std::int32_t& SpeedSelection() { return m_nSpeedSelection; }
    bool& HighSkewCapable() { return m_bHighSkewCapable; }
    bool& NegativeImageCapable() { return m_bNegativeImageCapable; }
    bool& RaggedEdgeCapable() { return m_bRaggedEdgeCapable; }
    // This and the maximum come from the bag for the page to apply; the model does not enforce
    // them.
    std::int32_t& RaggedEdgeMin() { return m_nRaggedEdgeMin; }
    std::int32_t& RaggedEdgeMax() { return m_nRaggedEdgeMax; }
    bool& VeryLongDocCapable() { return m_bVeryLongDocCapable; }
    bool& HighSkewEnable() { return m_bHighSkewEnable; }
    std::int32_t& NegativeImageEnable() { return m_nNegativeImageEnable; }
    bool& RaggedEdgeEnable() { return m_bRaggedEdgeEnable; }
    bool& VeryLongDocEnable() { return m_bVeryLongDocEnable; }
    std::int32_t& DarkBackgroundCrop() { return m_nDarkBackgroundCrop; }
    bool& DarkBackgroundCropCapable() { return m_bDarkBackgroundCropCapable; }
    std::int32_t& RaggedEdgeUnits() { return m_nRaggedEdgeUnits; }
    std::int32_t& RaggedEdgeSize() { return m_nRaggedEdgeSize; }

    // Whether the scanner's family has these options.
    bool m_bEnabled = false;

private:
    // A number here, though ADFProperties reads the same key into a bool.
    std::int32_t m_nMultipleSpeedsCapable = 0;
    std::int32_t m_nSpeedSelection = 0;
    bool m_bHighSkewCapable = false;
    bool m_bNegativeImageCapable = false;
    bool m_bRaggedEdgeCapable = false;
    std::int32_t m_nRaggedEdgeMin = 0;
    std::int32_t m_nRaggedEdgeMax = 255;
    bool m_bVeryLongDocCapable = false;
    bool m_bHighSkewEnable = false;
    // A number, unlike the other enable fields, so it can carry more than on and off.
    std::int32_t m_nNegativeImageEnable = 0;
    bool m_bRaggedEdgeEnable = false;
    std::int32_t m_nRaggedEdgeUnits = 0;
    std::int32_t m_nRaggedEdgeSize = 0;
    bool m_bVeryLongDocEnable = false;
    bool m_bDarkBackgroundCropCapable = false;
    std::int32_t m_nDarkBackgroundCrop = 0;
};

}  // namespace zyv
