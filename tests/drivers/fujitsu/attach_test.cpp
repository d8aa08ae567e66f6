// Finding the scanner, and keeping other processes off it.
#include "drivers/scripted_still_image.h"
#include "drivers/still_image_handoff.h"
#include "fujitsu_fixture.h"

namespace zyv {
namespace {

using sim::Transport;

// The doubled backslashes are escapes, so the section name itself holds single ones. HOST and
// TARGET are kept under it as two separate values.
constexpr char kSavedAddress[] = "REXSETTINGS\\ZYVSCSI\\fj499x";

// Holds the helpers for planting and reading a saved address, and for a scanner whose product
// string disagrees with the name it is listed under.
class FujitsuSearch : public FujitsuFixture {
protected:
    static void SaveAddress(int host, int target) {
        rig::host::SetConfig(kSavedAddress, "HOST", host);
        rig::host::SetConfig(kSavedAddress, "TARGET", target);
    }
    // Gives "host/target", with "none" for a value that is absent, so an untouched configuration
    // reads "none/none" and half an address would show too.
    static std::string SavedAddress() {
        return rig::host::ConfigValue(kSavedAddress, "HOST").value_or("none") + "/" +
               rig::host::ConfigValue(kSavedAddress, "TARGET").value_or("none");
    }
    // Works on a copy of the listed model, so the inquiry name stays as listed and just the
    // product string differs.
    static sim::Model WithProduct(std::string_view name, const char* product) {
        sim::Model model = sim::ModelNamed(name);
        model.product = product;
        return model;
    }
};

// Two scanners would answer a search, and the saved 0/5 names the second. The one at 0/1 must see
// no command at all, which shows that the search was skipped and not merely won by the right
// device.
TEST_F(FujitsuSearch, SavedAddressSparesTheSearch) {
    sim::Scanner& other = Attach("FUJITSU M4097D", Transport::Aspi, {0, 1});
    Attach("FUJITSU fi-5750C", Transport::Aspi, {0, 5});
    SaveAddress(0, 5);
    ASSERT_EQ(Initialize(), 0);

    PlainFujitsu driver(&m_record);
    EXPECT_TRUE(driver.FindScanner());
    EXPECT_TRUE(driver.FindScanner());
    EXPECT_EQ(driver.GetProductString(), "fi-5750C");
    // Two calls to FindScanner cost one command: the first checks the saved address, and the
    // second relies on what the first found.
    EXPECT_EQ(TheScanner().CommandCount(), 1U);
    EXPECT_EQ(other.CommandCount(), 0U);
    EXPECT_EQ(TheScanner().Counts().aspiTimeout, 40U);
}

// Each round plants an address that leads nowhere and expects the search to find the scanner and
// to overwrite the address. The scanner is attached at {1, 4} but saved as 2/4, because the bridge
// unit ahead of the adapters shifts the host number by one.
TEST_F(FujitsuSearch, UnusableSavedAddressIsReplacedByTheOneFound) {
    Attach("Canon DR-X10C ZEF");  // a bridge unit comes before the adapters
    Attach("FUJITSU fi-5750C", Transport::Port, {1, 4});
    ASSERT_EQ(Initialize(), 0);
    // {2, 3} has the right host and the wrong target. {2, 260} is 256 + 4, so a target cut down to
    // one byte would hit the real scanner and leave 260 in the configuration.
    for (const auto& [host, target] : {std::pair(-1, -1), {-2, 0}, {9, 4}, {2, 3}, {2, 260}}) {
        SaveAddress(host, target);
        // A new driver for each round, so that nothing found in the round before can stand in for
        // the search.
        EXPECT_TRUE(PlainFujitsu(&m_record).FindScanner());
        EXPECT_EQ(SavedAddress(), "2/4");
    }
}

// The planted failure spoils the first attempt at the scanner. The search must then rescan the bus
// once and find it on the next pass, still within the same FindScanner call.
TEST_F(FujitsuSearch, SecondPassRescansTheBus) {
    Attach("FUJITSU fi-5750C", Transport::Aspi).FailWithoutSense(sim::AnyCommand());
    ASSERT_EQ(Initialize(), 0);
    EXPECT_TRUE(PlainFujitsu(&m_record).FindScanner());
    EXPECT_EQ(TheScanner().Counts().busRescans, 1);
}

// A failed search must not be remembered. The same driver object first meets a product it does not
// know, and later finds a scanner that was attached in the meantime.
TEST_F(FujitsuSearch, FailedSearchIsRepeatedByTheNextCommand) {
    Attach(WithProduct("FUJITSU E-fi-5750C", "fi-9999"), Transport::Aspi, {0, 1});
    ASSERT_EQ(Initialize(), 0);
    PlainFujitsu driver(&m_record);
    // Nobody has called FindScanner here: the command runs the search itself and fails with the
    // search's error.
    EXPECT_FALSE(driver.ObjectPosition(false));
    EXPECT_EQ(driver.GetLastErrorIndex(), 65U);
    // A search that finds nothing leaves the configuration without an address.
    EXPECT_EQ(SavedAddress(), "none/none");

    Attach(WithProduct("FUJITSU fi-5750C", "FI-5750CDJ"), Transport::Aspi, {0, 6});
    EXPECT_TRUE(driver.ObjectPosition(false));
    EXPECT_EQ(driver.GetLastErrorIndex(), 0U);
    // The scanner calls itself "FI-5750CDJ", but the driver reports the name from its own list.
    EXPECT_EQ(driver.GetProductString(), "fi-5750C");
    EXPECT_EQ(m_record.bExtendedModel, 0U) << "the other device's configuration is not this scanner's";
}

// The service is asked with the inquiry as the model lists know the scanner, and the product as it came.
TEST_F(FujitsuSearch, AnExtendedScannerIsTakenFromTheStillImageServiceByItsListedName) {
    ScriptedStillImage service;
    // Just the second entry fits on both counts. The first has the inquiry without the "E-", and
    // the third has the listed name in the product, where "fi-5750C" is expected.
    service.devices = {{L"as read", true, "FUJITSU fi-5750C", "fi-5750C"},
                       {L"as listed", true, "FUJITSU E-fi-5750C", "fi-5750C"},
                       {L"listed product", true, "FUJITSU", "E-fi-5750C"}};
    Attach("FUJITSU E-fi-5750C", Transport::Aspi);
    ASSERT_EQ(Initialize(), 0);
    PlainFujitsu driver(&m_record);
    ASSERT_TRUE(driver.FindScanner());
    EXPECT_EQ(driver.GetProductString(), "E-fi-5750C");
    // The order counts: the device is locked first and disabled afterwards, and the two other
    // entries are not touched.
    EXPECT_THAT(service.calls, testing::ElementsAre(L"lock as listed 100", L"disable as listed"));
    // Called while the scripted service is still in scope, since the lock above was taken through
    // it.
    ReleaseSti();
}

// Goes through Open and not Bind, so the choice of the driver for this source kind is tested along
// with a short duplex scan.
TEST_F(FujitsuSearch, CatalogueCreatesThePlainDriver) {
    Attach("FUJITSU fi-5650C").Load(1);
    ASSERT_EQ(Open(SourceKind::Plain), 0);
    EXPECT_EQ(TextField(11), "FUJITSU fi-5650C without REX with QZA ");
    ExpectSheets(ScanBatch({.duplex = true}), 1, 1);
}

// Observes the lock that processes share, from inside the simulated scanner: the state is sampled
// at the moment a command arrives, not just before and after a message.
class FujitsuLock : public FujitsuFixture {
protected:
    // Whether the lock was held during the message's commands, which there must be, and after it.
    std::pair<bool, bool> HeldDuringAndAfter(const std::function<void()>& message) {
        std::vector<bool> held;
        TheScanner().OnCommand([&](const sim::Exchange&) { held.push_back(m_locks.IsHeld()); });
        message();
        // The observer refers to the local vector, so it has to be replaced before this method
        // returns. Otherwise the next command would write to a vector that no longer exists.
        TheScanner().OnCommand([](const sim::Exchange&) {});
        // With no samples the count of false values would be 0 too, and the result would read as
        // "held throughout".
        EXPECT_FALSE(held.empty());
        return {std::ranges::count(held, false) == 0, m_locks.IsHeld()};
    }
};

// Follows the lock through a batch. Single messages and the start take it and give it back, the
// first page after the start keeps it, and it stays held between messages until Command(2).
TEST_F(FujitsuLock, ExtendedModelIsLockedFromAPageToTheEndOfTheFeed) {
    OpenScanner(sim::ModelNamed("FUJITSU E-fi-5750C"));
    EXPECT_EQ(TextField(11), "FUJITSU E-fi-5750C without REX without QZA ");
    EXPECT_FALSE(m_locks.IsHeld());

    // The first value says that the lock was held at each command of the message, the second that
    // it was still held afterwards.
    const std::pair during(true, false), kept(true, true);
    EXPECT_EQ(HeldDuringAndAfter([&] { EXPECT_EQ(Command(51), 0); }), during);
    EXPECT_EQ(HeldDuringAndAfter([&] { EXPECT_EQ(SetField(0x800A, 5), 0); }), during);
    EXPECT_EQ(HeldDuringAndAfter([&] { ScannerStatus(); }), during);
    Configure({});
    BeginBatch();
    EXPECT_EQ(HeldDuringAndAfter([&] { EXPECT_EQ(Start(), 0); }), during);
    EXPECT_EQ(HeldDuringAndAfter([&] { EXPECT_EQ(NextSide(), 0); }), kept);
    EXPECT_EQ(HeldDuringAndAfter([&] { EXPECT_EQ(NextSide(), 0); }), kept);
    EXPECT_EQ(Command(12), 0);
    // Command(12) alone does not release the lock.
    EXPECT_TRUE(m_locks.IsHeld());
    EXPECT_EQ(Command(2), 0);
    EXPECT_FALSE(m_locks.IsHeld());
}

// The lock outlives a successful page, so the ways out of a batch other than its normal end must
// release it too: a page that fails, and a termination in the middle of the feed.
TEST_F(FujitsuLock, FailedPageAndTerminationLetGo) {
    OpenScanner(sim::ModelNamed("FUJITSU E-fi-5750C"), 5);
    // The start already delivers sheet 1, so a jam at sheet 2 meets the first NextSide.
    TheScanner().RaiseAt(2, sim::sense::kJam);
    Configure({});
    BeginBatch();
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(NextSide(), -38);
    EXPECT_FALSE(m_locks.IsHeld());

    ASSERT_EQ(Start(), 0);
    ASSERT_EQ(NextSide(), 0);
    // Without this check the release after Terminate would prove nothing, as the lock might not
    // have been held.
    ASSERT_TRUE(m_locks.IsHeld());
    EXPECT_EQ(Terminate(), 0);
    EXPECT_FALSE(m_locks.IsHeld());
}

// While someone else holds the lock, the messages tried here must give -28 and send nothing, so
// that the other process's scan is not disturbed.
TEST_F(FujitsuLock, AnotherProcessKeepsEveryListedMessageOffTheScanner) {
    OpenScanner(sim::ModelNamed("FUJITSU E-fi-5750C"));
    Configure({});
    auto otherProcess = m_locks.TryLock(rig::InProcessLocks::kScannerLock);
    for (const std::uint32_t subCode : {51, 53, 13, 1}) EXPECT_EQ(Command(subCode), -28) << subCode;
    std::uint32_t value = 0;
    // The status field is asked with the raw message so that the return code itself can be
    // compared.
    EXPECT_EQ(Send(0x100B, 37, 0, &value, sizeof value), -28);
    EXPECT_EQ(SetField(0x800A, 5), -28);
    EXPECT_THAT(TakeCommands(), testing::IsEmpty());

    otherProcess.reset();
    // The batch starts with sheet 1, so the refused messages have moved no paper.
    ExpectSheets(ScanBatch(), 1, 3);
}

TEST_F(FujitsuLock, OnlyAFujitsuOfTheExtendedConfigurationGetsTheLock) {
    ASSERT_EQ(Initialize(), 0);
    struct Case {
        const char* name;
        bool extended;
        bool locked;
    };
    // Both conditions are needed: the extended flag, and a name whose first word is Fujitsu in
    // upper or lower case. "FUJITSUfi-5750C" fails for the missing space, and the "E-" in the name
    // does not make up for a missing flag.
    for (const Case& row : {Case{"Fujitsu fi-5750C", true, true},
                            {"FUJITSU E-fi-5750C", false, false},
                            {"FUJITSUfi-5750C", true, false},
                            {"", true, false}}) {
        m_record.bExtendedModel = row.extended;
        PlainFujitsu driver(&m_record);
        // The cast removes const from a string literal, so the driver may read this buffer but
        // must not write to it.
        const HostCall selected{message::kSourceCommand, 1027, 0, const_cast<char*>(row.name)};
        EXPECT_EQ(driver.OnSourceSelected(selected), 0);
        EXPECT_EQ(driver.HasLockList(), row.locked) << row.name;
    }
}

// The counterpart of the refused messages above: with a model outside the extended configuration,
// a foreign lock does not hold up the batch.
TEST_F(FujitsuLock, OtherModelsScanWhoeverHoldsIt) {
    OpenScanner();
    const auto otherProcess = m_locks.TryLock(rig::InProcessLocks::kScannerLock);
    ExpectSheets(ScanBatch(), 1, 3);
}

}  // namespace
}  // namespace zyv
