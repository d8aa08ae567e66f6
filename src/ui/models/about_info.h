// The scanner's name, and the text about its firmware that the about page and the about dialog show.
#pragma once

#include <string>

#include "platform/host/bag.h"
#include "platform/status.h"
#include "ui/models/endorser_rules.h"

namespace zyv {

class ZyvScsiAboutInfo {
public:
    [[nodiscard]] int Load(host::Bag bag);
    [[nodiscard]] int Save(host::Bag) const { return status::kOk; }
    void SetPrinterKind(int kind) { m_nPrinterKind = kind; }
    std::string& Make() { return m_strMake; }

    std::string m_strScannerName;
    std::string m_strAboutText;                   // empty until a load has composed all of it
    int m_nPrinterKind = printer_kind::kFujitsu;  // only this kind has an endorser line
    std::string m_strMake;
};

}  // namespace zyv
