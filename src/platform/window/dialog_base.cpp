#include "platform/window/dialog_base.h"

#include <windows.h>

#include <commctrl.h>

#include "platform/window/radio_group.h"
#include "platform/window/resource_lookup.h"

namespace zyv::window {
namespace {

// A box that a check opens takes the focus from the edit, which must not start the check a second time.
int g_openMessageBoxes = 0;

struct Notification {
    UINT message;
    UINT code;
};

constexpr Notification NotificationOf(Event event) {
    switch (event) {
        case Event::Clicked: return {WM_COMMAND, BN_CLICKED};
        case Event::TextChanged: return {WM_COMMAND, EN_CHANGE};
        case Event::FocusLost: return {WM_COMMAND, EN_KILLFOCUS};
        case Event::SelectionChanged: return {WM_COMMAND, CBN_SELCHANGE};
        case Event::DroppedDown: return {WM_COMMAND, CBN_DROPDOWN};
        case Event::Slid: return {WM_HSCROLL, 0};
    }
    return {};
}

}  // namespace

DialogBase::~DialogBase() { Destroy(); }

void DialogBase::FilterTyping(int id, std::function<bool(unsigned char)> admits) {
    m_typingFilters.push_back({this, id, std::move(admits)});
}

void DialogBase::On(Event event, int id, Handler handler) {
    const auto [message, code] = NotificationOf(event);
    m_subscriptions.push_back({message, code, id, [handler = std::move(handler)](int) { handler(); }});
}

void DialogBase::On(Event event, std::initializer_list<int> ids, const Handler& handler) {
    for (const int id : ids) On(event, id, handler);
}

void DialogBase::OnSpin(int id, std::function<void(int)> handler) {
    m_subscriptions.push_back({WM_NOTIFY, UDN_DELTAPOS, id, std::move(handler)});
}

void DialogBase::UpdateData(Transfer direction) {
    DataExchange exchange(*this, direction);
    DoDataExchange(exchange);
}

void DialogBase::EnableItems(std::span<const int> ids, bool enable) const {
    for (const int id : ids) Item(id).Enable(enable);
}

void DialogBase::HideItems(std::initializer_list<int> ids) const {
    for (const int id : ids) Item(id).Show(false);
}

void DialogBase::Tell(CText text, CText caption, Icon icon) const {
    ShowMessageBox(text, caption, icon, MB_OK);
}

bool DialogBase::Confirm(CText text, CText caption, Icon icon) const {
    return ShowMessageBox(text, caption, icon, MB_OKCANCEL) == IDOK;
}

int DialogBase::ShowMessageBox(CText text, CText caption, Icon icon, unsigned buttons) const {
    ++g_openMessageBoxes;
    const int answer = MessageBoxA(GetAncestor(m_handle, GA_ROOT), text.c_str(), caption.c_str(),
                                   buttons | (icon == Icon::Stop ? MB_ICONSTOP : MB_ICONINFORMATION));
    --g_openMessageBoxes;
    return answer;
}

void DialogBase::ShowPopupMenu(int menuId, int screenX, int screenY) const {
    const HMENU menu = LoadMenuA(ModuleWithResource(RT_MENU, menuId), MAKEINTRESOURCEA(menuId));
    if (!menu) return;
    TrackPopupMenu(GetSubMenu(menu, 0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenX, screenY, 0, m_handle,
                   nullptr);
    DestroyMenu(menu);
}

void DialogBase::SetTooltip(int id, CText text) const {
    // The dialog owns the tooltip's window, and takes it along when it goes.
    const HWND tooltip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX, 0, 0, 0, 0,
                                         m_handle, nullptr, nullptr, nullptr);
    TTTOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = m_handle;
    tool.uId = reinterpret_cast<UINT_PTR>(Item(id).GetHandle());
    tool.lpszText = const_cast<char*>(text.c_str());
    SendMessageA(tooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void DialogBase::DrawBitmap(int bitmapId, const Rect& target) const {
    const HBITMAP bitmap = LoadBitmapA(ModuleWithResource(RT_BITMAP, bitmapId), MAKEINTRESOURCEA(bitmapId));
    if (!bitmap) return;
    BITMAP size{};
    GetObjectA(bitmap, sizeof size, &size);

    const HDC client = GetDC(m_handle);
    const HDC source = CreateCompatibleDC(client);
    SelectObject(source, bitmap);
    StretchBlt(client, target.left, target.top, target.Width(), target.Height(), source, 0, 0, size.bmWidth,
               size.bmHeight, SRCCOPY);
    DeleteDC(source);
    ReleaseDC(m_handle, client);
    DeleteObject(bitmap);
}

bool DialogBase::Create(Handle parent) {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    return CreateDialogParamA(ModuleWithResource(RT_DIALOG, m_templateId), MAKEINTRESOURCEA(m_templateId),
                              parent, reinterpret_cast<DLGPROC>(&DialogProcedure),
                              reinterpret_cast<LPARAM>(this)) != nullptr;
}

void DialogBase::Destroy() {
    if (!m_handle) return;
    SetWindowLongPtrA(m_handle, DWLP_USER, 0);
    DestroyWindow(m_handle);
    m_handle = nullptr;
}

std::optional<std::intptr_t> DialogBase::Raise(unsigned message, unsigned code, int id, int argument) {
    if (IsClosing()) return std::nullopt;
    if (message == WM_COMMAND && code == EN_KILLFOCUS && g_openMessageBoxes > 0) return std::nullopt;
    // Windows reports a click when an unchecked radio button merely gets the focus.
    if (message == WM_COMMAND && code == BN_CLICKED && IsUncheckedRadio(Item(id).GetHandle()))
        return std::nullopt;

    std::optional<std::intptr_t> result;
    for (const Subscription& subscription : m_subscriptions) {
        if (subscription.message == message && subscription.code == code && subscription.id == id) {
            subscription.handler(argument);
            result = 0;
        }
    }
    return result;
}

std::optional<std::intptr_t> DialogBase::OnMessage(const Message& message) {
    switch (message.id) {
        case WM_INITDIALOG:
            InstallTypingFilters();
            OnInitDialog();
            SetRadioTabStops(m_handle);
            break;
        case WM_COMMAND: return Raise(WM_COMMAND, HIWORD(message.wParam), LOWORD(message.wParam));
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(message.lParam);
            if (header->code != UDN_DELTAPOS) break;
            return Raise(WM_NOTIFY, UDN_DELTAPOS, GetDlgCtrlID(header->hwndFrom),
                         reinterpret_cast<const NMUPDOWN*>(header)->iDelta);
        }
        case WM_HSCROLL:
            if (LOWORD(message.wParam) != TB_THUMBTRACK && LOWORD(message.wParam) != TB_ENDTRACK) break;
            return Raise(WM_HSCROLL, 0, GetDlgCtrlID(reinterpret_cast<HWND>(message.lParam)));
        case WM_PAINT: {
            PAINTSTRUCT paint;
            BeginPaint(m_handle, &paint);
            EndPaint(m_handle, &paint);
            OnPaint();
            return 0;
        }
        case WM_NCDESTROY: m_handle = nullptr; break;
    }
    return std::nullopt;
}

std::intptr_t DialogBase::DialogProcedure(Handle window, unsigned message, std::uintptr_t wParam,
                                          std::intptr_t lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(window, DWLP_USER, lParam);
        reinterpret_cast<DialogBase*>(lParam)->m_handle = window;
    }
    auto* dialog = reinterpret_cast<DialogBase*>(GetWindowLongPtrA(window, DWLP_USER));
    if (!dialog) return FALSE;

    std::intptr_t answer = FALSE;
    dialog->Guarded([&] {
        const auto result = dialog->OnMessage({message, wParam, lParam});
        if (!result) return;
        SetWindowLongPtrA(window, DWLP_MSGRESULT, *result);
        // This message is answered directly: whether Windows is to give the first control the focus.
        answer = message == WM_INITDIALOG ? *result : TRUE;
    });
    return answer;
}

void DialogBase::InstallTypingFilters() {
    for (TypingFilter& filter : m_typingFilters) {
        const HWND edit = Item(filter.id).GetHandle();
        SetWindowLongPtrA(edit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&filter));
        filter.editProcedure =
            SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditProcedure));
    }
}

std::intptr_t DialogBase::EditProcedure(Handle window, unsigned message, std::uintptr_t wParam,
                                        std::intptr_t lParam) {
    const auto& filter = *reinterpret_cast<const TypingFilter*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_CHAR) {
        bool admitted = false;
        filter.dialog->Guarded([&] { admitted = filter.admits(static_cast<unsigned char>(wParam)); });
        if (!admitted) return 0;
    }
    return CallWindowProcA(reinterpret_cast<WNDPROC>(filter.editProcedure), window, message, wParam, lParam);
}

}  // namespace zyv::window
