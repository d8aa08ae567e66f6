// Plays the user of the module's dialogs, without windows, for as long as it lives.
#pragma once

#include <functional>

#include "ui/dialog_requests.h"
#include "ui/models/adv_properties.h"

namespace zyv {

class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs() { ReplaceDialogs(this); }
    ~ScriptedDialogs() override { ReplaceDialogs(nullptr); }

    DialogResult RunAbout(ZyvScsiAboutInfo& about, void*) override {
        m_aboutText = about.m_strAboutText;
        return m_answer;
    }

    DialogResult RunSheet(ZyvScsiAdvProperties& properties, const SheetRequest& request) override {
        m_request = request;
        if (m_edit) m_edit(properties);
        return m_answer;
    }

    // What the user does.
    DialogResult m_answer = DialogResult::Ok;
    std::function<void(ZyvScsiAdvProperties&)> m_edit;

    // What the user saw.
    std::string m_aboutText;
    SheetRequest m_request;
};

}  // namespace zyv
