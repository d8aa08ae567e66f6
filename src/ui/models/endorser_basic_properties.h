// Whether pages are endorsed and annotated, and who the scanner is.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/bag.h"

namespace zyv {

namespace endorse_mode {
constexpr int kOff = 0;
constexpr int kEndorser = 1;
constexpr int kEndorserAndAnnotation = 2;
}  // namespace endorse_mode

namespace annotation_sides {
// These are the model's own numbers, not the stored bits: kBoth is 2 here but 3 in the store, and
// since 0 means front, no annotation needs a value of its own.
constexpr int kFront = 0;
constexpr int kBack = 1;
constexpr int kBoth = 2;
constexpr int kNone = 3;
}  // namespace annotation_sides

// The accessors hand out references, so callers can change the fields without any check. Save
// writes back only the mode, the selection and the annotation sides.
class EndorserBasicProperties {
public:
    [[nodiscard]] int Load(host::Bag bag);
    [[nodiscard]] int Save(host::Bag bag) const;

    bool& EndorserCapable() { return m_bEndorserCapable; }
    bool& AnnotationCapable() { return m_bAnnotationCapable; }
    std::int32_t& VirtualImprintersCapable() { return m_nVirtualImprintersCapable; }
    std::int32_t& EndorseMode() { return m_nEndorseMode; }
    std::int32_t& AnnotationSides() { return m_nAnnotationSides; }
    std::int32_t& EndorserCapableSides() { return m_nEndorserCapableSides; }
    std::int32_t& EndorserSelection() { return m_nEndorserSelection; }
    std::string& Make() { return m_strMake; }
    std::string& Model() { return m_strModel; }
    std::string& ScannerName() { return m_strScannerName; }

private:
    // Load derives this from m_nEndorserCapableSides; while it is false, Save writes nothing and
    // answers kOk.
    bool m_bEndorserCapable = false;
    bool m_bAnnotationCapable = false;
    std::int32_t m_nVirtualImprintersCapable = 0;
    std::int32_t m_nEndorseMode = 0;
    // Starts at 0, which is kFront; a complete Load sets kNone unless endorsing and annotation are
    // both on.
    std::int32_t m_nAnnotationSides = 0;
    std::int32_t m_nEndorserSelection = 0;
    std::string m_strMake;
    std::string m_strModel;
    std::string m_strScannerName;
    std::int32_t m_nEndorserCapableSides = 0;
};

}  // namespace zyv
