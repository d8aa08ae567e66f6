// What modal dialogs and property pages share: a window made from a dialog resource, handlers for its
// controls, data exchange and message boxes. An exception from a handler never reaches Windows: it closes
// the dialog, whose DoModal throws it again.
#pragma once

#include <exception>
#include <functional>
#include <initializer_list>
#include <list>
#include <optional>
#include <span>
#include <vector>

#include "platform/abi.h"
#include "platform/window/controls.h"
#include "platform/window/data_exchange.h"

namespace zyv::window {

enum class Event {
    Clicked,           // a button, or a menu command
    TextChanged,       // an edit
    FocusLost,         // an edit; not raised when a message box takes the focus or the dialog closes
    SelectionChanged,  // a combo box
    DroppedDown,       // a combo box
    Slid,              // a slider, while its thumb is dragged and when a movement ends
};

enum class Icon { Stop, Information };

class DialogBase : public Window {
public:
    DialogBase(const DialogBase&) = delete;
    ~DialogBase() override;

    Handle GetHandle() const override { return m_handle; }
    int TemplateId() const { return m_templateId; }

    // Characters typed into the edit reach it only when `admits` says so. Call before the window is made.
    void FilterTyping(int id, std::function<bool(unsigned char)> admits);

protected:
    using Handler = std::function<void()>;

    explicit DialogBase(int templateId) : m_templateId(templateId) {}

    // Handlers are registered in the constructor.
    void On(Event event, int id, Handler handler);
    void On(Event event, std::initializer_list<int> ids, const Handler& handler);
    // An up-down control is about to move by `delta`. With its default range, "up" is negative.
    void OnSpin(int id, std::function<void(int delta)> handler);

    // The window and its controls exist. This form moves the members to the controls.
    virtual void OnInitDialog() { UpdateData(Transfer::ToControls); }
    virtual void DoDataExchange(DataExchange&) {}
    void UpdateData(Transfer direction);
    // The background has been painted.
    virtual void OnPaint() {}

    Control Item(int id) const { return {*this, id}; }
    bool IsChecked(int id) const { return Button(*this, id).IsChecked(); }
    void SetCheck(int id, bool check = true) const { Button(*this, id).SetCheck(check); }
    void EnableItems(std::span<const int> ids, bool enable) const;
    void EnableItems(std::initializer_list<int> ids, bool enable) const {
        EnableItems(std::span(ids.begin(), ids.size()), enable);
    }
    void HideItems(std::initializer_list<int> ids) const;

    // Message boxes: one with OK, and one with OK and Cancel that answers true for OK.
    void Tell(CText text, CText caption, Icon icon) const;
    bool Confirm(CText text, CText caption, Icon icon) const;

    // Opens the first pop-up of a menu resource. The chosen command comes as Event::Clicked.
    void ShowPopupMenu(int menuId, int screenX, int screenY) const;
    void SetTooltip(int id, CText text) const;
    // Stretches a bitmap resource into a rectangle of the client area.
    void DrawBitmap(int bitmapId, const Rect& target) const;

    // The rest is for the layer's own classes.
    struct Message {
        unsigned id;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };
    // Answers the result of a message that it has handled.
    virtual std::optional<std::intptr_t> OnMessage(const Message& message);
    virtual void Fail(std::exception_ptr failure) = 0;
    virtual bool IsClosing() const = 0;
    void SetTemplateId(int templateId) { m_templateId = templateId; }
    bool Create(Handle parent);
    void Destroy();

    template <class Operation>
    void Guarded(Operation operation) noexcept {
        try {
            operation();
        } catch (...) {
            Fail(std::current_exception());
        }
    }

private:
    struct Subscription {
        unsigned message;
        unsigned code;
        int id;
        std::function<void(int)> handler;
    };
    struct TypingFilter {
        DialogBase* dialog;
        int id;
        std::function<bool(unsigned char)> admits;
        std::intptr_t editProcedure = 0;
    };

    static std::intptr_t ZYV_STDCALL DialogProcedure(Handle window, unsigned message, std::uintptr_t wParam,
                                                     std::intptr_t lParam);
    static std::intptr_t ZYV_STDCALL EditProcedure(Handle window, unsigned message, std::uintptr_t wParam,
                                                   std::intptr_t lParam);
    void InstallTypingFilters();
    std::optional<std::intptr_t> Raise(unsigned message, unsigned code, int id, int argument = 0);
    int ShowMessageBox(CText text, CText caption, Icon icon, unsigned buttons) const;

    int m_templateId;
    Handle m_handle = nullptr;
    std::vector<Subscription> m_subscriptions;
    std::list<TypingFilter> m_typingFilters;  // the edits keep their addresses
};

}  // namespace zyv::window
