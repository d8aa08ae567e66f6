/*
 * Opens the help page for a dialog or panel in the chosen language. The constructor finds the help
 * root beside the program, SetLanguage turns a language code into a folder below it, and ShowTopic
 * turns a help id into a file name and has the shell open it from that folder. Both lookups are
 * plain searches through the tables here.
 */
#include "ui/help_viewer.h"

#include <algorithm>

#include "platform/host/resources.h"
#include "platform/os/shell.h"

namespace zyv {
namespace {

struct Language {
    std::string_view code;
    const char* folder;
};

// The codes are compared exactly, capitals included, and the folder names must match the installed
// folders.
constexpr Language kLanguages[] = {
    {"ENU", "en"}, {"CHT", "zh-CHT"}, {"CHS", "zh-CHS"}, {"KOR", "ko"}, {"JPN", "ja"}, {"PTB", "pt-BR"},
    {"ITA", "it"}, {"CSY", "cs"},     {"DEU", "de"},     {"SPA", "es"}, {"FRA", "fr"}, {"RUS", "ru"},
};
// Spanish hosts answer several codes besides "SPA".
constexpr char kUnlistedLanguageFolder[] = "es";

// A panel's name is only the middle of its file's name.
enum class Kind { Panel, Page };

struct Topic {
    int id;
    Kind kind;
    const char* name;
};

// Different ids may share a file, as kOthers and kCanonOthers do. The search takes the first row
// with an id, so a second row for the same id would have no effect.
constexpr Topic kTopics[] = {
    {help_id::kEndorser, Kind::Panel, "Endorser"},
    {help_id::kAbout, Kind::Panel, "About"},
    {help_id::kColor, Kind::Panel, "Color"},
    {help_id::kPickingRectangle, Kind::Panel, "Picking_Rectangle"},
    {help_id::kRotation, Kind::Panel, "Rotation"},
    {help_id::kOthers, Kind::Page, "Canon_Adv_Prop_Dlg_Box_Others_Panel"},
    {help_id::kImprinter, Kind::Panel, "Imprinter"},
    {help_id::kBbhMultifeed, Kind::Panel, "Multifeed"},
    {help_id::kAdvancedColor, Kind::Panel, "Advanced_Color"},
    {help_id::kDocumentSetup, Kind::Panel, "Document_Setup"},
    {help_id::kBbhTextControls, Kind::Page, "Text_Controls_Dialog_Box"},
    {help_id::kCanonEndorser, Kind::Page, "Canon_Adv_Prop_Dlg_Box_Endorser_Panel"},
    {help_id::kCanonMultifeed, Kind::Page, "Canon_Adv_Prop_Dlg_Box_Multifeed_Panel"},
    {help_id::kCanonOthers, Kind::Page, "Canon_Adv_Prop_Dlg_Box_Others_Panel"},
    {help_id::kCanonTextDefinition, Kind::Page, "Canon_Text_Definition_Dialog_box"},
    {help_id::kKodakTogglePatch, Kind::Panel, "Toggle"},
    {help_id::kKodakGeneral, Kind::Panel, "Kodak_General"},
    {help_id::kKodakTextControls, Kind::Page, "Text_Controls_Dialog_Box_Kodak"},
    {help_id::kKodakMultifeed, Kind::Panel, "Kodak_Multifeed"},
    {help_id::kKodakImprinter, Kind::Panel, "Kodak_Imprinter"},
    {help_id::kContinuousSheet, Kind::Panel, "Continuous_Sheet"},
    {help_id::kTogglePatch, Kind::Panel, "Toggle"},
    {help_id::kTextDefinition, Kind::Page, "Text_Definition_Dialog_box"},
};

std::string FileOf(const Topic& topic) {
    std::string name = topic.name;
    // The panel "Color" becomes "Advanced_Properties_Dialog_Box_-_Color_Panel", while a page's
    // name is used as it stands. Both get the same folder and ending.
    if (topic.kind == Kind::Panel) name = "Advanced_Properties_Dialog_Box_-_" + name + "_Panel";
    return "Advanced_Properties\\" + name + ".htm";
}

}  // namespace

HelpViewer::HelpViewer() {
    const std::string program = os::TheShell().ProgramPath();
    // The backslash is kept: "C:\Scan\app.exe" gives "C:\Scan\Help\REX". A path without one gives
    // the relative "Help\REX", because npos + 1 is 0.
    m_helpRoot = program.substr(0, program.rfind('\\') + 1) + "Help\\REX";
    // Must follow the root, which SetLanguage builds on. English holds until another language is
    // set.
    SetLanguage(kEnglish);
}

void HelpViewer::SetLanguage(std::string_view code) {
    // "DEU" leads to the folder "de" under the root, and a code that is not in the table leads to
    // "es".
    const auto language = std::ranges::find(kLanguages, code, &Language::code);
    m_languageFolder =
        m_helpRoot + "\\" + (language != std::end(kLanguages) ? language->folder : kUnlistedLanguageFolder);
}

bool HelpViewer::ShowTopic(int helpId) const {
    const auto topic = std::ranges::find(kTopics, helpId, &Topic::id);
    // An unknown id gives false without calling the shell. The file name is relative, so it is
    // only found from the language folder passed with it.
    return topic != std::end(kTopics) && os::TheShell().Open(FileOf(*topic), m_languageFolder);
}

}  // namespace zyv
