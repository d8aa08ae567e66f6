// Plays the user of real modal windows. The windows run on a thread of their own; each action returns once
// they have dealt with it and wait for the next, so a test reads from top to bottom.
//
// Everything refers to the innermost open window, be it a dialog, a sheet or a message box. Ids are looked
// up in it and in the page that it shows. Asking for what a user could not do throws, which fails the test.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zyv {

constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;
constexpr int kHelpButton = 9;

enum class Key { Enter, Escape, Tab, F1, Up, Down, Home, End };

class WindowDriver {
public:
    WindowDriver();
    ~WindowDriver();

    // Starts `modal`, and returns when its first window waits. It should return the status to be checked.
    void Open(std::function<int()> modal);
    bool IsOpen() const;
    // What `modal` returned or threw. Throws while a window is still open.
    int Result();
    // Cancels whatever is open. Whatever `modal` uses must last until then.
    void CloseAll();

    void Click(int id);
    void SetChecked(int id, bool checked);  // clicks the box unless it already is so
    void Focus(int id);
    void Press(Key key);
    // Types over the whole text of the edit, which keeps the focus.
    void Type(int id, std::string_view text);
    // Types over the characters from `start` to `end`.
    void TypeAt(int id, int start, int end, std::string_view text);
    void Choose(int comboId, std::string_view entry);
    void Slide(int sliderId, int position);
    void ClickArrow(int upDownId, bool up);
    void SelectPage(std::string_view caption);

    // While a pop-up menu is open. A separator is "-".
    std::vector<std::string> MenuItems() const;
    void ChooseMenuItem(std::string_view label);

    std::string Title() const;
    std::vector<std::string> Pages() const;
    std::string ActivePage() const;
    bool IsMessageBox() const;
    // Presses the message box's OK or Cancel, and answers its text.
    std::string Answer(int button = kOkButton);

    std::string Text(int id) const;
    bool IsChecked(int id) const;
    bool IsEnabled(int id) const;
    bool IsVisible(int id) const;
    int FocusedId() const;
    int Caret(int editId) const;
    int Position(int sliderId) const;
    std::vector<std::string> Entries(int comboId) const;
    int Selection(int comboId) const;  // -1 for none

    // Since the last call.
    int TakeBeeps();
    std::vector<std::string> TakeHelpPages();  // "folder\file", or "file#context" for compiled help

    // Writes NAME.png into the folder that ZYV_SCREENSHOTS names, when that is set.
    void Screenshot(std::string_view name) const;

private:
    std::unique_ptr<class WindowThread> m_thread;
    std::unique_ptr<class RecordingDesktop> m_desktop;
};

}  // namespace zyv
