// For tests of the endorser and imprinter pages and their dialogs. It is 7 March 2024, 14:05:09.
#pragma once

#include <functional>

#include "support/win32/sheet_fixture.h"

namespace zyv {

class TextDialogFixture : public SheetFixture {
protected:
    using Values = std::initializer_list<std::pair<const char*, std::uint32_t>>;
    using Ids = std::vector<int>;

    // `attribute` is the one under which the scanner's endorser keeps its settings.
    explicit TextDialogFixture(const char* attribute) : m_attribute(attribute) {
        m_clock.SetNow({2024, 3, 7, 67, 4, 14, 5, 9});
    }

    void Store(Values values) {
        for (const auto& [key, value] : values) m_host.ui.Set(key, value, m_attribute);
    }
    void ExpectStored(Values values) {
        for (const auto& [key, value] : values) EXPECT_EQ(m_host.ui.Dword(key, m_attribute), value) << key;
    }
    std::uint32_t Stored(const char* key) { return m_host.ui.Dword(key, m_attribute).value_or(0); }
    void StoreText(std::string_view text) { m_host.ui.SetText("EA.format.string", text, m_attribute); }
    std::optional<std::string> StoredText() { return m_host.ui.Text("EA.format.string", m_attribute); }

    // Presses the dialog's OK, then the sheet's.
    void Accept(int okButton) {
        m_user.Click(okButton);
        EXPECT_EQ(CloseSheet(), 0);
    }

    Ids EnabledOf(Ids ids) {
        std::erase_if(ids, [this](int id) { return !m_user.IsEnabled(id); });
        return ids;
    }

    void ExpectHelp(int button, const std::string& file) {
        m_user.Click(button);
        m_user.Press(Key::F1);
        EXPECT_THAT(m_user.TakeHelpPages(),
                    testing::ElementsAre(testing::EndsWith(file), testing::EndsWith(file)));
    }

    // Types each bad text into each field, in each unit by turns, and presses Enter; a complaint is answered
    // and the dialog cancelled. Then the sheet's OK is pressed, and `check` looks at the store.
    void TypeBadly(const std::function<void()>& open, const Ids& units, const Ids& fields, int cancel,
                   const std::function<void(const std::string& at)>& check) {
        const std::string texts[] = {
            "", "abc", "-5", "1e9", "12345678901234567890", std::string(300, '9'), "\xE9\xFC\xA0", "   "};
        std::size_t turn = 0;
        for (const int field : fields) {
            for (const std::string& text : texts) {
                open();
                const std::string dialog = m_user.Title();
                const int unit = units[turn++ % units.size()];
                m_user.Click(unit);
                m_user.Type(field, text);
                m_user.Press(Key::Enter);
                for (int round = 0; round < 4; ++round) {
                    if (m_user.IsMessageBox()) {
                        m_user.Answer();
                    } else if (m_user.Title() == dialog) {
                        m_user.Click(cancel);
                    }
                }
                EXPECT_EQ(CloseSheet(), 0);
                check(std::to_string(unit) + " " + std::to_string(field) + " " + text.substr(0, 20));
            }
        }
    }

    // Opens the dialog over absurd stored print strings and limits, and presses both OKs.
    void OpenOverAbsurdText(const std::function<void()>& open, int ok, int cancel) {
        std::string codes;
        for (int i = 0; i < 50; ++i) codes += "%#90%C9%D3\\";
        for (const std::uint32_t maximum : {0u, 1u, 5u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
            for (const std::string& text :
                 {std::string(300, 'a'), codes, std::string(301, '%'), std::string(300, '\xE9')}) {
                Store({{"EA.format.string.max", maximum}});
                StoreText(text);
                open();
                const std::string dialog = m_user.Title();
                for (int round = 0; round < 4; ++round) {
                    if (m_user.IsMessageBox()) {
                        m_user.Answer();
                    } else if (m_user.Title() == dialog) {
                        m_user.Click(round == 0 ? ok : cancel);
                    }
                }
                EXPECT_EQ(CloseSheet(), 0);
                const std::string at = std::to_string(maximum) + " " + text.substr(0, 12);
                if (maximum - 1 < 0x7FFFFFFFu) {
                    EXPECT_LE(StoredText().value_or("").size(), maximum) << at;
                }
            }
        }
    }

private:
    const char* m_attribute;
};

}  // namespace zyv
