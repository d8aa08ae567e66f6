// The imprinter has no settings of its own: its page works on the endorser's models.
#pragma once

#include "platform/host/bag.h"
#include "platform/status.h"

namespace zyv {

class ImprinterProperties {
public:
    [[nodiscard]] int Load(host::Bag) { return status::kOk; }
    [[nodiscard]] int Save(host::Bag) const { return status::kOk; }
};

}  // namespace zyv
