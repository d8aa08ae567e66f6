// Opens the page of the host's HTML help that belongs to a page or dialog of the module.
#pragma once

#include <string>
#include <string_view>

namespace zyv {

namespace help_id {
constexpr int kEndorser = 25100;
constexpr int kAbout = 25102;
constexpr int kColor = 25103;
constexpr int kPickingRectangle = 25104;
constexpr int kRotation = 25105;
constexpr int kOthers = 25107;
constexpr int kImprinter = 25108;
constexpr int kBbhMultifeed = 25109;
constexpr int kAdvancedColor = 25110;
constexpr int kDocumentSetup = 25111;
constexpr int kBbhTextControls = 25112;
constexpr int kCanonEndorser = 25118;
constexpr int kCanonMultifeed = 25123;
constexpr int kCanonOthers = 25124;
constexpr int kCanonTextDefinition = 25125;
constexpr int kKodakTogglePatch = 25126;
constexpr int kKodakGeneral = 25127;
constexpr int kKodakTextControls = 25128;
constexpr int kKodakMultifeed = 25129;
constexpr int kKodakImprinter = 25130;
constexpr int kContinuousSheet = 25153;
constexpr int kTogglePatch = 25154;
constexpr int kTextDefinition = 25602;
}  // namespace help_id

class HelpViewer {
public:
    HelpViewer();  // starts in English

    void SetLanguage(std::string_view code);
    // False for an unknown id, and when the shell cannot open the page.
    bool ShowTopic(int helpId) const;

private:
    std::string m_helpRoot;
    std::string m_languageFolder;
};

}  // namespace zyv
