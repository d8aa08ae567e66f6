/*
 * Plays a user by sending messages to real windows. A call first looks up the innermost dialog and
 * the control in it, and throws std::logic_error when a user could not reach it. Actions then run
 * on the windows' thread through WindowThread::Do, which comes back when the windows are idle
 * again; queries send their messages straight from the test's thread. One WindowThread serves one
 * Open and must have finished before the next. Beeps and requests for help end up in a
 * RecordingDesktop, from which the test takes them.
 */
#include "support/win32/window_driver.h"

#include "support/win32/window_thread.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/os/shell.h"
#include "platform/window/desktop.h"
#include "resources/sheet.h"
#include "support/win32/screenshot.h"

namespace zyv {

// Takes the place of the desktop and the shell while it lives; the null pointers at the end take
// it out again. Windows call in on their own thread, and the test reads the results after an
// action has returned.
class RecordingDesktop : window::Desktop, os::Shell {
public:
    RecordingDesktop() {
        window::ReplaceDesktop(this);
        os::ReplaceShell(this);
    }
    ~RecordingDesktop() override {
        window::ReplaceDesktop(nullptr);
        os::ReplaceShell(nullptr);
    }

    int beeps = 0;
    std::vector<std::string> helpPages;

private:
    void Beep() override { ++beeps; }
    void ShowHelpContext(window::Handle, CText file, int context) override {
        helpPages.push_back(file.c_str() + ("#" + std::to_string(context)));
    }
    bool Open(CText file, CText folder) override {
        helpPages.push_back(std::string(folder.c_str()) + "\\" + file.c_str());
        return true;
    }
};

namespace {

using Texts = std::vector<std::string>;

constexpr int kMessageTextId = 0xFFFF;
constexpr int kWineMessageTextId = 100;

void Require(bool condition, const std::string& complaint) {
    if (!condition) throw std::logic_error(complaint);
}

// Takes a number or a pointer as the last parameter. SendMessage waits for the answer even when
// the window belongs to another thread, so a buffer passed from the test's thread is filled on
// return.
template <class Parameter = LPARAM>
LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, Parameter lParam = 0) {
    if constexpr (std::is_pointer_v<Parameter>) {
        return SendMessageA(window, message, wParam, reinterpret_cast<LPARAM>(lParam));
    } else {
        return SendMessageA(window, message, wParam, lParam);
    }
}

std::string TextOfWindow(HWND window) {
    // Neither length counts the terminating zero, but WM_GETTEXT needs room for it. For "Scan" the
    // buffer has 5 characters, and the text is then cut to 4.
    std::string text(Send(window, WM_GETTEXTLENGTH) + 1, '\0');
    text.resize(Send(window, WM_GETTEXT, text.size(), text.data()));
    return text;
}

// Throws when the text is missing. Of equal entries, the first is chosen.
int IndexOf(const Texts& texts, std::string_view text) {
    const auto found = std::ranges::find(texts, text);
    Require(found != texts.end(), "there is no \"" + std::string(text) + "\" to choose");
    return static_cast<int>(found - texts.begin());
}

WindowThread& Running(const std::unique_ptr<WindowThread>& thread) {
    Require(thread && !thread->IsFinished(), "no window is open");
    return *thread;
}

HWND Innermost(const std::unique_ptr<WindowThread>& thread) { return Running(thread).InnermostDialog(); }

HWND ShownPage(HWND sheet) {
    // Each search goes on after the child dialog found last, and stops at the first visible one. A
    // dialog without pages gives null.
    HWND page = nullptr;
    while ((page = FindWindowExA(sheet, page, "#32770", nullptr)) && !IsWindowVisible(page)) continue;
    return page;
}

HWND Find(const std::unique_ptr<WindowThread>& thread, int id) {
    const HWND dialog = Innermost(thread);
    // The page comes first, so an id that occurs both there and in the surrounding dialog means
    // the one on the page. Without a page this finds nothing, and the dialog itself is searched.
    HWND control = GetDlgItem(ShownPage(dialog), id);
    if (!control) control = GetDlgItem(dialog, id);
    Require(control, "\"" + TextOfWindow(dialog) + "\" shows no control " + std::to_string(id));
    return control;
}

HWND FindUsable(const std::unique_ptr<WindowThread>& thread, int id) {
    const HWND control = Find(thread, id);
    Require(IsWindowEnabled(control) && IsWindowVisible(control),
            "control " + std::to_string(id) + " is disabled or hidden");
    return control;
}

bool IsTree(HWND selector) {
    char name[32] = {};
    GetClassNameA(selector, name, sizeof name);
    return std::string_view(name) == WC_TREEVIEWA;
}

// Walks the top level only, in display order, so that an index into Pages() also fits this list.
std::vector<HTREEITEM> TreeItems(HWND tree) {
    std::vector<HTREEITEM> items;
    for (auto item = TreeView_GetRoot(tree); item; item = TreeView_GetNextSibling(tree, item))
        items.push_back(item);
    return items;
}

void ClickAt(HWND window, int x, int y) {
    // Posted messages go through the message loop in this order, after the action that posts them
    // has ended. The idle timer comes only behind them, so Do still waits for their effect.
    PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

HMENU OpenMenu(const std::unique_ptr<WindowThread>& thread) {
    const HWND window = Running(thread).FindWindowOfClass("#32768");
    // Null does not count as visible either, so this one check covers a missing menu as well as a
    // hidden one.
    Require(IsWindowVisible(window), "no menu is open");
    return reinterpret_cast<HMENU>(Send(window, MN_GETHMENU));
}

}  // namespace

WindowDriver::WindowDriver() : m_desktop(std::make_unique<RecordingDesktop>()) {}

// The windows must be closed before the members go. m_desktop, declared last, is destroyed first,
// and the destructor of m_thread then joins its thread, which would wait forever for a window that
// is still open.
WindowDriver::~WindowDriver() { CloseAll(); }

void WindowDriver::Open(std::function<int()> modal) {
    Require(!IsOpen(), "a window is still open");
    m_thread = std::make_unique<WindowThread>(std::move(modal));
}

bool WindowDriver::IsOpen() const { return m_thread && !m_thread->IsFinished(); }

int WindowDriver::Result() {
    Require(m_thread != nullptr, "nothing was opened");
    // An argument is built even when the condition holds, and Title() throws when no window is
    // open. Hence the title is asked for only inside the if.
    if (IsOpen()) Require(false, "\"" + Title() + "\" is still open");
    return m_thread->Result();
}

void WindowDriver::CloseAll() {
    // Closing one window may uncover its owner or bring up another, so each round looks up the
    // innermost anew until `modal` has returned. The cancel is posted, to be handled by the loop
    // after this action has ended.
    while (IsOpen()) {
        m_thread->Do([dialog = Innermost(m_thread)] {
            EndMenu();
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
    }
}

void WindowDriver::Click(int id) {
    // The lookup stands in the capture list and so runs on the test's thread, where its exception
    // reaches the test instead of passing through a window procedure. The click itself may open a
    // modal window and return only when that closes.
    m_thread->Do([button = FindUsable(m_thread, id)] { Send(button, BM_CLICK); });
}

void WindowDriver::SetChecked(int id, bool checked) {
    if (IsChecked(id) != checked) Click(id);
}

void WindowDriver::Focus(int id) {
    m_thread->Do([control = FindUsable(m_thread, id)] { SetFocus(control); });
}

void WindowDriver::Press(Key key) {
    // The order must be that of Key, whose value is the index: Key::Tab is 2 and picks VK_TAB. F1
    // keeps its place here, though it is handled separately below.
    constexpr WPARAM kVirtualKeys[] = {VK_RETURN, VK_ESCAPE, VK_TAB, VK_F1, VK_UP, VK_DOWN, VK_HOME, VK_END};
    Running(m_thread).Do([key, code = kVirtualKeys[static_cast<int>(key)], dialog = Innermost(m_thread)] {
        // GetFocus knows only the focus of the calling thread, so it has to be asked within the
        // action.
        const HWND target = GetFocus() ? GetFocus() : dialog;
        if (key == Key::F1) {
            // The system turns only the real key into a request for help.
            HELPINFO help{sizeof help, HELPINFO_WINDOW, GetDlgCtrlID(target), target};
            Send(target, WM_HELP, 0, &help);
            return;
        }
        // Bits 30 and 31 say that the key was down and is now released; the 1 is the repeat count.
        // The keys are posted because the dialog's message loop is what turns Tab, Enter and
        // Escape into moves and commands. Sent straight to the control, they would bypass it.
        constexpr LPARAM kReleased = 0xC0000001;
        PostMessageA(target, WM_KEYDOWN, code, 1);
        PostMessageA(target, WM_KEYUP, code, kReleased);
    });
}

// From 0 to -1 selects the whole text. An empty text would type nothing and leave the old one
// standing, so a backspace deletes the selection instead.
void WindowDriver::Type(int id, std::string_view text) { TypeAt(id, 0, -1, text.empty() ? "\b" : text); }

void WindowDriver::TypeAt(int id, int start, int end, std::string_view text) {
    // Focusing is an action of its own: whatever the change of focus sets off has settled before
    // the edit is looked up again.
    Focus(id);
    m_thread->Do([edit = FindUsable(m_thread, id), start, end, text = std::string(text)] {
        Send(edit, EM_SETSEL, start, end);
        // Keys that are left when a message box opens are lost, as the user's would be.
        for (const unsigned char character : text) {
            // The unsigned type keeps a byte such as 0xE4 at 228; a signed one would reach wParam
            // as a huge number.
            if (GetFocus() == edit) Send(edit, WM_CHAR, character, 1);
        }
    });
}

void WindowDriver::Choose(int comboId, std::string_view entry) {
    Focus(comboId);
    m_thread->Do([list = FindUsable(m_thread, comboId), comboId, index = IndexOf(Entries(comboId), entry)] {
        // CB_SETCURSEL tells the parent nothing, unlike a choice by the user, so both
        // notifications are sent by hand around it.
        Send(GetParent(list), WM_COMMAND, MAKEWPARAM(comboId, CBN_DROPDOWN), list);
        Send(list, CB_SETCURSEL, index);
        Send(GetParent(list), WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), list);
    });
}

void WindowDriver::Slide(int sliderId, int position) {
    Focus(sliderId);
    m_thread->Do([slider = FindUsable(m_thread, sliderId), position] {
        // TBM_SETPOS moves the thumb silently as well. The scroll message with TB_ENDTRACK then
        // reports the end of the move to the parent.
        Send(slider, TBM_SETPOS, TRUE, position);
        Send(GetParent(slider), WM_HSCROLL, TB_ENDTRACK, slider);
    });
}

void WindowDriver::ClickArrow(int upDownId, bool up) {
    m_thread->Do([arrows = FindUsable(m_thread, upDownId), up] {
        RECT rect{};
        GetClientRect(arrows, &rect);
        // Aims at the middle of the upper or the lower half: in a control 20 pixels high, y is 5
        // for up and 15 for down.
        ClickAt(arrows, rect.right / 2, rect.bottom * (up ? 1 : 3) / 4);
    });
}

void WindowDriver::SelectPage(std::string_view caption) {
    const int index = IndexOf(Pages(), caption);
    Focus(IDC_SHEET_SELECTOR);
    m_thread->Do([selector = FindUsable(m_thread, IDC_SHEET_SELECTOR), index] {
        // Selecting a tree item by message notifies the parent as a click would. A tab control
        // sends no notification for TCM_SETCURSEL, so the middle of the tab is really clicked.
        if (IsTree(selector)) {
            Send(selector, TVM_SELECTITEM, TVGN_CARET, TreeItems(selector)[index]);
        } else {
            RECT tab{};
            Send(selector, TCM_GETITEMRECT, index, &tab);
            ClickAt(selector, (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
        }
    });
}

Texts WindowDriver::MenuItems() const {
    const HMENU menu = OpenMenu(m_thread);
    Texts labels;
    for (int index = 0; index < GetMenuItemCount(menu); ++index) {
        char label[128] = {};
        // A separator has no text, for which GetMenuStringA returns 0.
        labels.push_back(GetMenuStringA(menu, index, label, sizeof label, MF_BYPOSITION) > 0 ? label : "-");
    }
    return labels;
}

void WindowDriver::ChooseMenuItem(std::string_view label) {
    // Separators are listed too, so the index among the labels is also the position in the menu.
    // The id must be fetched before the menu ends, as OpenMenu finds nothing afterwards. The
    // command waits for a second action, when the windows have become idle without the menu.
    const UINT command = GetMenuItemID(OpenMenu(m_thread), IndexOf(MenuItems(), label));
    m_thread->Do([] { EndMenu(); });
    m_thread->Do([dialog = Innermost(m_thread), command] { Send(dialog, WM_COMMAND, command); });
}

std::string WindowDriver::Title() const { return TextOfWindow(Innermost(m_thread)); }

Texts WindowDriver::Pages() const {
    const HWND selector = Find(m_thread, IDC_SHEET_SELECTOR);
    Texts captions;
    char caption[128] = {};
    if (IsTree(selector)) {
        for (const HTREEITEM item : TreeItems(selector)) {
            TVITEMA entry{.mask = TVIF_TEXT, .hItem = item, .pszText = caption, .cchTextMax = sizeof caption};
            Send(selector, TVM_GETITEMA, 0, &entry);
            captions.push_back(caption);
        }
    } else {
        // The number of captions so far is the index of the next tab. Past the last one the
        // message answers zero, which ends the loop.
        TCITEMA tab{.mask = TCIF_TEXT, .pszText = caption, .cchTextMax = sizeof caption};
        while (Send(selector, TCM_GETITEMA, captions.size(), &tab)) captions.push_back(caption);
    }
    return captions;
}

std::string WindowDriver::ActivePage() const { return TextOfWindow(ShownPage(Innermost(m_thread))); }

// Our own dialogs keep their object there.
bool WindowDriver::IsMessageBox() const {
    return IsOpen() && GetWindowLongPtrA(Innermost(m_thread), DWLP_USER) == 0;
}

std::string WindowDriver::Answer(int button) {
    Require(IsMessageBox(), "no message box is open");
    // The text has to be read before the click, which closes the box. Wine gives the label another
    // id, tried when the first finds nothing.
    const HWND box = Innermost(m_thread);
    const HWND label = GetDlgItem(box, kMessageTextId);
    const std::string text = TextOfWindow(label ? label : GetDlgItem(box, kWineMessageTextId));
    Click(button);
    return text;
}

std::string WindowDriver::Text(int id) const { return TextOfWindow(Find(m_thread, id)); }

bool WindowDriver::IsChecked(int id) const { return Send(Find(m_thread, id), BM_GETCHECK) == BST_CHECKED; }

bool WindowDriver::IsEnabled(int id) const { return IsWindowEnabled(Find(m_thread, id)); }

bool WindowDriver::IsVisible(int id) const { return IsWindowVisible(Find(m_thread, id)); }

int WindowDriver::FocusedId() const { return GetDlgCtrlID(Running(m_thread).FocusedWindow()); }

// The high word is the end of the selection: with characters 2 to 5 selected, the answer is 5.
int WindowDriver::Caret(int editId) const { return HIWORD(Send(Find(m_thread, editId), EM_GETSEL)); }

int WindowDriver::Position(int sliderId) const {
    return static_cast<int>(Send(Find(m_thread, sliderId), TBM_GETPOS));
}

Texts WindowDriver::Entries(int comboId) const {
    const HWND list = Find(m_thread, comboId);
    Texts entries(Send(list, CB_GETCOUNT));
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // The length leaves out the terminating zero that CB_GETLBTEXT also writes; it lands on
        // the string's own terminator.
        entries[index].resize(Send(list, CB_GETLBTEXTLEN, index));
        Send(list, CB_GETLBTEXT, index, entries[index].data());
    }
    return entries;
}

int WindowDriver::Selection(int comboId) const {
    return static_cast<int>(Send(Find(m_thread, comboId), CB_GETCURSEL));
}

int WindowDriver::TakeBeeps() { return std::exchange(m_desktop->beeps, 0); }

Texts WindowDriver::TakeHelpPages() { return std::exchange(m_desktop->helpPages, {}); }

void WindowDriver::Screenshot(std::string_view name) const {
    // Without the variable no window is looked up, so the call does not throw even when none is
    // open.
    if (const char* folder = std::getenv("ZYV_SCREENSHOTS")) {
        SaveScreenshot(Innermost(m_thread), std::string(folder) + "/" + std::string(name) + ".png");
    }
}

}  // namespace zyv
