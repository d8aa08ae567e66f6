#include "platform/window/property_sheet.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "platform/window/resource_lookup.h"
#include "resources/sheet.h"

namespace zyv::window {
namespace {

RECT RectInParent(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void MoveDown(HWND window, int pixels) {
    const RECT rect = RectInParent(window);
    SetWindowPos(window, nullptr, rect.left, rect.top + pixels, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void GrowDown(const Window& window, int pixels) {
    const Rect rect = window.ScreenRect();
    SetWindowPos(window.GetHandle(), nullptr, 0, 0, rect.Width(), rect.Height() + pixels,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool IsHeld(int virtualKey) { return GetKeyState(virtualKey) < 0; }

}  // namespace

bool PropertyPage::OnKillActive() {
    UpdateData(Transfer::FromControls);
    return true;
}

void PropertyPage::Fail(std::exception_ptr failure) { m_sheet->Fail(std::move(failure)); }

bool PropertyPage::IsClosing() const { return m_sheet->IsClosing(); }

Sheet::Sheet(std::string title, Handle owner, int startPage)
    : Dialog(IDD_TAB_SHEET, owner),
      m_title(std::move(title)),
      m_startPage(startPage),
      m_selector(*this, IDC_SHEET_SELECTOR),
      m_captionFont(DIALOG_FACE, SHEET_CAPTION_POINTS, Font::Weight::Bold) {}

void Sheet::SetTreeViewMode() {
    m_treeView = true;
    SetTemplateId(IDD_TREE_SHEET);
}

void Sheet::AddPage(PropertyPage& page) {
    page.m_sheet = this;
    m_pages.push_back(&page);
}

void Sheet::OnInitDialog() {
    SetText(m_title);
    m_treeView ? FillTree() : FillTabs();
    if (m_pages.empty()) return;

    const int start = m_startPage >= 0 && m_startPage < std::ssize(m_pages) ? m_startPage : 0;
    SetSelectorIndex(start);
    Activate(start);
}

void Sheet::FillTree() {
    Item(IDC_SHEET_CAPTION).SetFont(m_captionFont);
    m_treeItems.clear();
    for (const PropertyPage* page : m_pages) {
        std::string caption = DialogCaption(page->TemplateId());
        TVINSERTSTRUCTA entry{TVI_ROOT, TVI_LAST};
        entry.item.mask = TVIF_TEXT;
        entry.item.pszText = caption.data();
        m_treeItems.push_back(m_selector.Send(TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&entry)));
    }
}

void Sheet::FillTabs() {
    for (std::size_t index = 0; index < m_pages.size(); ++index) {
        std::string caption = DialogCaption(m_pages[index]->TemplateId());
        TCITEMA tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = caption.data();
        m_selector.Send(TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&tab));
    }

    // The template leaves no room for the tabs, since only now is it known how many rows they take.
    RECT inside = RectInParent(m_selector.GetHandle());
    const int top = inside.top;
    m_selector.Send(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&inside));
    const int rows = inside.top - top;
    GrowDown(*this, rows);
    GrowDown(m_selector, rows);
    for (const int id : {IDC_SHEET_PAGE_AREA, IDOK, IDCANCEL, IDHELP}) MoveDown(Item(id).GetHandle(), rows);
}

int Sheet::SelectorIndex() const {
    if (!m_treeView) return static_cast<int>(m_selector.Send(TCM_GETCURSEL));
    const auto item = std::ranges::find(m_treeItems, m_selector.Send(TVM_GETNEXTITEM, TVGN_CARET));
    return item == m_treeItems.end() ? -1 : static_cast<int>(item - m_treeItems.begin());
}

void Sheet::SetSelectorIndex(int index) {
    m_selecting = true;
    m_treeView ? m_selector.Send(TVM_SELECTITEM, TVGN_CARET, m_treeItems[index])
               : m_selector.Send(TCM_SETCURSEL, index);
    m_selecting = false;
}

bool Sheet::MayLeaveActivePage() {
    PropertyPage* page = ActivePage();
    if (!page) return true;
    // An edit's value is checked when it loses the focus, which must be while it can be seen.
    if (IsChild(page->GetHandle(), GetFocus())) m_selector.SetFocus();
    return page->OnKillActive();
}

void Sheet::Activate(int index) {
    if (index < 0 || index == m_active) return;
    PropertyPage& page = *m_pages[index];
    if (!page.WasShown() && !page.Create(GetHandle())) throw std::runtime_error("cannot create a page");

    if (const PropertyPage* previous = ActivePage()) previous->Show(false);
    m_active = index;
    // At the top of the order, the page comes between the selector and the buttons when tabbing.
    const RECT area = RectInParent(Item(IDC_SHEET_PAGE_AREA).GetHandle());
    SetWindowPos(page.GetHandle(), HWND_TOP, area.left, area.top, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    Item(IDC_SHEET_CAPTION).SetText(DialogCaption(page.TemplateId()));
}

bool Sheet::OnKeyDown(unsigned virtualKey) {
    PropertyPage* page = ActivePage();
    if (!page) return false;
    if (virtualKey == VK_RETURN && IsChild(page->GetHandle(), GetFocus())) page->OnEnterKey();

    const bool turnsPage = virtualKey == VK_TAB || virtualKey == VK_PRIOR || virtualKey == VK_NEXT;
    if (!turnsPage || !IsHeld(VK_CONTROL)) return false;
    if (MayLeaveActivePage()) {
        const int count = static_cast<int>(m_pages.size());
        const bool back = virtualKey == VK_PRIOR || (virtualKey == VK_TAB && IsHeld(VK_SHIFT));
        const int next = (m_active + (back ? count - 1 : 1)) % count;
        SetSelectorIndex(next);
        Activate(next);
    }
    return true;
}

std::optional<std::intptr_t> Sheet::OnSelectorNotification(unsigned code) {
    if (m_selecting || IsClosing()) return std::nullopt;
    switch (code) {
        case TVN_SELCHANGINGA:
        case TVN_SELCHANGINGW:
        case TCN_SELCHANGING: return !MayLeaveActivePage();
        case TVN_SELCHANGEDA:
        case TVN_SELCHANGEDW:
        case TCN_SELCHANGE: Activate(SelectorIndex()); return 0;
        default: return std::nullopt;
    }
}

std::optional<std::intptr_t> Sheet::OnMessage(const Message& message) {
    if (message.id == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(message.lParam);
        if (header->hwndFrom == m_selector.GetHandle()) return OnSelectorNotification(header->code);
    }
    // Enter on a page's push button is reported to the sheet.
    if (const PropertyPage* page = ActivePage();
        page && message.id == WM_COMMAND && message.lParam != 0 &&
        IsChild(page->GetHandle(), reinterpret_cast<HWND>(message.lParam))) {
        return page->Send(message.id, message.wParam, message.lParam);
    }
    const auto result = Dialog::OnMessage(message);
    if (message.id != WM_INITDIALOG) return result;
    m_selector.SetFocus();
    return FALSE;
}

}  // namespace zyv::window
