// A modal dialog of pages with OK, Cancel and Help. The pages are chosen by tabs, or from a tree.
#pragma once

#include "platform/window/dialog.h"

namespace zyv::window {

class Sheet;

// Its window is made when the page is first shown, and lasts as long as the sheet's. F1 goes to the sheet.
class PropertyPage : public DialogBase {
public:
    bool WasShown() const { return GetHandle() != nullptr; }

protected:
    using DialogBase::DialogBase;

    // The user wants another page; false keeps this one. This form reads the controls.
    virtual bool OnKillActive();
    // Enter was pressed inside the page, and is about to press the sheet's default button.
    virtual void OnEnterKey() {}

private:
    friend class Sheet;

    void Fail(std::exception_ptr failure) final;
    bool IsClosing() const final;

    Sheet* m_sheet = nullptr;
};

class Sheet : public Dialog {
public:
    // Lists the pages in a tree, with a caption above the one shown. Call before DoModal.
    void SetTreeViewMode();

protected:
    // A start page that is not among the pages added means the first.
    Sheet(std::string title, Handle owner, int startPage);

    void AddPage(PropertyPage& page);  // which must last until DoModal has returned
    int GetActiveIndex() const { return m_active; }

    void OnInitDialog() override;

private:
    friend class PropertyPage;

    bool OnKeyDown(unsigned virtualKey) override;
    std::optional<std::intptr_t> OnMessage(const Message& message) override;
    std::optional<std::intptr_t> OnSelectorNotification(unsigned code);

    void FillTree();
    void FillTabs();
    int SelectorIndex() const;
    void SetSelectorIndex(int index);
    bool MayLeaveActivePage();
    void Activate(int index);
    PropertyPage* ActivePage() const { return m_active >= 0 ? m_pages[m_active] : nullptr; }

    std::string m_title;
    int m_startPage;
    int m_active = -1;
    bool m_treeView = false;
    bool m_selecting = false;  // the sheet itself is moving the selector
    std::vector<PropertyPage*> m_pages;
    std::vector<std::intptr_t> m_treeItems;
    Control m_selector;
    Font m_captionFont;
};

}  // namespace zyv::window
