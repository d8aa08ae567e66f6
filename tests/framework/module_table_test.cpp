/*
 * Checks the field table that initialization builds in the host, and the module information that
 * is laid over it. The first part compares the defined fields, in order, with a literal list, then
 * changes some and reloads them. The second part calls the version reader directly and replaces
 * the system's version block with values held in the fixture, so that each missing or unreadable
 * piece can be produced at will. Both parts write into the fixture's record.
 */
#include "framework/module_version.h"
#include "framework/source_qmd.h"
#include "platform/host/resources.h"
#include "platform/os/version_block.h"
#include "support/host_fixture.h"

namespace zyv {
namespace {

using ModuleTableTest = HostFixture;

// One expected table entry. Members left out at the end of an initializer become zero or empty, so
// short rows also state that the field has no default, maximum or capability.
struct Row {
    std::string name;
    std::uint32_t id, flags, type, size, defaultValue;
    std::string defaultText;
    std::uint32_t isScanField, maximum, capability;
    std::uint32_t capabilityOffset;  // in the 32-bit record

    bool operator==(const Row&) const = default;
};

// The order is part of the expectation, because entries are compared by index. The size of
// hProcessDll is written as sizeof(void*) since it changes with the pointer width of the build.
const Row kFields[] = {
    {"hTable", 0x800D, 0x5D, 4, 4},
    {"szDescription", 0x8003, 0x11, 11, 80, 0, "Zyvan Fujitsu 409xD SCSI Driver"},
    {"szVersion", 0x8005, 0x11, 11, 80, 0, "V3.30.32"},
    {"szSerialNumber", 0x8006, 0x51, 11, 11},
    {"szHelpFile", 0x8009, 0x11, 11, 256, 0, "ZUL100.HLP"},
    {"dwVersion", 0x8004, 0x11, 4, 4, 0x30020},
    {"uMaxSettings", 0x8008, 0x11, 2, 4},
    {"szDriverName", 11, 0x10, 11, 256, 0, "Unknown Source"},
    {"szConfigStr", 23, 0x1C, 11, 256},
    {"szDevDescrip", 26, 0x1D, 11, 128},
    {"szMakeDesc", 19, 0x1C, 11, 80, 0, "SCSI Scanner Make"},
    {"szModelDesc", 20, 0x1C, 11, 80, 0, "SCSI Scanner Model"},
    {"uActiveDialog", 0x800A, 0x10, 2, 4},
    {"hID", 0x800B, 0x1C, 2, 4},
    {"dwExecuteTime", 0x800E, 0x1D, 4, 4},
    {"uScanTimeout", 9, 0x10, 2, 4, 10, "", 0, 60},
    {"uPreScan", 10, 0x0, 2, 4, 3, "", 0, 6},
    {"bScanBatch", 12, 0x10, 5, 4},
    {"dwFlushCount", 88, 0x1C, 5, 4},
    {"dwRescanIndex", 89, 0x1C, 5, 4},
    {"dwScanPaperWidth", 24, 0x1C, 2, 4, 3400, "", 1},
    {"dwScanPaperHeight", 25, 0x1C, 2, 4, 0, "", 1},
    {"dwSpecialHandle", 18, 0x1D, 4, 4},
    {"dwPlatenLength", 86, 0x1D, 4, 4},
    {"dwQMDType", 0x8007, 0xBD, 6, 4, 1, "", 0, 0, 1},
    {"dwfQMDTypeCategory", 0x8037, 0xBD, 6, 4, 1, "", 0, 0, 1},
    {"wScanCompression", 16, 0xBC, 8, 2, 4, "", 0, 0, 4},
    {"wfScanStop", 17, 0xB0, 8, 2, 2, "", 1, 0, 0xF},
    {"hProcessDll", 0x800C, 0x11, 4, sizeof(void*)},
    {"szQMDFilename", 0x8001, 0x11, 11, 260},
    {"bScanDuplex", 1, 0x10, 5, 4, 0, "", 1, 0, 1, 1240},
    {"dwScanDPI", 2, 0x10, 6, 4, 0x40, "", 1, 0, 0x40, 1208},
    {"dwScanPaperSize", 3, 0x110, 6, 4, 0x80, "", 1, 0, 0x80, 1224},
    {"wScanPaperSource", 4, 0x110, 8, 2, 2, "", 1, 0, 2, 1228},
    {"wScanPaperDest", 5, 0x110, 8, 2, 1, "", 1, 0, 1, 1230},
    {"wScanOrientation", 6, 0x110, 8, 2, 1, "", 1, 0, 1, 1232},
    {"wScanDensity", 7, 0x410, 8, 2, 0x100, "", 1, 0, 0x100, 1234},
    {"wScanContrast", 8, 0x410, 8, 2, 0x100, "", 1, 0, 0x100, 1236},
    {"dwBitsPerSample", 13, 0x110, 6, 4, 4, "", 1, 0, 4, 1248},
    {"dwSamplesPerPixel", 14, 0x110, 6, 4, 1, "", 1, 0, 1, 1252},
    {"bSampleColor", 15, 0x10, 5, 4, 0, "", 1, 0, 0, 1256},
    {"dwfScanColorMode", 35, 0x110, 6, 4, 2, "", 1, 0, 2, 1220},
    {"dwfScanDPIColor", 33, 0x110, 6, 4, 0x40, "", 1, 0, 0x40, 1216},
    {"dwfScanDPIBitonal", 34, 0x110, 6, 4, 0x40, "", 1, 0, 0x40, 1212},
    {"bInvertColor", 21, 0x10, 5, 4, 0, "", 1, 0, 0, 1268},
    {"hGlobalBag", 0x8038, 0x1C, 4, 4},
    {"bSparrowEnable", 0x0801, 0x10, 5, 4, 1, "", 0, 0, 1, 1264},
};

TEST_F(ModuleTableTest, DefinesEveryFieldInOrder) {
    ASSERT_EQ(Initialize(), 0);
    const auto fields = rig::host::TableFields(m_record.hTable);
    // This has to be an assertion that stops the test: the loop below uses the same index for
    // kFields, and a longer table would read past its 47 rows.
    ASSERT_EQ(fields.size(), 47u);
    // The table also reports its own length, through the uMaxSettings field.
    EXPECT_EQ(Field(0x8008), fields.size());

    // The expected offsets count from capabilities that begin at 1208, while pointer width moves
    // them in other builds. If caps began at 1300, the shift would be 92 and an actual offset of
    // 1332 would compare as 1240. Offset 0 means no capability and is not shifted.
    constexpr std::uint32_t kCapabilityShift = offsetof(QMDSpec, caps) - 1208;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const rig::host::Field& f = fields[i];
        const Row row{f.name,
                      f.id,
                      f.flags,
                      f.type,
                      f.size,
                      f.defaultValue,
                      f.defaultText,
                      f.isScanField,
                      f.maximum,
                      f.capability,
                      f.capabilityOffset != 0 ? f.capabilityOffset - kCapabilityShift : 0};
        EXPECT_TRUE(row == kFields[i]) << kFields[i].name;
    }
}

TEST_F(ModuleTableTest, ReloadBringsBackDefaultsAndModuleInformation) {
    ASSERT_EQ(Initialize(), 0);
    // Two fields are moved off their defaults first, or the reload would have nothing visible to
    // undo.
    ASSERT_EQ(SetField(24, 1), 0);
    ASSERT_EQ(SetTextField(19, "Other"), 0);
    ASSERT_EQ(TextField(19), "Other");

    ASSERT_EQ(Command(3), 0);
    EXPECT_EQ(Field(24), 3400u);
    EXPECT_EQ(TextField(19), "SCSI Scanner Make");
    // Description and version differ from the table's defaults, which shows that the module's own
    // information is written after the defaults are restored. The value 0x3001E holds 3 in the
    // upper half and 30 in the lower.
    EXPECT_EQ(TextField(0x8003), "Zyvan SCSI Scanner Driver");
    EXPECT_EQ(Field(0x8004), 0x3001Eu);
    // Ten digits fill the field's 11 bytes together with the terminator.
    EXPECT_THAT(TextField(0x8006), testing::SizeIs(10));
    EXPECT_EQ(TextField(0x8006).find_first_not_of("0123456789"), std::string::npos);
    // Only part of the path is compared, since the directory depends on where the tests are built.
    EXPECT_THAT(TextField(0x8001), testing::HasSubstr("framework_tests"));
}

// A version block of the test's own making.
class ModuleVersionTest : public HostFixture, public os::VersionReader {
protected:
    ModuleVersionTest() { os::ReplaceVersionReader(this); }
    ~ModuleVersionTest() override { os::ReplaceVersionReader(nullptr); }

    std::uint32_t BlockSize(CText) override { return m_size; }
    bool ReadBlock(CText, std::span<std::uint8_t>) override { return m_readable; }
    // The result points into m_values, so the map must not change while a read is using it. An
    // unknown path yields an empty span, which stands for a missing entry.
    std::span<const std::uint8_t> Query(const std::uint8_t*, CText path) override {
        const auto found = m_values.find(path.c_str());
        return found != m_values.end() ? found->second : std::span<const std::uint8_t>();
    }

    int Read() {
        return GetModuleVersionInfo(g_hModuleInstance, m_record.szDescription, m_record.szVersion,
                                    &m_record.dwVersion);
    }

    std::uint32_t m_size = 64;
    bool m_readable = true;
    // The translation bytes are two little-endian words, 0x040C and 0x04B0, and together they form
    // the "040c04b0" in the paths below. In the root entry, the bytes from offset 8 hold 20 and 3
    // as the lower and upper half of the version.
    std::map<std::string, std::vector<std::uint8_t>> m_values = {
        {"\\VarFileInfo\\Translation", {0x0C, 0x04, 0xB0, 0x04}},
        {"\\StringFileInfo\\040c04b0\\FileDescription", std::vector<std::uint8_t>(100, 'd')},
        {"\\StringFileInfo\\040c04b0\\FileVersion", {'3', '.', '2', '0', 0}},
        {"\\", {0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 3, 0}},
    };
};

TEST_F(ModuleVersionTest, ReadsTheFirstTranslationAndCutsLongTexts) {
    ASSERT_EQ(Read(), 0);
    // The description has 100 characters and no terminator, and the field takes 80 bytes: 79
    // characters and the closing zero.
    EXPECT_EQ(m_record.szDescription, std::string(79, 'd'));
    EXPECT_STREQ(m_record.szVersion, "3.20");
    EXPECT_EQ(m_record.dwVersion, 0x30014u);
}

TEST_F(ModuleVersionTest, EachFailureHasItsStatus) {
    // The loop walks over a copy because it rewrites m_values on each pass. Restoring from it
    // ensures that exactly one entry is absent at a time.
    const auto complete = m_values;
    for (const auto& [path, value] : complete) {
        m_values = complete;
        m_values.erase(path);
        EXPECT_EQ(Read(), -32462) << path;
    }
    m_readable = false;
    EXPECT_EQ(Read(), -134);
    // The block is still unreadable here, yet the status changes, so the size is checked before
    // the read.
    m_size = 0;
    EXPECT_EQ(Read(), -32503);
    // With the size still 0, the missing version pointer wins, so the arguments are checked first
    // of all.
    EXPECT_EQ(GetModuleVersionInfo(g_hModuleInstance, m_record.szDescription, m_record.szVersion, nullptr),
              -108);
}

}  // namespace
}  // namespace zyv
