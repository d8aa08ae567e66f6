// The models without read-ahead, on both sources and every transport: conditions at each side, every
// resolution and colour mode, long paper, and JPEG sides that the scanner damaged.
#include "support/driver_fixture.h"

namespace zyv {
namespace {

constexpr const char* kWithoutReadAhead[] = {"FUJITSU fi-5650C", "FUJITSU Fi-5900A",  "FUJITSU Fi-4990C",
                                             "FUJITSU M4097D",   "Canon DR-X10C ZEF", "B+H 8",
                                             "Kodak 9"};
const auto kSources = testing::Values(SourceKind::Cleanup, SourceKind::Plain);

// Front comes before back and both ends are included: SidesOf(2, 3) gives 2 front, 2 back, 3
// front, 3 back. A last sheet below the first gives an empty list.
std::vector<sim::SideId> SidesOf(int firstSheet, int lastSheet) {
    std::vector<sim::SideId> sides;
    for (int sheet = firstSheet; sheet <= lastSheet; ++sheet) {
        sides.push_back({sheet, sim::Side::Front});
        sides.push_back({sheet, sim::Side::Back});
    }
    return sides;
}

using ConditionCase = std::tuple<const char*, SourceKind, sim::Transport>;
class SheetCondition : public DriverFixture, public testing::WithParamInterface<ConditionCase> {};

// The sides before it arrive, the batch ends with an error, and the next batch takes up the sheet that is
// still in the scanner: the one whose front it stopped at, or the one after a back.
TEST_P(SheetCondition, AtEachSideKeepsTheSidesBeforeItAndTheNextBatchGoesOn) {
    const auto& [model, source, transport] = GetParam();
    Attach(model, transport);
    ASSERT_EQ(Open(source), 0);
    m_host.ui.Set("JPEG.Enable", 0);
    // Sheet numbers run on through the whole session instead of starting again with each load, so
    // the test carries the number of the batch's first sheet along.
    int first = 1;  // of the batch
    for (const sim::Sense condition : {sim::sense::kJam, sim::sense::kCoverOpen, sim::sense::kMultifeed}) {
        for (int offset = 0; offset < 3; ++offset) {
            for (const sim::Side side : {sim::Side::Front, sim::Side::Back}) {
                const int sheet = first + offset;
                SCOPED_TRACE(sim::Hex(sim::Bytes{condition.asc, condition.ascq}) + " at " +
                             (side == sim::Side::Front ? "the front of " : "the back of ") +
                             std::to_string(sheet));
                TheScanner().Load(3);
                TheScanner().RaiseAt(sheet, condition, side);
                const Batch hit = ScanBatch({.duplex = true});
                EXPECT_NE(hit.status, -37) << "the host was not told";
                std::vector<sim::SideId> before = SidesOf(first, sheet);
                // A stop at the front loses both sides of that sheet, a stop at the back only the
                // back. With first 1 and sheet 2, the four sides shrink to two or three; a stop at
                // the front of the first sheet leaves none.
                before.resize(before.size() - (side == sim::Side::Front ? 2 : 1));
                ExpectSides(hit, before);

                TheScanner().ClearCondition();
                // No sheets are loaded for this batch, so it can only deliver what is left of the
                // three above.
                const Batch next = ScanBatch({.duplex = true});
                EXPECT_EQ(next.status, -37);
                // After a stop at the back of the third sheet, with first 1, the range is 4 to 3,
                // which holds no sheet, and the batch must still end with -37.
                ExpectSheets(next, side == sim::Side::Front ? sheet : sheet + 1, first + 2);
                // All three sheets are used up by now, whichever side was hit, so the next round
                // starts three further on.
                first += 3;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, SheetCondition,
                         testing::Combine(testing::ValuesIn(kWithoutReadAhead), kSources,
                                          testing::Values(sim::Transport::Usb, sim::Transport::Aspi,
                                                          sim::Transport::Port)));

using FormatCase = std::tuple<const char*, SourceKind, sim::ColorMode>;
class SheetFormat : public DriverFixture, public testing::WithParamInterface<FormatCase> {
protected:
    void SetUp() override {
        Attach(std::get<const char*>(GetParam()));
        ASSERT_EQ(Open(std::get<SourceKind>(GetParam())), 0);
        m_host.ui.Set("JPEG.Enable", 0);
    }
    void ScanTwoSheets(int dpi) {
        SCOPED_TRACE(std::to_string(dpi) + " dpi");
        // The scans here are duplex, so two delivered sides make a sheet: after four sides the
        // next sheet is 3. Asking the scanner lets this run repeatedly in one test.
        const int first = TheScanner().SidesDelivered() / 2 + 1;
        TheScanner().Load(2);
        const Batch batch =
            ScanBatch({.duplex = true, .mode = std::get<sim::ColorMode>(GetParam()), .dpi = dpi});
        EXPECT_EQ(batch.status, -37);
        ExpectSheets(batch, first, first + 1);
        for (const ScannedSide& side : batch.sides) EXPECT_EQ(side.dpi, static_cast<std::uint32_t>(dpi));
    }
};

TEST_P(SheetFormat, EveryResolutionGivesWholeSidesWithTheirResolution) {
    for (const int dpi : rig::Resolutions()) ScanTwoSheets(dpi);
}

TEST_P(SheetFormat, LongPaperComesWhole) {
    TheScanner().LimitImage(64, 8192);
    m_host.ui.Set("long_paper_enable", 1);
    for (const int dpi : {75, 600}) ScanTwoSheets(dpi);
}

INSTANTIATE_TEST_SUITE_P(Models, SheetFormat,
                         testing::Combine(testing::ValuesIn(kWithoutReadAhead), kSources,
                                          testing::Values(sim::ColorMode::Bitonal, sim::ColorMode::Gray,
                                                          sim::ColorMode::Color)));

// The module cannot know that a JPEG side is damaged: it may pass as a side or fail, but it costs no other
// side and nothing leaks.
class DamagedJpeg : public DriverFixture, public testing::WithParamInterface<const char*> {};

// Changes the first FF C0 marker after the JFIF head. The component count lies nine bytes from the
// start of the marker: two for the marker, two for the length, one for the precision and two each
// for height and width. A reply with no such marker stays as it is.
void SetComponentCount(sim::Reply& reply, std::optional<std::uint8_t> count) {
    constexpr std::size_t kJfifHead = 20, kCountAt = 9;
    // Leaving kCountAt bytes of room keeps both the look at the next byte and the write of the
    // count inside the reply. A reply of 29 bytes or fewer is not searched.
    for (std::size_t at = kJfifHead; at + kCountAt < reply.data.size(); ++at) {
        if (reply.data[at] != 0xFF || reply.data[at + 1] != 0xC0) continue;
        if (count) reply.data[at + kCountAt] = *count;
        if (!count) reply.data[at + 1] = 0xC1;  // no longer a start of frame
        return;
    }
}

TEST_P(DamagedJpeg, CostsNoOtherSide) {
    // The damages below capture this matcher by reference, so it has to outlive them.
    const sim::Matcher first = sim::FromNth(1, sim::ImageRead());
    const std::pair<const char*, std::function<void(sim::Scanner&)>> kDamages[] = {
        {"one byte", [&](sim::Scanner& scanner) { scanner.Shorten(first, 1); }},
        {"head only", [&](sim::Scanner& scanner) { scanner.Shorten(first, 20); }},
        {"cut", [&](sim::Scanner& scanner) { scanner.Shorten(first, 100); }},
        {"no JFIF mark", [&](sim::Scanner& scanner) { scanner.Corrupt(first, 6, 0x00); }},
        {"no start of frame", [&](sim::Scanner& scanner) {
             scanner.Rewrite(
                 first, [](const auto&, sim::Reply& reply) { SetComponentCount(reply, {}); }, 1);
         }}};
    Attach(GetParam());
    ASSERT_EQ(Open(SourceKind::Cleanup), 0);
    for (const std::uint8_t count : {0, 2, 255}) {
        SCOPED_TRACE(count);
        TheScanner().Load(2);
        TheScanner().Rewrite(
            first, [count](const auto&, sim::Reply& reply) { SetComponentCount(reply, count); }, 1);
        const Batch batch = ScanBatch({.duplex = true, .mode = sim::ColorMode::Color});
        // All or nothing: two duplex sheets give four sides when the batch ends with -37, and no
        // side is expected with another status.
        EXPECT_EQ(batch.sides.size(), batch.status == -37 ? 4 : 0) << batch.status;
        TheScanner().ClearFaults();
        EXPECT_EQ(ScanBatch({.duplex = true, .mode = sim::ColorMode::Color}).status, -37);
    }
    for (const auto& [name, damage] : kDamages) {
        SCOPED_TRACE(name);
        // Relies on the rounds above having delivered at least one side, since back() needs a list
        // that is not empty.
        const int sheet = TheScanner().Delivered().back().id.sheet + 1;
        TheScanner().Load(2);
        damage(TheScanner());
        Batch batch = ScanBatch({.duplex = true, .mode = sim::ColorMode::Color});
        EXPECT_EQ(batch.status, -37);
        ASSERT_EQ(batch.sides.size(), 4);
        // The damaged front is left out of the comparison. The size check before it also keeps
        // erase from running on an empty batch.
        batch.sides.erase(batch.sides.begin());
        ExpectSides(batch,
                    {{sheet, sim::Side::Back}, {sheet + 1, sim::Side::Front}, {sheet + 1, sim::Side::Back}});
    }
}

INSTANTIATE_TEST_SUITE_P(Models, DamagedJpeg, testing::ValuesIn(kWithoutReadAhead));

}  // namespace
}  // namespace zyv
