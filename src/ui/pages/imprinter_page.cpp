// The "Imprinter" page: on which side the imprinter prints, and the way to the Text Controls dialog.
#include <algorithm>

#include "resources/imprinter.h"
#include "ui/dialogs/bbh_text_def.h"
#include "ui/dialogs/kodak_text_def.h"
#include "ui/models/adv_properties.h"
#include "ui/pages/sheet_page.h"

namespace zyv {
namespace {

using window::Event;

struct SideButton {
    int id;
    int side;
};

// In the order in which they stand in for a stored side that the scanner lacks.
constexpr SideButton kSideButtons[] = {
    {IDC_IMPRINTER_FRONT, imprinter_side::kFrontPrescan},
    {IDC_IMPRINTER_BACK, imprinter_side::kBackPostscan},
    {IDC_IMPRINTER_ANNOTATE_ONLY, imprinter_side::kAnnotateOnly},
    {IDC_IMPRINTER_DISABLE, imprinter_side::kDisabled},
};

int EndorseModeFor(int side, int annotationSides) {
    if (side == imprinter_side::kDisabled) return endorse_mode::kOff;
    const bool annotates =
        side == imprinter_side::kAnnotateOnly || annotationSides != annotation_sides::kNone;
    return annotates ? endorse_mode::kEndorserAndAnnotation : endorse_mode::kEndorser;
}

class CImprinter : public SheetPage {
public:
    explicit CImprinter(ScannerFamily family)
        : SheetPage(IDD_IMPRINTER_PAGE, help_id::kImprinter), m_bKodakDialog(IsKodakV(family)) {
        if (m_bKodakDialog) m_nHelpId = help_id::kKodakImprinter;
        for (const SideButton& button : kSideButtons) {
            On(Event::Clicked, button.id, [this, side = button.side] {
                m_nSideCode = side;
                Item(IDC_TEXT_CONTROLS).Enable(side != imprinter_side::kDisabled);
            });
        }
        On(Event::Clicked, IDC_TEXT_CONTROLS, [this] { OnTextControls(); });
    }

    void SetProperties(EndorserBasicProperties* basic, EndorserTextProperties* text) {
        m_pBasic = basic;
        m_pText = text;
        text->SetPrinterKind(printer_kind::kImprinter);
        m_basicCopy = *basic;
        m_textCopy = *text;
        m_nSideCode = basic->EndorserSelection();
    }

    bool IsOffered() const override { return m_pBasic->EndorserCapable() || HasVirtualImprinters(); }

    const HelpViewer* m_pHelp = nullptr;

private:
    bool HasVirtualImprinters() const { return m_pBasic->VirtualImprintersCapable() != 0; }

    void OnInitDialog() override {
        Item(IDC_IMPRINTER_FRONT).Enable(m_pBasic->EndorserCapableSides() & endorser_side::kFront);
        Item(IDC_IMPRINTER_BACK).Enable(m_pBasic->EndorserCapableSides() & endorser_side::kBack);
        Item(IDC_IMPRINTER_ANNOTATE_ONLY).Enable(HasVirtualImprinters());
        Item(IDC_IMPRINTER_ANNOTATE_ONLY).Show(HasVirtualImprinters());

        const int checked = InitialButton();
        SetCheck(checked);
        Item(IDC_TEXT_CONTROLS).Enable(checked != IDC_IMPRINTER_DISABLE);
    }

    int InitialButton() const {
        if (m_pBasic->EndorseMode() == endorse_mode::kOff) return IDC_IMPRINTER_DISABLE;
        const auto usable = [this](const SideButton& button) { return Item(button.id).IsEnabled(); };
        for (const SideButton& button : kSideButtons) {
            if (button.side == m_nSideCode && button.id != IDC_IMPRINTER_DISABLE && usable(button)) {
                return button.id;
            }
        }
        return std::ranges::find_if(kSideButtons, usable)->id;
    }

    int CheckedSide() const {
        for (const SideButton& button : kSideButtons) {
            if (IsChecked(button.id)) return button.side;
        }
        return imprinter_side::kDisabled;
    }

    void OnTextControls() {
        if (m_bKodakDialog) {
            m_textCopy.ImprinterSide() = m_nSideCode;
            Run(cKodakTextDef(GetHandle()));
        } else {
            Run(cBbhTextDef(GetHandle()));
        }
    }

    void Run(ImprinterTextDialog&& dialog) {
        dialog.SetProperties(&m_basicCopy, &m_textCopy);
        dialog.m_pHelp = m_pHelp;
        dialog.DoModal();
    }

    void SaveToProperties() override {
        m_pBasic->EndorserSelection() = CheckedSide();
        m_pBasic->EndorseMode() = EndorseModeFor(CheckedSide(), m_basicCopy.AnnotationSides());
        m_pBasic->AnnotationSides() = m_basicCopy.AnnotationSides();
        *m_pText = m_textCopy;
    }

    const bool m_bKodakDialog;
    EndorserBasicProperties* m_pBasic = nullptr;
    EndorserTextProperties* m_pText = nullptr;
    // What the dialog edits, so that the sheet's Cancel undoes it.
    EndorserBasicProperties m_basicCopy;
    EndorserTextProperties m_textCopy;
    int m_nSideCode = imprinter_side::kDisabled;  // the stored one until a button is clicked
};

}  // namespace

std::unique_ptr<SheetPage> BindImprinterPage(const PageContext& context) {
    auto page = std::make_unique<CImprinter>(context.properties.m_nScannerFamily);
    page->SetProperties(context.properties.GetEndorserBasic(), context.properties.GetEndorserText());
    page->m_pHelp = &context.help;
    return page;
}

}  // namespace zyv
