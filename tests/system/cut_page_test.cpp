// An image READ that claims to have left out more than was asked for.
#include "support/driver_fixture.h"

namespace zyv {
namespace {

class ImpossibleResidue : public DriverFixture, public testing::WithParamInterface<const char*> {};

TEST_P(ImpossibleResidue, FailsTheSideInsteadOfCuttingIt) {
    Attach(GetParam()).Load(2);
    TheScanner().LimitImage(320, 320);  // two blocks
    ASSERT_EQ(Open(SourceKind::Cleanup), 0);
    m_host.ui.Set("JPEG.Enable", 0);
    TheScanner().Rewrite(
        sim::FromNth(4, sim::ImageRead()),
        [](const auto&, sim::Reply& reply) { reply.sense.residue = 0x10001; }, 1);

    const Batch batch = ScanBatch();
    EXPECT_EQ(batch.status, -50);
    ExpectSheets(batch, 1, 1);
    EXPECT_THAT(TakeAssertions(), testing::ElementsAre("dwReadSize <= *pdwSize"));

    TheScanner().Load(1);
    ExpectSheets(ScanBatch(), 3, 3);
}

INSTANTIATE_TEST_SUITE_P(Drivers, ImpossibleResidue,
                         testing::Values("FUJITSU fi-5650C", "BBH 9", "Kodak i5200V"));

}  // namespace
}  // namespace zyv
