// A modal dialog.
#pragma once

#include "platform/window/dialog_base.h"

namespace zyv::window {

class Dialog : public DialogBase {
public:
    enum class Result { NotShown = -1, Ok = 1, Cancel = 2 };

    Result DoModal();

protected:
    // Without an owner, the dialog belongs to the active window.
    explicit Dialog(int templateId, Handle owner = nullptr) : DialogBase(templateId), m_owner(owner) {}

    // The button IDOK. This form reads the controls and ends the dialog.
    virtual void OnOK();
    // The button IDCANCEL, Escape and the close box.
    virtual void OnCancel() { EndDialog(Result::Cancel); }
    // F1, the button IDHELP and the help command.
    virtual void OnHelp() {}
    // The window goes once the running handler has returned; no further handler is called.
    void EndDialog(Result result);

    // Sees each key press before the dialog does, and answers true to swallow it.
    virtual bool OnKeyDown(unsigned /*virtualKey*/) { return false; }

    std::optional<std::intptr_t> OnMessage(const Message& message) override;
    void Fail(std::exception_ptr failure) override;
    bool IsClosing() const override { return m_result.has_value(); }

private:
    void CentreOver(Handle owner) const;
    void RunMessageLoop();

    Handle m_owner;
    std::optional<Result> m_result;
    std::exception_ptr m_failure;
};

}  // namespace zyv::window
