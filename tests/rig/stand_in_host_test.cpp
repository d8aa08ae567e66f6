#include <cstdio>
#include <random>
#include <thread>
#include <tuple>

#include "platform/host/config.h"
#include "support/host_fixture.h"

namespace zyv {
namespace {

using namespace rig::host;

class StandInHostTest : public HostFixture {
protected:
    host::Bag m_bag{m_host.handle};
};

TEST_F(StandInHostTest, ReadsFallThroughAndWritesStay) {
    host::Bag page;
    ASSERT_EQ(m_bag.OpenCurrentBag(page), 0);
    std::uint32_t value = 9;
    char text[] = "old";
    // Status 2 answers for a key that no bag has; the output then keeps what the caller put there,
    // 9 and "old".
    EXPECT_EQ(BGS_GetSettingDword(page.Handle(), "key", "Attribute.Value", &value), 2);
    EXPECT_EQ(BGS_GetSettingString(page.Handle(), "key", "Attribute.Value", text, sizeof text), 2);
    EXPECT_EQ(value, 9u);
    EXPECT_STREQ(text, "old");
    EXPECT_LT(host::Bag().Read("key", value), 0);
    EXPECT_LT(host::Bag().Write("key", value), 0);

    std::uint32_t nearest = 0;
    // The bags get 1, 2 and 3 from the farthest to the nearest, and each new value hides the one
    // before. The back has no value yet, so after the switch the page falls through to the 2 in
    // m_host.ui.
    for (const Bag& bag : {Bag(m_host), m_host.ui, m_host.front}) {
        bag.Set("key", ++nearest);
        EXPECT_EQ(page.Dword("key"), nearest);
    }
    m_host.SetCurrentSide(Side::Back);
    EXPECT_EQ(page.Dword("key"), 2u);

    // The write lands in the bag of the current side, the back, and leaves the 1 in the host's bag
    // alone.
    page.Put("key", 4);
    EXPECT_EQ(m_host.Current().Dword("key"), 4u);
    EXPECT_EQ(m_bag.Dword("key"), 1u);

    host::AppendedBag appended;
    ASSERT_EQ(m_bag.AppendPageBag(appended), 0);
    host::Bag persistent;
    ASSERT_EQ(m_bag.OpenPersistentBag(persistent), 0);
    EXPECT_EQ(persistent.Handle(), m_host.back.handle) << "appending a page keeps the side";
}

TEST_F(StandInHostTest, AnImageGoesWithItsLastKeyAndAPageWithItsLastHolder) {
    const std::uint32_t image = MakeImage({1, 1, 8, 1, {0}});
    EXPECT_EQ(CountOutstanding().images, 1);
    host::AppendedBag page;
    ASSERT_EQ(m_bag.AppendPageBag(page), 0);
    ASSERT_EQ(page->WriteImage("Image", image), 0);
    ASSERT_EQ(page->WriteImage("Second", image), 0);
    EXPECT_EQ(CountOutstanding(), (Outstanding{.appendedBags = 1}));

    // The bag owns an image written to it, so this release fails and counts as the first bad one.
    // Removing one key and dropping the host's pages leaves the image alive, because page still
    // holds the bag with the key "Image".
    EXPECT_LT(DSKF_Release(image), 0);
    m_host.Current().Remove("Second");
    m_host.DropPages();
    EXPECT_TRUE(IsLiveImage(image));

    // A plain copy does not hold the page. Reset lets go of the last holder, and the release
    // through stale is the second bad one.
    const host::Bag stale = *page;
    page.Reset();
    EXPECT_FALSE(IsLiveImage(image));
    stale.Release();
    EXPECT_EQ(TakeBadReleases().size(), 2u);

    m_host.ui.Set("kept", 1);
    host::Bag(m_host.ui.handle).Release();
    EXPECT_EQ(m_host.ui.Dword("kept"), 1u);
    EXPECT_THAT(TakeBadReleases(), testing::IsEmpty());
}

TEST_F(StandInHostTest, TheTableKeepsFlag40FieldsAtDefaultsAndRefusesUnknownIds) {
    std::uint32_t table = 0;
    ASSERT_EQ(MQL_CreateTable(&table), 0);
    // Both fields have the default 5, but the one with flag 0x40 is skipped, so record[1] keeps
    // its 7.
    for (const auto& [id, flags, offset] : {std::tuple(1u, 0u, 0u), {2u, 0x40u, 4u}}) {
        ASSERT_EQ(MQL_AddField(table, id, flags, 0, 0, 0, 0, 0, 0, 5, "field", 6, 0, offset, 0, 0, 4, 0, 0),
                  0);
    }
    std::uint32_t record[2] = {7, 7};
    ASSERT_EQ(MQL_LoadDefaults(table, record), 0);
    EXPECT_EQ(record[0], 5u);
    EXPECT_EQ(record[1], 7u);

    // A number travels in the pointer argument itself, not behind it.
    auto* written = reinterpret_cast<void*>(std::uintptr_t{9});
    EXPECT_EQ(MQL_SetField(table, record, 1, 0, 4, 0, 0, written, 0), 0);
    EXPECT_EQ(record[0], 9u);
    std::uint32_t read = 3;
    EXPECT_EQ(MQL_GetField(table, record, 3, 0, 4, 0, 0, &read, 0), -25);
    EXPECT_EQ(MQL_SetField(table, record, 3, 0, 4, 0, 0, written, 0), -25);
    EXPECT_EQ(read, 3u);
    EXPECT_EQ(MQL_DestroyTable(table), 0);
}

TEST_F(StandInHostTest, FailsTheChosenCallsAndLogsThemAll) {
    StartCallLog(Library::Store);
    // The second call fails once with -5, while the key "c" fails each time with -6. So a and d
    // succeed, b is the second call, and both writes of c are refused.
    FailCall(Library::Store, -5, 2);
    FailKey("c", -6);
    std::vector<int> results;
    for (const char* key : {"a", "b", "c", "d", "c"}) results.push_back(m_bag.Write(key, 1));

    EXPECT_EQ(results, (std::vector{0, -5, -6, 0, -6}));
    EXPECT_FALSE(m_host.Has("b"));
    const auto log = TakeCallLog();
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[1].function + " " + log[1].key, "BGS_SetSettingDword b");
}

TEST_F(StandInHostTest, PackedItemsComeBackWholeOrNotAtAll) {
    char packed[32] = {};
    host::PackDword(packed, "n", "A", 4294967295);
    // The long text exceeds the room left in 32 bytes and is dropped whole, yet the shorter item
    // after it still goes in.
    host::PackText(packed, "long", "A", "this does not fit");
    host::PackText(packed, "t", "B", "");
    EXPECT_EQ(Unpack(packed), (std::vector<Entry>{{"n", "A", {Value::Kind::Dword, 4294967295}},
                                                  {"t", "B", {Value::Kind::Text}}}));
}

TEST_F(StandInHostTest, IniFilesAndConfigurationStripOnePairOfQuotes) {
    const std::string file =
        testing::TempDir() + "stand_in_" + std::to_string(std::random_device()()) + ".ini";
    const host::IniSection section(file, "Section");
    // Only the outer quotes go, and the blanks inside them stay. The defaults given below differ
    // from the stored values, so a fallback would show.
    ASSERT_EQ(section.WriteText("Text", "\"\" a=b \"\""), 0);
    ASSERT_EQ(section.WriteText("Number", "0x20"), 0);
    std::string text;
    std::uint32_t number = 0;
    EXPECT_EQ(section.Read("TEXT", text, "missing"), 0);
    EXPECT_EQ(section.Read("Number", number, 1), 0);
    EXPECT_EQ(std::remove(file.c_str()), 0);
    EXPECT_EQ(text, "\" a=b \"");
    EXPECT_EQ(number, 32u);

    const host::ConfigPath path = host::ConfigPath("A") / "B";
    ASSERT_EQ(path.WriteText("Text", "\"\"x\"\""), 0);
    EXPECT_EQ(path.Text("Text"), "\"x\"");
    EXPECT_NE(path.Read("Other", text), 0);
}

TEST_F(StandInHostTest, ServesTwoThreadsAtOnce) {
    // The host keeps each appended page after the local holder goes, and with it the image: two
    // threads of 500 rounds leave 1000.
    const auto work = [this] {
        for (int i = 0; i < 500; ++i) {
            host::AppendedBag page;
            ASSERT_EQ(m_bag.AppendPageBag(page), 0);
            ASSERT_EQ(page->WriteImage("Image", MakeImage({1, 1, 8, 1, {0}})), 0);
        }
    };
    std::thread other(work);
    work();
    other.join();
    EXPECT_EQ(LiveImageCount(), 1000);
}

}  // namespace
}  // namespace zyv
