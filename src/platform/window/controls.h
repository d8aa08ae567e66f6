// Views of a dialog's items by id, for use as members: `ComboBox m_cbStep{*this, IDC_STEP};`. They need no
// binding. Setting a check, a selection or a position raises no notification.
#pragma once

#include <optional>

#include "platform/window/window.h"

namespace zyv::window {

class Control : public Window {
public:
    Control(const Window& parent, int id) : m_parent(parent), m_id(id) {}

    Handle GetHandle() const override;
    int Id() const { return m_id; }

private:
    const Window& m_parent;
    int m_id;
};

class Button : public Control {
public:
    using Control::Control;

    bool IsChecked() const;
    // Leaves the other buttons of a radio group as they are.
    void SetCheck(bool check = true) const;
    // For a button with the BS_ICON style.
    void SetIcon(int iconId) const;
};

class Edit : public Control {
public:
    using Control::Control;

    struct Range {
        int start = 0;
        int end = 0;
    };
    Range Selection() const;
    // Also scrolls the caret into view. An end of -1 is the end of the text.
    void Select(int start, int end) const;
    void SetCaret(int position) const { Select(position, position); }
    void ReplaceSelection(CText text) const;  // cannot be undone
    // Binds typing and ReplaceSelection, not SetText. To Windows, 0 means no limit.
    void LimitText(int characters) const;
};

class ComboBox : public Control {
public:
    using Control::Control;

    static constexpr int kNone = -1;

    void Clear() const;
    // Appends, even to a sorted list.
    void Add(CText text, int data = 0) const;
    int Count() const;
    int Selection() const;  // or kNone
    // An index that the list lacks leaves it without a selection.
    void Select(int index) const;
    // Selects the first entry with that data; false, and no change, when there is none.
    bool SelectData(int data) const;
    std::optional<int> SelectedData() const;
    void SetItemHeight(int pixels) const;
};

// Counts in decimal, with 32-bit positions.
class UpDown : public Control {
public:
    using Control::Control;

    void SetRange(int minimum, int maximum) const;
    // Always within the range, whatever the buddy edit holds.
    int Position() const;
    void SetPosition(int position) const;
};

class Slider : public Control {
public:
    using Control::Control;

    // With the TBS_AUTOTICKS style there is a tick at every value.
    void SetRange(int minimum, int maximum) const;
    int Position() const;
    void SetPosition(int position) const;
};

}  // namespace zyv::window
