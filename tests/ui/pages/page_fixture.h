// Shorthand for the tests of the sheet's pages.
#pragma once

#include "support/win32/sheet_fixture.h"

namespace zyv {

class PageFixture : public SheetFixture {
protected:
    using Ids = std::vector<int>;
    using Texts = std::vector<std::string>;
    using Settings = std::initializer_list<std::pair<std::string, std::uint32_t>>;

    void Store(Settings settings, const char* attribute = "Attribute.Value") {
        for (const auto& [key, value] : settings) m_host.ui.Set(key, value, attribute);
    }

    void ExpectStored(Settings settings, const char* attribute = "Attribute.Value") {
        for (const auto& [key, value] : settings) EXPECT_EQ(m_host.ui.Dword(key, attribute), value) << key;
    }

    // Presses OK, and expects these in the store.
    void ExpectOkStores(Settings settings, const char* attribute = "Attribute.Value") {
        EXPECT_EQ(CloseSheet(), 0);
        ExpectStored(settings, attribute);
    }

    Ids Enabled(Ids ids) {
        std::erase_if(ids, [this](int id) { return !m_user.IsEnabled(id); });
        return ids;
    }

    Ids Checked(Ids ids) {
        std::erase_if(ids, [this](int id) { return !m_user.IsChecked(id); });
        return ids;
    }

    Texts TextsOf(const Ids& ids) {
        Texts texts;
        for (const int id : ids) texts.push_back(m_user.Text(id));
        return texts;
    }

    // Types into the edit and leaves it; answers what it shows then.
    std::string Enter(int id, std::string_view text) {
        m_user.Type(id, text);
        m_user.Focus(kOkButton);
        return m_user.Text(id);
    }
};

}  // namespace zyv
