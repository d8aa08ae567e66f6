// A simulated scanner with its image-processing board. It is attached to its transport while it lives.
//
//     sim::Scanner scanner("FUJITSU fi-5650C");
//     scanner.Load(3);
//     scanner.RaiseAt(2, sim::sense::kJam);
//     ... drive the module ...
//     EXPECT_THAT(scanner.Violations(), IsEmpty());
//
// Every member may be called from any thread. Matchers and hooks run on the thread that sent the command
// and must not throw.
#pragma once

#include <chrono>
#include <limits>
#include <memory>

#include "scanner/model.h"
#include "scanner/reports.h"

namespace rig::sim {

// Usb is served by Bin/ZYVzefUSB.DLL and Aspi by Wnaspi32.dll, both next to the programs. Port needs a
// PortDriver (fronts/port_driver.h).
enum class Transport { Usb, Aspi, Port };

// Bridge units have no address: they are numbered in the order in which they were attached.
struct Address {
    int adapter = 0;
    int target = 2;

    bool operator==(const Address&) const = default;
};

constexpr int kAlways = std::numeric_limits<int>::max();

class Unit;

class Scanner {
public:
    explicit Scanner(const Model& model, Transport transport = Transport::Usb, Address address = {});
    explicit Scanner(std::string_view model, Transport transport = Transport::Usb, Address address = {})
        : Scanner(ModelNamed(model), transport, address) {}
    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;
    ~Scanner();

    // Paper. A side fills its window, unless LimitImage makes it smaller (and so much quicker to handle).
    void Load(int sheets);
    int SheetsLeft() const;
    void LimitImage(int width, int length);  // in pixels: a multiple of 32, and at least 32
    void ReusePages();                       // every sheet shows number 1, so a READ only copies
    void SetResult(SideId id, const SideResult& result);
    void SetWarnings(const Warnings& warnings);
    void SetIccProfile(Side side, Bytes profile);

    // The first READ of that side fails. The status commands go on reporting the condition until
    // ClearCondition or the next start. A sheet of which no side has left is fed again. Only a multifeed
    // and an operator wait let the feed go on without a new start.
    void RaiseAt(int sheet, Sense condition, Side side = Side::Front, int times = 1);
    void ClearCondition();

    // Faults, each for the next `times` commands that match. A failed command is not carried out. A unit
    // attention ends the feed, resets the board and feeds the interrupted sheet again.
    void Fail(Matcher matcher, Sense sense, int times = 1);
    void FailWithoutSense(Matcher matcher, Outcome outcome = Outcome::TimedOut, int times = 1);
    void Shorten(Matcher matcher, std::size_t length, int times = 1);  // reports the incorrect length
    void Corrupt(Matcher matcher, std::size_t offset, std::uint8_t value, int times = 1);
    void Rewrite(Matcher matcher, std::function<void(const Exchange&, Reply&)> edit, int times = kAlways);
    void RefuseBoardPackets(std::uint8_t status, int times = 1);
    void ClearFaults();

    // Stops the next command that matches until Release. Hold may be called again before Release.
    void Hold(Matcher matcher);
    [[nodiscard]] bool WaitUntilHeld(std::chrono::milliseconds limit = std::chrono::seconds(20));
    void Release();

    // Called as the first READ of a side returns, and after every command. No lock is held.
    void OnSide(std::function<void(SideId)> hook);
    void OnCommand(std::function<void(const Exchange&)> hook);

    // What has happened. KeepHistory(false) stops Log, Delivered and Imprints from growing.
    void KeepHistory(bool keep);
    std::vector<Exchange> Log() const;
    std::vector<Exchange> Log(const Matcher& matcher) const;
    void ClearLog();
    std::size_t CommandCount() const;
    std::vector<DeliveredSide> Delivered() const;  // sides whose data were read to the end
    int SidesDelivered() const;                    // the same, without those read again
    [[nodiscard]] bool WaitForSides(int count, std::chrono::milliseconds limit = std::chrono::seconds(20));
    PageFormat Format(Side side = Side::Front) const;  // of the window last set
    std::vector<Imprint> Imprints() const;
    BoardValues Board() const;
    int BufferReleases() const;
    TransportCounts Counts() const;

    // Commands that the scanner had to refuse as malformed or out of turn, in words.
    std::vector<std::string> Violations() const;

private:
    std::shared_ptr<Unit> m_unit;
};

}  // namespace rig::sim
