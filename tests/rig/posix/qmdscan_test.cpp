// The qmdscan program as a user runs it, in a folder of its own.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "rig/image_decoder.h"
#include "scanner/page.h"

namespace rig {
namespace {

namespace fs = std::filesystem;
using sim::ColorMode;
using sim::Side;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

// Letter paper at 100 dpi. Most scanners are asked for an inch more than its length.
constexpr int kLength = 1100;
constexpr int kWidth = 850;

class Qmdscan : public testing::Test {
protected:
    Qmdscan() {
        std::string pattern = fs::temp_directory_path() / "qmdscan-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        m_folder = pattern;
    }
    ~Qmdscan() override { fs::remove_all(m_folder); }

    // Answers the exit code.
    int Run(const std::string& arguments) {
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("qmdscan");
        const std::string line =
            "cd '" + m_folder.string() + "' && '" + program.string() + "' " + arguments + " >output 2>errors";
        const int status = std::system(line.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Scan(const std::string& arguments) { return Run("--dpi 100 " + arguments); }

    std::string Read(const std::string& file) const {
        std::ostringstream contents;
        contents << std::ifstream(m_folder / file, std::ios::binary).rdbuf();
        return contents.str();
    }

    std::vector<std::string> Lines(const std::string& file) const {
        std::vector<std::string> lines;
        std::ifstream stream(m_folder / file);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

    std::vector<std::string> Files(const std::string& folder = "scans") const {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(m_folder / folder))
            names.push_back(file.path().filename());
        std::ranges::sort(names);
        return names;
    }

    void ExpectPng(const std::string& file, sim::SideId id, ColorMode mode) const {
        SCOPED_TRACE(file);
        int width = 0, length = 0, samples = 0;
        const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
            stbi_load((m_folder / file).c_str(), &width, &length, &samples, 0), stbi_image_free);
        ASSERT_TRUE(pixels);
        ASSERT_EQ(samples, mode == ColorMode::Color ? 3 : 1);
        EXPECT_NEAR(width, kWidth, 32);
        EXPECT_THAT(length, testing::AnyOf(kLength, kLength + 100));

        const sim::Picture expected = sim::ExpectedPicture(id, {width, length, mode, 100});
        int wrong = 0;
        for (int y = 0; y < length; ++y) {
            const std::uint8_t* line = &expected.pixels[y * expected.pitch];
            for (int x = 0; x < width * samples; ++x) {
                const int value = mode != ColorMode::Bitonal    ? line[x]
                                  : line[x / 8] & 0x80 >> x % 8 ? 0
                                                                : 255;
                wrong += pixels.get()[y * width * samples + x] != value;
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    fs::path m_folder;
};

TEST_F(Qmdscan, ScansThreeGrayFrontsThroughTheCleanupSourceByDefault) {
    EXPECT_EQ(Run(""), 0);

    EXPECT_THAT(Lines("output"), ElementsAre("Source: FUJITSU fi-5650C with REX with QZA (VYB SCSI)",
                                             MatchesRegex("page-0001-front.jpg: 1[67].. x 2200 pixels"),
                                             StartsWith("page-0002-front.jpg"),
                                             StartsWith("page-0003-front.jpg"), "3 pages in scans"));
    EXPECT_EQ(Read("errors"), "");
    EXPECT_THAT(Files(), ElementsAre("page-0001-front.jpg", "page-0002-front.jpg", "page-0003-front.jpg"));

    const int width = std::stoi(Lines("output").at(1).substr(sizeof "page-0001-front.jpg:"));
    const sim::Bytes jpeg = sim::ExpectedJpeg({2, Side::Front}, {width, 2200, ColorMode::Gray, 200, true});
    EXPECT_TRUE(Read("scans/page-0002-front.jpg") == std::string(jpeg.begin(), jpeg.end()));
}

TEST_F(Qmdscan, WritesRawSidesAsPng) {
    const std::pair<const char*, ColorMode> cases[] = {
        {"--source plain --mode bitonal --transport aspi", ColorMode::Bitonal},
        {"--source plain --mode color --model 'Kodak 9'", ColorMode::Color},
        {"--set JPEG.Enable=0 --mode gray --model 'Kodak i5200V'", ColorMode::Gray},
    };
    for (const auto& [arguments, mode] : cases) {
        SCOPED_TRACE(arguments);
        fs::remove_all(m_folder / "a");
        EXPECT_EQ(Scan(std::string("--sheets 1 --duplex --out a/b ") + arguments), 0);
        EXPECT_EQ(Read("errors"), "");
        EXPECT_THAT(Files("a/b"), ElementsAre("page-0001-front.png", "page-0002-back.png"));
        ExpectPng("a/b/page-0001-front.png", {1, Side::Front}, mode);
        ExpectPng("a/b/page-0002-back.png", {1, Side::Back}, mode);
    }
}

TEST_F(Qmdscan, NumbersOnAfterTheFilesThatAreThere) {
    fs::create_directory(m_folder / "scans");
    for (const char* name : {"page-0001-front.jpg", "page-9999-back.png", "page-x"}) {
        std::ofstream(m_folder / "scans" / name) << "kept";
    }
    EXPECT_EQ(Scan("--sheets 1"), 0);
    EXPECT_EQ(Scan("--sheets 1"), 0);

    EXPECT_THAT(Files(), ElementsAre("page-0001-front.jpg", "page-10000-front.jpg", "page-10001-front.jpg",
                                     "page-9999-back.png", "page-x"));
    EXPECT_EQ(Read("scans/page-0001-front.jpg"), "kept");
}

TEST_F(Qmdscan, AnEmptyFeederIsNoError) {
    for (const std::string model : {"FUJITSU fi-5650C", "Kodak i5200V"}) {
        EXPECT_EQ(Scan("--sheets 0 --model '" + model + "'"), 0) << model << ": " << Read("errors");
        EXPECT_THAT(Files(), IsEmpty());
    }
}

TEST_F(Qmdscan, AFaultIsNamedAndTheEarlierPagesAreKept) {
    const std::pair<std::string, const char*> faults[] = {
        {"jam", "paper jam (-38)"}, {"multifeed", "multifeed (-306)"}, {"cover-open", "cover open (-122)"}};
    for (const char* scanner : {"--source plain", "--source cleanup", "--model 'Kodak i5200V'"}) {
        for (const auto& [fault, words] : faults) {
            SCOPED_TRACE(fault + " with " + scanner);
            fs::remove_all(m_folder / "scans");
            EXPECT_EQ(Scan("--duplex --mode bitonal --fault " + fault + "@2 " + scanner), 1);
            EXPECT_THAT(Lines("errors"), ElementsAre(HasSubstr(words)));
            EXPECT_THAT(Lines("output"), Contains("2 pages in scans"));
            EXPECT_THAT(Files(), ElementsAre("page-0001-front.png", "page-0002-back.png"));
        }
    }
}

TEST_F(Qmdscan, BadArgumentsAreNamedAndScanNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"--colour", "--colour"},
        {"--model fi-5650C", "--list-models"},
        {"--source raw", "cleanup|plain"},
        {"--transport port", "usb|aspi"},
        {"--mode 1", "bitonal|gray|color"},
        {"--dpi 250", "240|300"},
        {"--sheets -1", "--sheets"},
        {"--sheets many", "--sheets"},
        {"--set JPEG.Enable", "KEY[@ATTRIBUTE]=VALUE"},
        {"--set key@=1", "KEY[@ATTRIBUTE]=VALUE"},
        {"--set key=4294967296", "32 bits"},
        {"--fault fire@1", "jam|multifeed|cover-open"},
        {"--fault jam", "@SHEET"},
        {"--fault jam@4", "from 1 to 3"},
        {"--dialog help", "about|properties"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(Run(arguments), 2) << arguments;
        EXPECT_THAT(Read("errors"), HasSubstr(message)) << arguments;
    }
    EXPECT_FALSE(fs::exists(m_folder / "scans"));
}

TEST_F(Qmdscan, WhatCannotBeDoneEndsItWithAMessage) {
    std::ofstream(m_folder / "file") << "no folder";
    const std::pair<const char*, const char*> cases[] = {
        {"--out file", "cannot create the folder file"},
        {"--trace file/trace", "cannot create file/trace"},
        {"--sheets 0 --dump /dev/full", "cannot write /dev/full"},
        {"--module ./absent.qmd", "cannot load ./absent.qmd"},
        {"--dialog properties", "cannot show the dialog: not supported (-33)"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(Scan(arguments), 1) << arguments;
        EXPECT_THAT(Read("errors"), HasSubstr(message)) << arguments;
    }
}

TEST_F(Qmdscan, ListsTheModels) {
    EXPECT_EQ(Run("--list-models"), 0);
    EXPECT_THAT(Lines("output"), AllOf(testing::SizeIs(34), Contains("FUJITSU fi-5650C"), Contains("B+H 8")));
}

TEST_F(Qmdscan, TracesEveryCommand) {
    EXPECT_EQ(Scan("--duplex --fault jam@2 --trace trace"), 1);

    const std::vector<std::string> trace = Lines("trace");
    EXPECT_THAT(trace,
                Each(MatchesRegex(
                    "cdb=[0-9A-F]+ out=[0-9A-F]* in=[0-9]+ sense=[0-9A-F]{2}/[0-9A-F]{2}/[0-9A-F]{2}")));
    EXPECT_THAT(trace, Contains(StartsWith("cdb=12")));
    EXPECT_THAT(trace, Contains("cdb=1B0000000200 out=0080 in=0 sense=00/00/00"));
    EXPECT_THAT(trace, Contains(AllOf(StartsWith("cdb=28"), HasSubstr("sense=03/D0/01"))));
}

TEST_F(Qmdscan, DumpsTheSettingsAndEachPagesResults) {
    EXPECT_EQ(Scan("--sheets 1 --duplex --dump dump --set number=0x10 --set negative=-1 --set 'text=7 a=b@c' "
                   "--set sided@Attribute.Back_Side=5 --set empty= --set 'lines=a\nb'"),
              0);

    EXPECT_THAT(Lines("dump"), testing::IsSupersetOf({
                                   "host scan_duplex@Attribute.Value=1",
                                   "host scan_top_qmd@Attribute.Value=Quarry.QMD",
                                   "ui.bag number@Attribute.Value=16",
                                   "ui.bag negative@Attribute.Value=4294967295",
                                   "ui.bag text@Attribute.Value=7 a=b@c",
                                   "ui.bag sided@Attribute.Back_Side=5",
                                   "ui.bag empty@Attribute.Value=",
                                   "ui.bag lines@Attribute.Value=a\\x0Ab",
                                   "page-0001-front Image@Attribute.Value=(image)",
                                   "page-0002-back Image@Attribute.Value=(image)",
                               }));
}

}  // namespace
}  // namespace rig
