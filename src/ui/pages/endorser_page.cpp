// The "Endorser" page: whether pages are endorsed and annotated, and the way to the Text Definition dialog.
#include "platform/host/setting_values.h"
#include "resources/endorser.h"
#include "ui/dialogs/text_dialog.h"
#include "ui/dialogs/text_dialog_canon.h"
#include "ui/models/adv_properties.h"
#include "ui/pages/sheet_page.h"

namespace zyv {
namespace {

using window::Event;

constexpr int kAnnotationControls[] = {IDC_ANNOTATION_OPTIONS, IDC_ANNOTATE_FRONT, IDC_ANNOTATE_BACK,
                                       IDC_ANNOTATE_BOTH};

class CPageOptions : public SheetPage {
public:
    CPageOptions() : SheetPage(IDD_ENDORSER_PAGE, help_id::kEndorser) {
        On(Event::Clicked, IDC_ENDORSER_OFF, [this] { OnModeClicked(endorse_mode::kOff); });
        On(Event::Clicked, IDC_ENDORSER_ONLY, [this] { OnModeClicked(endorse_mode::kEndorser); });
        On(Event::Clicked, IDC_ENDORSER_AND_ANNOTATION,
           [this] { OnModeClicked(endorse_mode::kEndorserAndAnnotation); });
        On(Event::Clicked, IDC_TEXT_DEFINITION, [this] { OnTextDefinition(); });
    }

    void SetProperties(EndorserBasicProperties* basic, EndorserTextProperties* text) {
        m_pBasic = basic;
        m_pText = text;
        m_nEndorseMode = basic->EndorseMode();
        m_nAnnotationSides = basic->AnnotationSides();
        m_textCopy = *text;
    }

    const HelpViewer* m_pHelp = nullptr;

private:
    void DoDataExchange(window::DataExchange& exchange) override {
        exchange.Radio(IDC_ENDORSER_OFF, m_nEndorseMode);
        exchange.Radio(IDC_ANNOTATE_FRONT, m_nAnnotationSides);
    }

    void OnInitDialog() override {
        SheetPage::OnInitDialog();
        const bool endorser = m_pBasic->EndorserCapable();
        const bool annotation = endorser && m_pBasic->AnnotationCapable();
        EnableItems({IDC_ENDORSER_OPTIONS, IDC_ENDORSER_OFF, IDC_ENDORSER_ONLY}, endorser);
        Item(IDC_ENDORSER_AND_ANNOTATION).Enable(annotation);
        EnableItems(kAnnotationControls,
                    annotation && m_nEndorseMode == endorse_mode::kEndorserAndAnnotation);
        Item(IDC_TEXT_DEFINITION).Enable(endorser && m_nEndorseMode != endorse_mode::kOff);
    }

    void OnModeClicked(int mode) const {
        EnableItems(kAnnotationControls, mode == endorse_mode::kEndorserAndAnnotation);
        Item(IDC_TEXT_DEFINITION).Enable(mode != endorse_mode::kOff);
        if (mode != endorse_mode::kOff) Item(IDC_ENDORSER_AND_ANNOTATION).Enable();
    }

    void OnTextDefinition() {
        UpdateData(window::Transfer::FromControls);
        if (m_pBasic->Make() == make_name::kCanon) {
            Run(CTextDialogCanon(GetHandle()));
        } else {
            Run(CTextDialog(GetHandle()));
        }
    }

    void Run(EndorserTextDialog&& dialog) {
        dialog.SetProperties(&m_textCopy, m_nEndorseMode == endorse_mode::kEndorserAndAnnotation);
        dialog.m_pHelp = m_pHelp;
        dialog.DoModal();
    }

    void SaveToProperties() override {
        m_pBasic->EndorseMode() = m_nEndorseMode;
        m_pBasic->AnnotationSides() = m_nAnnotationSides;
        *m_pText = m_textCopy;
    }

    int m_nEndorseMode = -1;
    int m_nAnnotationSides = -1;
    EndorserBasicProperties* m_pBasic = nullptr;
    EndorserTextProperties* m_pText = nullptr;
    EndorserTextProperties m_textCopy;  // what the dialog edits, so that the sheet's Cancel undoes it
};

}  // namespace

std::unique_ptr<SheetPage> BindEndorserPage(const PageContext& context) {
    auto page = std::make_unique<CPageOptions>();
    page->SetProperties(context.properties.GetEndorserBasic(), context.properties.GetEndorserText());
    page->m_pHelp = &context.help;
    if (context.properties.m_nScannerFamily == ScannerFamily::Canon)
        page->m_nHelpId = help_id::kCanonEndorser;
    return page;
}

}  // namespace zyv
