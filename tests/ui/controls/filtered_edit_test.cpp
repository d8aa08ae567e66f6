/*
 * Types into two filtered edit controls on a test dialog and checks which characters arrive, how
 * often they beep, and how text becomes a clamped value and back. The fixture opens the dialog and
 * ties both controls to it; the tests then set filters, ranges and units while a window driver
 * types and reads the text. The last test needs no dialog and checks the wording of a range alone.
 */
#include <gtest/gtest.h>

#include "platform/window/dialog.h"
#include "support/win32/test_dialogs.h"
#include "support/win32/window_driver.h"
#include "ui/controls/control_texts.h"
#include "ui/controls/filtered_edit_box.h"

namespace zyv {
namespace {

constexpr int kEdit = IDC_TEST_EDIT;
constexpr int kBox = IDC_TEST_BUDDY;

class FilteredEdits : public testing::Test {
protected:
    struct TestDialog : window::Dialog {
        TestDialog() : Dialog(IDD_TEST_DIALOG) {}
    };

    // m_user is declared last, so it is destroyed first, while the dialog that its callback uses
    // still exists.
    FilteredEdits() {
        m_user.Open([this] { return static_cast<int>(m_dialog.DoModal()); });
    }

    TestDialog m_dialog;
    CFilteredEdit m_edit{m_dialog, kEdit};
    filteredEditBox m_box{m_dialog, kBox};
    WindowDriver m_user;
};

TEST_F(FilteredEdits, OnlyAdmittedCharactersArriveAndTheOthersBeep) {
    const struct {
        int flags;
        const char *allowed, *typed, *shown;
        int beeps;
    } cases[] = {
        {1, "", "1a.2", "12", 2},         {2, "", "1aZ\xE4", "aZ", 2}, {3, "&\xE4", "1a&\xE4%", "1a&\xE4", 1},
        {2, "0123456789", "a1", "a1", 0}, {1, "", "12\b3", "13", 0},   {1, "", "1 \x16", "1", 2},
        {1, "", " 1", " 1", 0},  // a space may replace a selection
    };
    // Typing replaces the old text, which no expected result contains. Flag 1 admits digits, 2
    // letters and 3 both, besides the listed characters: 1a.2 under flag 1 leaves 12 and beeps for
    // the a and the point.
    for (const auto& row : cases) {
        m_edit.SetFilterFlags(row.flags);
        m_edit.SetAllowedChars(row.allowed);
        m_edit.SetText("old");
        m_user.Type(kEdit, row.typed);
        EXPECT_EQ(m_user.Text(kEdit), row.shown);
        EXPECT_EQ(m_user.TakeBeeps(), row.beeps) << row.typed;
    }
}

TEST_F(FilteredEdits, TheBoxTakesAPointOnlyForInchesAndDigitsOnlyByItsFlag) {
    const auto typed = [this](const char* text) {
        m_box.SetText("");
        m_user.Type(kBox, text);
        return m_user.Text(kBox);
    };
    m_box.SetRange(0, 100, 0);
    m_box.SetFilterFlags(1);
    EXPECT_EQ(typed("1.5"), "15");
    m_box.Attach();
    EXPECT_EQ(typed("1.5"), "1.5");
    m_box.SetUnits(1);
    EXPECT_EQ(typed("1.5"), "15");

    // CFilteredEdit lets listed digits through under flag 2; the box does not, so a1 leaves only
    // a.
    m_box.SetFilterFlags(2);
    m_box.SetAllowedChars("0123456789");
    EXPECT_EQ(typed("a1"), "a");
}

TEST_F(FilteredEdits, TheBoxReadsClampsAndShowsInItsUnit) {
    const struct {
        int unit, minimum, maximum;
        const char* text;
        int value, range;
        const char* shown;
    } cases[] = {
        {0, 600, 28800, "2.3", 2760, 0, "2.3"},
        {3, 600, 28800, "0.1", 600, -1, "0.5"},
        {0, 600, 28800, "9999999", 28800, 1, "24.0"},
        {1, 0, 28800, "12.5", 566, 0, "12"},
        {5, 600, 28800, "50", 2362, 0, "50"},
        {1, 600, 28800, "4000000000", 28800, 1, "609"},
        {2, 0, 500, "42", 42, 0, "42"},
        {4, 0, 500, "", 0, -1, "0"},
        {4, 25, 0, "10", 0, 1, "0"},
        {9, 0, 500, "42", 42, 0, "42"},
    };
    // Lengths count 1200 to the inch: 2.3 inches is 2760, and 12.5 mm is read as 12, which gives
    // 566. An empty text answers -1 even with a minimum of 0.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        m_box.SetRange(row.minimum, row.maximum, row.unit);
        m_box.SetText(row.text);
        EXPECT_EQ(m_box.ParseValue(), row.value);
        EXPECT_EQ(static_cast<int>(m_box.GetRangeResult()), row.range);
        // Parsing leaves the typed text alone; FormatValue then writes the clamped value, so 0.1
        // becomes 0.5.
        EXPECT_EQ(m_user.Text(kBox), row.text);
        m_box.FormatValue();
        EXPECT_EQ(m_user.Text(kBox), row.shown);
    }
}

TEST_F(FilteredEdits, TheFloatingPointFormCountsMillimetresTimesTheResolution) {
    float value = 0;
    m_box.SetResolution(300);
    // 254 mm times 300 is 76200, and the maximum of 0 does not limit it. The minimum of 300 stands
    // for 1 mm, so 0.5 mm, at 150, is below and leaves the value as it was.
    m_box.SetRange(300, 0, 1);
    EXPECT_EQ(m_box.ParseFloat("254", value), RangeResult::Within);
    EXPECT_EQ(m_box.ParseFloat("0.5", value), RangeResult::Below);
    EXPECT_EQ(m_box.FormatWithUnits(value), "254 mm");
    m_box.SetRange(0, 76200, 0);
    EXPECT_EQ(m_box.ParseFloat("10.1", value), RangeResult::Above);
    EXPECT_EQ(m_box.FormatWithUnits(value), "10.0 inches");
    m_box.SetUnits(2);
    EXPECT_EQ(m_box.FormatWithUnits(value), "3000 pixels");
}

TEST(LengthRange, NamesBothBoundsInTheUnit) {
    EXPECT_EQ(FormatLengthRange(600, 28800, false), "Range: 0.5 to 24.0 inches");
    // 1200 is 25.4 mm and 8400 is 177.8 mm; the fractions are dropped.
    EXPECT_EQ(FormatLengthRange(1200, 8400, true), "Range:  25 to 177 mm");
}

}  // namespace
}  // namespace zyv
