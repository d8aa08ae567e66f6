// The model descriptors: each creates the driver of one scanner model in one configuration.
#pragma once

#include "entry/driver_factory.h"
#include "framework/source_qmd.h"

namespace zyv {

template <DriverKind kKind>
class ModelDescriptor final : public SourceQMD {
public:
    using SourceQMD::SourceQMD;

    std::unique_ptr<SourceQMD> CreateScanObject() override { return CreateDriver(kKind, m_lpQMDSpec); }

    int GetDriverFamily() override {
        const bool extended = kKind == DriverKind::ExtendedPlain || kKind == DriverKind::ExtendedCleanup;
        return extended ? driver_family::kExtended : driver_family::kFujitsu;
    }
};

// Plain sources that speak the Fujitsu command set.
using Fuji4097_G_QMD = ModelDescriptor<DriverKind::FujitsuPlain>;
using Fuji4099_G_QMD = ModelDescriptor<DriverKind::FujitsuPlain>;
using Fuji4750C_G_QMD = ModelDescriptor<DriverKind::FujitsuPlain>;
using Fuji4750L_G_QMD = ModelDescriptor<DriverKind::FujitsuPlain>;
using Fuji4860C_G_QMD = ModelDescriptor<DriverKind::FujitsuPlain>;
using Fuji4990C_G_QMD = ModelDescriptor<DriverKind::FujitsuPlain>;
using Fuji5650C_G_QMD = ModelDescriptor<DriverKind::FujitsuPlain>;
using Fuji5750C_G_QMD = ModelDescriptor<DriverKind::FujitsuPlain>;
using Fuji5900C_G_QMD = ModelDescriptor<DriverKind::FujitsuPlain>;
using Fuji5950C_G_QMD = ModelDescriptor<DriverKind::FujitsuPlain>;
using Fuji6670A_G_QMD = ModelDescriptor<DriverKind::FujitsuPlain>;
using Fuji6770A_G_QMD = ModelDescriptor<DriverKind::FujitsuPlain>;
using Fuji6800A_G_QMD = ModelDescriptor<DriverKind::FujitsuPlain>;
using Fuji6900A_G_QMD = ModelDescriptor<DriverKind::FujitsuPlain>;

// Image-cleanup sources that speak the Fujitsu command set.
using Fuji4097_RQV_QMD = ModelDescriptor<DriverKind::FujitsuCleanup>;
using Fuji4099_RQV_QMD = ModelDescriptor<DriverKind::FujitsuCleanup>;
using Fuji4750C_RQV_QMD = ModelDescriptor<DriverKind::FujitsuCleanup>;
using Fuji4750L_RQV_QMD = ModelDescriptor<DriverKind::FujitsuCleanup>;
using Fuji4860C_RQV_QMD = ModelDescriptor<DriverKind::FujitsuCleanup>;
using Fuji4990C_RQV_QMD = ModelDescriptor<DriverKind::FujitsuCleanup>;
using Fuji5650C_RQV_QMD = ModelDescriptor<DriverKind::FujitsuCleanup>;
using Fuji5750C_RQV_QMD = ModelDescriptor<DriverKind::FujitsuCleanup>;
using Fuji5900C_RQV_QMD = ModelDescriptor<DriverKind::FujitsuCleanup>;
using Fuji5950C_RQV_QMD = ModelDescriptor<DriverKind::FujitsuCleanup>;
using Fuji6670A_RQV_QMD = ModelDescriptor<DriverKind::FujitsuCleanup>;
using Fuji6770A_RQV_QMD = ModelDescriptor<DriverKind::FujitsuCleanup>;
using Fuji6800A_RQV_QMD = ModelDescriptor<DriverKind::FujitsuCleanup>;
using Fuji6900A_RQV_QMD = ModelDescriptor<DriverKind::FujitsuCleanup>;

// Plain sources that speak the extended command set.
using BH8xxx_G_QMD = ModelDescriptor<DriverKind::ExtendedPlain>;
using CanonDRX10_G_QMD = ModelDescriptor<DriverKind::ExtendedPlain>;
using Kodaki5200_G_QMD = ModelDescriptor<DriverKind::ExtendedPlain>;
using Kodaki5600_G_QMD = ModelDescriptor<DriverKind::ExtendedPlain>;

// Image-cleanup sources that speak the extended command set.
using BH8xxx_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using BH9xxx_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using CanonDRX10_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Fuji4097Ext_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Fuji4099Ext_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Fuji4750CExt_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Fuji4750LExt_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Fuji4860CExt_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Fuji4990CExt_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Fuji5650CExt_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Fuji5750CExt_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Fuji5900CExt_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Fuji5950CExt_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Fuji6670AExt_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Fuji6770AExt_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Fuji6800AExt_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Fuji6900AExt_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Kodak9xxx_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Kodaki5200_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;
using Kodaki5600_RQV_QMD = ModelDescriptor<DriverKind::ExtendedCleanup>;

}  // namespace zyv
