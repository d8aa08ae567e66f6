// The fronts are found under the names by which the module asks for them, and reach the same scanners.
#include <gtest/gtest.h>

#include "platform/os/library.h"
#include "scanner/fronts/port_driver.h"

namespace rig::sim {
namespace {

TEST(ScannerFronts, BridgeCarriesCommandsAndKeepsTheirSense) {
    const std::string program =
        zyv::os::ModuleFileName(zyv::os::ModuleContaining(reinterpret_cast<void*>(&zyv::os::OpenLibrary)));
    void* bridge =
        zyv::os::OpenLibrary(program.substr(0, program.find_last_of("/\\")) + "\\Bin\\ZYVzefUSB.DLL");
    ASSERT_NE(bridge, nullptr);
    void* (*open)(int) = nullptr;
    int (*close)(void*) = nullptr;
    int (*lastSense)(void*, std::uint8_t*, std::uint32_t) = nullptr;
    int (*execute)(void*, const std::uint8_t*, std::uint32_t, void*, std::uint32_t, std::uint32_t) = nullptr;
    zyv::os::FindFunction(bridge, "ZYVUSB_OpenDevice", open);
    zyv::os::FindFunction(bridge, "ZYVUSB_CloseDevice", close);
    zyv::os::FindFunction(bridge, "ZYVUSB_GetLastSenseInfo", lastSense);
    zyv::os::FindFunction(bridge, "ZYVUSB_DoSCSICommand", execute);
    ASSERT_TRUE(open && close && lastSense && execute);

    Scanner scanner("FUJITSU E-Fi-5950");
    scanner.Fail(Number(2), sense::kJam);
    const std::uint8_t inquiry[] = {0x12, 0, 0, 0, 46, 0};
    char data[46] = {};
    std::uint8_t senseData[19] = {};
    void* unit = open(0);
    EXPECT_EQ(execute(unit, inquiry, 6, data, 46, 1), 1);
    EXPECT_EQ(std::string(data + 8, 24), "FUJITSU Fi-5950         ");
    EXPECT_EQ(data[45], 0x20);
    EXPECT_EQ(execute(unit, inquiry, 6, data, 46, 1), 0);
    lastSense(unit, senseData, 19);
    EXPECT_EQ(Hex(ByteView(senseData).first(14)), "700003000000000A00000000D001");

    close(unit);
    EXPECT_EQ(execute(unit, inquiry, 6, data, 46, 1), 0);
    EXPECT_EQ(scanner.Violations().size(), 1u);
    zyv::os::CloseLibrary(bridge);
}

TEST(ScannerFronts, AspiAndPortDriverCountTheirOwnAdapters) {
    const Scanner onAspi("BBH 9", Transport::Aspi, {1, 5});
    const Scanner onPort("Kodak 9", Transport::Port);

    void* aspi = zyv::os::OpenLibrary("Wnaspi32.dll");
    ASSERT_NE(aspi, nullptr);
    std::uint32_t (*supportInfo)() = nullptr;
    zyv::os::FindFunction(aspi, "GetASPI32SupportInfo", supportInfo);
    ASSERT_NE(supportInfo, nullptr);
    EXPECT_EQ(supportInfo(), 0x0102u);
    zyv::os::CloseLibrary(aspi);

    const PortDriver driver;
    const auto port = zyv::os::ThePortDevices().Open(R"(\\.\ZYVSPTIPort)");
    std::uint8_t count = 0;
    EXPECT_TRUE(port->Control(0x42008, nullptr, 0, &count, 1));
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace rig::sim
