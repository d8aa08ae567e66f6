/*
 * Checks which help page and folder HelpViewer asks the shell to open. The fixture is itself the
 * shell: it takes the place of the real one, notes the file and folder passed to Open, and answers
 * with m_opens. ShowTopic turns an id into a file name and the language into a folder below the
 * program's own, and hands the shell's answer back.
 */
#include "ui/help_viewer.h"

#include <gtest/gtest.h>

#include "platform/os/shell.h"

namespace zyv {
namespace {

class HelpLookup : public testing::Test, public os::Shell {
protected:
    HelpLookup() { os::ReplaceShell(this); }
    // The fixture is taken out while its members still exist, so that no later call reaches a
    // destroyed shell.
    ~HelpLookup() override { os::ReplaceShell(nullptr); }

    bool Open(CText file, CText folder) override {
        m_file = file.c_str();
        m_folder = folder.c_str();
        return m_opens;
    }
    // The help folder is built from the directory of this path, so C:\Host\Bin leads to
    // C:\Host\Bin\Help\REX\en.
    std::string ProgramPath() override { return R"(C:\Host\Bin\host.exe)"; }

    bool m_opens = true;
    std::string m_file;
    std::string m_folder;
};

TEST_F(HelpLookup, EveryIdOpensItsFile) {
    const auto panel = [](std::string topic) {
        return "Advanced_Properties_Dialog_Box_-_" + topic + "_Panel";
    };
    // Ids may share a page: 25107 and 25124 open the same file, and so do 25126 and 25154.
    const std::pair<int, std::string> topics[] = {
        {25100, panel("Endorser")},
        {25102, panel("About")},
        {25103, panel("Color")},
        {25104, panel("Picking_Rectangle")},
        {25105, panel("Rotation")},
        {25107, "Canon_Adv_Prop_Dlg_Box_Others_Panel"},
        {25108, panel("Imprinter")},
        {25109, panel("Multifeed")},
        {25110, panel("Advanced_Color")},
        {25111, panel("Document_Setup")},
        {25112, "Text_Controls_Dialog_Box"},
        {25118, "Canon_Adv_Prop_Dlg_Box_Endorser_Panel"},
        {25123, "Canon_Adv_Prop_Dlg_Box_Multifeed_Panel"},
        {25124, "Canon_Adv_Prop_Dlg_Box_Others_Panel"},
        {25125, "Canon_Text_Definition_Dialog_box"},
        {25126, panel("Toggle")},
        {25127, panel("Kodak_General")},
        {25128, "Text_Controls_Dialog_Box_Kodak"},
        {25129, panel("Kodak_Multifeed")},
        {25130, panel("Kodak_Imprinter")},
        {25153, panel("Continuous_Sheet")},
        {25154, panel("Toggle")},
        {25602, "Text_Definition_Dialog_box"},
    };
    const HelpViewer help;
    for (const auto& [id, name] : topics) {
        EXPECT_TRUE(help.ShowTopic(id));
        EXPECT_EQ(m_file, "Advanced_Properties\\" + name + ".htm");
    }
    EXPECT_EQ(m_folder, R"(C:\Host\Bin\Help\REX\en)");
}

TEST_F(HelpLookup, EveryLanguageHasItsFolderAndAnyOtherIsSpanish) {
    // Codes are matched whole and with their case, so enu and ENUENU both end in es, while ENU
    // gives en.
    const std::pair<const char*, std::string> languages[] = {
        {"CHT", "zh-CHT"}, {"CHS", "zh-CHS"}, {"KOR", "ko"}, {"JPN", "ja"},   {"PTB", "pt-BR"},
        {"ITA", "it"},     {"CSY", "cs"},     {"DEU", "de"}, {"SPA", "es"},   {"FRA", "fr"},
        {"RUS", "ru"},     {"enu", "es"},     {"ENU", "en"}, {"ENUENU", "es"}};
    HelpViewer help;
    for (const auto& [code, folder] : languages) {
        help.SetLanguage(code);
        help.ShowTopic(25103);
        EXPECT_EQ(m_folder, R"(C:\Host\Bin\Help\REX\)" + folder) << code;
    }
}

TEST_F(HelpLookup, AnUnknownIdOrAMissingPageFails) {
    // 25101 lies in a gap between the known ids. The shell must not be asked for it, so m_file
    // stays empty.
    EXPECT_FALSE(HelpViewer().ShowTopic(25101));
    EXPECT_EQ(m_file, "");
    m_opens = false;
    EXPECT_FALSE(HelpViewer().ShowTopic(25100));
}

}  // namespace
}  // namespace zyv
