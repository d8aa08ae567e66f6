#include "platform/window/controls.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "platform/window/resource_lookup.h"

namespace zyv::window {
namespace {

LPARAM Address(const void* pointer) { return reinterpret_cast<LPARAM>(pointer); }

}  // namespace

Handle Control::GetHandle() const { return GetDlgItem(m_parent.GetHandle(), m_id); }

bool Button::IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }

void Button::SetCheck(bool check) const { Send(BM_SETCHECK, check ? BST_CHECKED : BST_UNCHECKED); }

void Button::SetIcon(int iconId) const {
    // A shared icon is the system's to free.
    const HANDLE icon = LoadImageA(ModuleWithResource(RT_GROUP_ICON, iconId), MAKEINTRESOURCEA(iconId),
                                   IMAGE_ICON, 0, 0, LR_SHARED);
    Send(BM_SETIMAGE, IMAGE_ICON, Address(icon));
}

Edit::Range Edit::Selection() const {
    DWORD start = 0;
    DWORD end = 0;
    Send(EM_GETSEL, Address(&start), Address(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

void Edit::Select(int start, int end) const {
    Send(EM_SETSEL, start, end);
    Send(EM_SCROLLCARET);
}

void Edit::ReplaceSelection(CText text) const { Send(EM_REPLACESEL, FALSE, Address(text.c_str())); }

void Edit::LimitText(int characters) const { Send(EM_LIMITTEXT, std::max(characters, 0)); }

void ComboBox::Clear() const { Send(CB_RESETCONTENT); }

void ComboBox::Add(CText text, int data) const {
    const LRESULT index = Send(CB_INSERTSTRING, Count(), Address(text.c_str()));
    if (index >= 0) Send(CB_SETITEMDATA, index, data);
}

int ComboBox::Count() const { return static_cast<int>(Send(CB_GETCOUNT)); }

int ComboBox::Selection() const { return static_cast<int>(Send(CB_GETCURSEL)); }

void ComboBox::Select(int index) const { Send(CB_SETCURSEL, index >= 0 && index < Count() ? index : kNone); }

bool ComboBox::SelectData(int data) const {
    for (int index = 0; index < Count(); ++index) {
        if (Send(CB_GETITEMDATA, index) == data) {
            Select(index);
            return true;
        }
    }
    return false;
}

std::optional<int> ComboBox::SelectedData() const {
    const int index = Selection();
    if (index == kNone) return std::nullopt;
    return static_cast<int>(Send(CB_GETITEMDATA, index));
}

void ComboBox::SetItemHeight(int pixels) const { Send(CB_SETITEMHEIGHT, 0, pixels); }

void UpDown::SetRange(int minimum, int maximum) const { Send(UDM_SETRANGE32, minimum, maximum); }

int UpDown::Position() const {
    int minimum = 0;
    int maximum = 0;
    Send(UDM_GETRANGE32, Address(&minimum), Address(&maximum));
    const int position = static_cast<int>(Send(UDM_GETPOS32));
    return std::clamp(position, std::min(minimum, maximum), std::max(minimum, maximum));
}

void UpDown::SetPosition(int position) const { Send(UDM_SETPOS32, 0, position); }

void Slider::SetRange(int minimum, int maximum) const {
    Send(TBM_SETRANGEMIN, FALSE, minimum);
    Send(TBM_SETRANGEMAX, TRUE, maximum);
}

int Slider::Position() const { return static_cast<int>(Send(TBM_GETPOS)); }

void Slider::SetPosition(int position) const { Send(TBM_SETPOS, TRUE, position); }

}  // namespace zyv::window
