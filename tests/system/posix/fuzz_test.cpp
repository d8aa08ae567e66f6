// Keeps the fuzz targets alive without libFuzzer, and what they have found mended.
#include <gmock/gmock.h>

#include <random>

#include "fuzz/decode.h"
#include "fuzz/vocabulary.h"

namespace zyv::fuzz {
namespace {

using testing::Contains;
using testing::Each;
using testing::Field;
using testing::IsEmpty;

TEST(Fuzz, AnHonestScannerAndSoundSettingsGiveEverySide) {
    for (const char* model : kDistinctModels) {
        for (const rig::SourceKind source : {rig::SourceKind::Plain, rig::SourceKind::Cleanup}) {
            const Scenario scenario{
                .model = model, .source = source, .batch = {.duplex = true}, .configures = true};
            SCOPED_TRACE(Describe(scenario));
            const Result result = Play(scenario);
            // Duplex gives two sides a sheet over every batch. This count also backs up the next
            // check, because Each passes on an empty list of endings.
            EXPECT_EQ(result.sides, 2 * kSheetsPerBatch * kBatches);
            EXPECT_THAT(result.endings, Each(-37));
            EXPECT_THAT(result.faults, IsEmpty());
        }
    }
}

TEST(Fuzz, TheVocabularyReachesPagesPrintStringsAndSavedSettings) {
    const Vocabulary& vocabulary = TheVocabulary();
    // A superset is asked for, so the vocabulary may grow, but losing one of these command pairs
    // fails.
    EXPECT_THAT(vocabulary.commands,
                testing::IsSupersetOf<CommandKind>(
                    {{0x12, 0xF0}, {0x12, 0xD4}, {0x28, 0x00}, {0x28, 0x01}, {0x28, 0x70}}));
    for (const char* name : {"EA.format.string", "Clip.Width", "JPEG.Enable.Attribute.Value"}) {
        EXPECT_THAT(vocabulary.settings, Contains(Field(&Setting::name, name)));
    }
}

TEST(Fuzz, SomeArbitraryInputsDoNoHarm) {
    // The fixed seed gives the same bytes on every run. Both decoders draw from the one generator,
    // so changing the lengths or the order of the decoders changes the later inputs.
    std::mt19937 random(1);
    for (const auto decode : {DecodeReplies, DecodeSettings}) {
        int sides = 0;
        for (std::size_t length = 0; length < 300; length += 10) {
            sim::Bytes input(length);
            for (std::uint8_t& byte : input) byte = static_cast<std::uint8_t>(random());
            const Scenario scenario = decode(input);
            const Result result = Play(scenario);
            EXPECT_THAT(result.faults, IsEmpty()) << Describe(scenario);
            sides += result.sides;
        }
        // Each decoder plays 30 inputs, of 0 to 290 bytes, so they must average more than one side
        // apiece. Without this, scenarios that all ended early would pass for want of faults.
        EXPECT_GT(sides, 30) << "the inputs hardly get as far as a page";
    }
}

}  // namespace
}  // namespace zyv::fuzz
