/*
 * Tests the Imprinter page and the text controls dialogs behind it, one for BBH scanners and one
 * for Kodak. The shared fixture sets capabilities and limits, opens the page and clicks through to
 * the dialog, and the derived fixtures supply the control numbers and, for Kodak, another scanner.
 * In both dialogs the counter is a code inside the text, tied to the lists for digits and padding,
 * so a change on one side has to show on the other. Room is judged by the printed length, and
 * values reach the store after both the dialog and the sheet are accepted.
 */
#include "ui/dialogs/text_dialog_fixture.h"

namespace zyv {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr int kFront = 51154, kBack = 51155, kDisable = 51156, kTextControls = 51157, kAnnotateOnly = 52229;
constexpr char kNoRoom[] = "Item inserted would exceed max limit.";

class Imprinter : public TextDialogFixture {
protected:
    Imprinter() : TextDialogFixture("Attribute.Front_Side") {
        SetScanner("BBH");
        SetPlain({{"EA.Endorse.capable", 6},
                  {"EA.Endorse.enable", 2},
                  {"Zyvscsi.Endorser.Selection", 8},
                  {"EA.Annotate.sw.capable", 1}});
        Store({{"EA.format.string.max", 40},
               {"EA.text.offset.top.max", 12000},
               {"EA.private.text.offset.units", 0},
               {"EA.page.index.capable", 0x82},
               {"EA.page.index.enable", 0x82},
               {"EA.page.index.max.digits", 9},
               {"EA.char.rotation.capable", 0x0B},
               {"EA.char.max.size.code", 2},
               {"EA.char.max.spacing", 2}});
    }

    // Writes straight to the host's settings, while the other keys go through the Store helper.
    void SetPlain(Values values) {
        for (const auto& [key, value] : values) m_host.ui.Set(key, value);
    }

    void OpenDialog() {
        OpenSheet("Imprinter");
        m_user.Click(kTextControls);
    }
};

TEST_F(Imprinter, ThePageStartsOnASideThatTheScannerHas) {
    const struct {
        std::uint32_t sides, virtuals, enabled, selection;
        int checked;
        // The bits of sides are 2 for the front and 4 for the back. On saving, selection becomes 8
        // for the front, 1 for the back, 16 for annotation only and 0 when disabled.
        std::uint32_t saved;
    } cases[] = {
        {6, 0, 2, 1, kBack, 1},    {4, 0, 4, 8, kBack, 1},           {6, 0, 2, 16, kFront, 8},
        {6, 0, 2, 0, kFront, 8},   {6, 1, 2, 16, kAnnotateOnly, 16}, {6, 1, 0, 8, kDisable, 0},
        {1, 0, 1, 8, kDisable, 0},
    };
    for (const auto& row : cases) {
        // The pointer difference is the index of the row, which names the failing case in the test
        // output.
        SCOPED_TRACE(&row - cases);
        SetPlain({{"EA.Endorse.capable", row.sides},
                  {"Zyvscsi.Virtual.Imprinters.Capable", row.virtuals},
                  {"EA.Endorse.enable", row.enabled},
                  {"Zyvscsi.Endorser.Selection", row.selection}});
        OpenSheet("Imprinter");
        EXPECT_TRUE(m_user.IsChecked(row.checked));
        EXPECT_EQ(m_user.IsEnabled(kFront), (row.sides & 2) != 0);
        EXPECT_EQ(m_user.IsVisible(kAnnotateOnly), row.virtuals != 0);
        EXPECT_EQ(m_user.IsEnabled(kTextControls), row.checked != kDisable);
        if (row.checked == kAnnotateOnly) m_user.Screenshot("imprinter_page");
        EXPECT_EQ(CloseSheet(), 0);
        EXPECT_EQ(m_host.ui.Dword("Zyvscsi.Endorser.Selection"), row.saved);
    }
    // With no capability at all the page is left out of the sheet, not merely disabled.
    SetPlain({{"EA.Endorse.capable", 0}});
    OpenSheet();
    EXPECT_THAT(m_user.Pages(), testing::Not(testing::Contains("Imprinter")));
}

TEST_F(Imprinter, TabStopsAtTheCheckedButtonAndTheFocusAloneChoosesNothing) {
    OpenSheet("Imprinter");
    // The buttons for the side form one tab stop, at the checked one, so the second Tab already
    // leaves the group.
    m_user.Press(Key::Tab);
    EXPECT_EQ(m_user.FocusedId(), kFront);
    m_user.Press(Key::Tab);
    EXPECT_EQ(m_user.FocusedId(), kTextControls);

    // Moving the focus to a button must not check it, or passing through the page would switch the
    // imprinter off.
    m_user.Focus(kDisable);
    EXPECT_TRUE(m_user.IsChecked(kFront));
    EXPECT_TRUE(m_user.IsEnabled(kTextControls));
}

class BbhTextControls : public Imprinter {
protected:
    static constexpr int kDefinition = 51160, kSample = 51161, kSampleRoom = 51163, kStatus = 51207;
    static constexpr int kCounter = 51185, kStart = 51190, kDigits = 51191, kStep = 51196, kPrintWith = 51198;
    static constexpr int kDateTime = 51192, kSpecial = 51193, kTop = 51174, kLeft = 51211, kRange = 51189;
    static constexpr int kMm = 51166, kPixels = 51167;
    static constexpr int kIncrement = 52164, kIncrementPatch = 51217, kReset = 52163, kResetPatch = 51218;
    static constexpr int kResetCount = 51216;
};

// 13872 / 1200 is 11.56 inches. Rounding up to 11.6 would give 13920 and break the limit, so the
// maximum is cut to 11.5, which is stored as 13800.
TEST_F(BbhTextControls, TheCorrectedOffsetLiesWithinAMaximumThatIsNoWholeTenth) {
    Store({{"EA.text.offset.top.max", 13872}});  // 11.56 inches
    OpenDialog();
    EXPECT_EQ(m_user.Text(kRange), "Range: 0 to 11.5 inches");
    m_user.Type(kTop, "12");
    // Leaving the field sets off the range check. Answering with the default button then puts the
    // maximum into the field.
    m_user.Focus(kDefinition);
    EXPECT_THAT(m_user.Answer(), HasSubstr("maximum: 11.5 inches."));
    Accept(kOkButton);
    ExpectStored({{"EA.text.offset.top", 13800}});
}

TEST_F(BbhTextControls, EveryChoiceIsStoredAndShownAgain) {
    Store({{"Zyvscsi.Imprinter.Incr.On.Patch.Capable", 1},
           {"Zyvscsi.Imprinter.Reset.On.Patch.Capable", 1},
           {"Zyvscsi.Imprinter.Print.On.Patch.Capable", 1}});
    const Ids buttons{kIncrement, kReset, 52165, 51179, 51180, 51182, 51213};
    StoreText("R&D  ");
    OpenDialog();
    // The stored text has no counter code although the counter is enabled, so opening the dialog
    // appends one.
    EXPECT_EQ(m_user.Text(kDefinition), "R&D  %#00");
    EXPECT_EQ(m_user.Text(51206), "Maximum string length: 39");
    EXPECT_EQ(EnabledOf({kIncrementPatch, kResetPatch, kResetCount, 51183, 51184}), Ids{51184});
    EXPECT_EQ(m_user.Text(kIncrementPatch), "Patch Type 2");
    for (const int id : buttons) m_user.Click(id);
    // Puts the caret between the two spaces, so the time code lands in front of the counter code.
    m_user.TypeAt(kDefinition, 4, 4, "");
    m_user.Choose(kDateTime, "HH:MM:SS AM/PM (%T3)");
    m_user.Choose(kSpecial, "Yen symbol (%A0165)");
    m_user.Choose(kPrintWith, "Trailing spaces");
    m_user.Choose(kStep, "7");
    // Three digits cut the start value 12345 to 345 and the reset count 1000 to 0, with one beep
    // for each. The status line shows the later message, and choosing 4 digits afterwards does not
    // bring the lost digits back.
    m_user.Type(kStart, "12345");
    m_user.Type(kResetCount, "1000");
    m_user.Choose(kDigits, "3 digits");
    EXPECT_EQ(m_user.Text(kStatus), "The reset count value was truncated to 3 digits.");
    EXPECT_EQ(m_user.TakeBeeps(), 2);
    m_user.Choose(kDigits, "4 digits");
    EXPECT_EQ(m_user.Text(kSample), "R&D 02:05:09 PM 345 \xA5");
    // The sample has 21 characters, including the space that pads 345 to 4 digits, and 39 - 21 =
    // 18.
    EXPECT_EQ(m_user.Text(kSampleRoom), "18");
    // Both lists are set to the same patch type. The one chosen last keeps it and is stored as 32,
    // while the reset patch gives way and is stored as 8.
    m_user.Choose(kResetPatch, "Patch Type 6");
    m_user.Choose(kIncrementPatch, "Patch Type 6");
    m_user.Type(kTop, "1.5");
    m_user.Type(kLeft, "2");
    m_user.Screenshot("bbh_text_controls_dialog");
    ExpectHelp(51210, "\\Text_Controls_Dialog_Box.htm");

    // The first visit saves the choices and the second saves them again without touching anything,
    // so a value that is not shown correctly on reopening would change the store. The dialog
    // opened at the end of the loop serves the checks below.
    for (int visit = 0; visit < 2; ++visit) {
        for (const int id : buttons) EXPECT_TRUE(m_user.IsChecked(id)) << id;
        Accept(kOkButton);
        EXPECT_EQ(StoredText(), "R&D %T3 %#20%A0165");
        EXPECT_EQ(m_host.ui.Dword("EA.Annotate.sw.enable"), 2u);
        ExpectStored({{"EA.page.index.enable", 0x8C},
                      {"EA.page.index.inc.value", 7},
                      {"EA.page.index.digit.count", 4},
                      {"EA.page.index.start.value", 345},
                      {"EA.page.index.inc.patch.type", 32},
                      {"EA.page.index.reset.patch.type", 8},
                      {"EA.page.index.reset.value", 0},
                      {"Zyvscsi.Imprinter.Print.On.Patch.Enable", 1},
                      {"EA.char.size", 2},
                      {"EA.char.spacing", 2},
                      {"EA.char.rotation", 2},
                      {"EA.text.offset.top", 1800},
                      {"EA.text.offset.left", 2400}});
        OpenDialog();
    }
    // Clearing the counter box takes the code out of the text and disables what depends on it.
    // Cancelling afterwards has to leave the stored text with its code.
    m_user.Click(kCounter);
    EXPECT_EQ(m_user.Text(kDefinition), "R&D %T3 %A0165");
    EXPECT_EQ(EnabledOf({kStart, kDigits, kStep, kPrintWith, kIncrement, kReset, kResetPatch, kResetCount}),
              Ids{});
    Accept(kCancelButton);
    EXPECT_EQ(StoredText(), "R&D %T3 %#20%A0165");
}

TEST_F(BbhTextControls, WhatWouldNotFitIsRefused) {
    Store({{"EA.format.string.max", 21}});
    StoreText("%S0abc%#00");
    OpenDialog();
    // Three attempts overrun the limit: a typed letter, a date code and a sixth digit. Each is
    // undone with a beep, and the digit list goes back to 5.
    m_user.TypeAt(kDefinition, 3, 3, "x");
    m_user.Choose(kDateTime, "DD (%D6)");
    EXPECT_EQ(m_user.Text(kStatus), kNoRoom);
    m_user.Choose(kDigits, "6 digits");
    EXPECT_EQ(m_user.Text(kDigits), "5 digits");
    EXPECT_EQ(m_user.Text(kDefinition), "%S0abc%#00");
    EXPECT_EQ(m_user.TakeBeeps(), 3);

    // Typing over the whole definition removes the counter code while the counter stays enabled,
    // so OK asks first. Cancelling the question keeps the dialog open, and accepting it saves with
    // the 0x80 bit cleared, leaving 0x02.
    m_user.Type(kDefinition, std::string(17, 'a'));
    m_user.Click(kOkButton);
    EXPECT_THAT(m_user.Answer(kCancelButton), StartsWith("The Page Counter is enabled, but no counter"));
    m_user.Click(kOkButton);
    m_user.Answer();
    EXPECT_EQ(CloseSheet(), 0);
    ExpectStored({{"EA.page.index.enable", 0x02}});

    OpenDialog();
    // 17 characters plus 5 digits make 22, more than the limit of 21, so the counter cannot be
    // switched on again.
    m_user.Click(kCounter);
    EXPECT_FALSE(m_user.IsChecked(kCounter));
}

TEST_F(BbhTextControls, OddStoredValuesSurviveOrAreCut) {
    Store({{"EA.page.index.inc.value", 12}, {"EA.page.index.max.digits", 6}});
    StoreText("%S0%S0%S0%S0%#10");
    OpenDialog();
    // The stored text already prints longer than allowed. It is kept with a beep and a room of 0,
    // and editing another field does not cut it.
    EXPECT_EQ(m_user.TakeBeeps(), 1);
    EXPECT_EQ(m_user.Text(kSampleRoom), "0");
    m_user.Type(kStart, "7");
    EXPECT_EQ(m_user.Text(kDefinition), "%S0%S0%S0%S0%#10");
    m_user.Type(kDefinition, "A");
    // The choice of 9 digits is held to the stored maximum of 6 on saving. The step of 12 was not
    // touched and stays.
    m_user.Choose(kDigits, "9 digits");
    m_user.Click(kOkButton);
    EXPECT_EQ(CloseSheet(), 0);
    ExpectStored({{"EA.page.index.inc.value", 12}, {"EA.page.index.digit.count", 6}});

    // With a limit of 0 even a single letter is refused, and the field stays empty.
    Store({{"EA.format.string.max", 0}});
    OpenDialog();
    m_user.Type(kDefinition, "A");
    EXPECT_EQ(m_user.Text(kDefinition), "");
}

TEST_F(BbhTextControls, OffsetsAreHeldWithinTheirRange) {
    OpenDialog();
    EXPECT_EQ(m_user.Text(kRange), "Range: 0 to 10.0 inches");
    m_user.Type(kLeft, "30");
    m_user.Focus(kTop);
    // Cancelling the message keeps the wrong 30 in the field, so the same complaint returns on OK
    // and again when the field is left.
    EXPECT_THAT(m_user.Answer(kCancelButton),
                HasSubstr("\nThe Left Offset Value is greater than the maximum: 25.5 inches.\r"));
    EXPECT_EQ(m_user.Text(kLeft), "30");
    m_user.Click(kOkButton);
    m_user.Answer(kCancelButton);
    m_user.Focus(kLeft);
    m_user.Focus(kTop);
    // The default answer replaces the value with the maximum of 25.5 inches.
    m_user.Answer();
    EXPECT_EQ(m_user.Text(kLeft), "25.5");

    m_user.Click(kMm);
    // 25.5 inches is 647.7 mm, and the fraction is cut, not rounded, so the converted value stays
    // within the range.
    EXPECT_EQ(m_user.Text(kLeft), "647");
    m_user.Click(kPixels);
    EXPECT_EQ(m_user.Text(kRange), "Range: 0 to 1998 pixels");
    // 5100 pixels is exactly the left maximum: 5100 * 6 = 30600, or 25.5 inches.
    m_user.Type(kLeft, "5100");
    m_user.Type(kTop, "2001");
    // Enter checks the field and, once the message is accepted, goes on to close the dialog with
    // 1998 in place of 2001. This is stored as 1998 * 6 = 11988.
    m_user.Press(Key::Enter);
    EXPECT_THAT(m_user.Answer(), HasSubstr("The Top Offset value is greater than the maximum: 1998 pixels."));
    EXPECT_EQ(CloseSheet(), 0);
    ExpectStored(
        {{"EA.text.offset.top", 11988}, {"EA.text.offset.left", 30600}, {"EA.private.text.offset.units", 2}});
}

TEST_F(BbhTextControls, BadTypingStoresNothingOutOfRange) {
    // Text and counter are stored anew at each opening, so a round does not depend on what an
    // earlier one saved. The bounds below are the 40 characters, the two maximum offsets and 9
    // digits.
    const auto open = [this] {
        Store({{"EA.page.index.enable", 0x82}});
        StoreText("Lot %#00");
        OpenDialog();
    };
    TypeBadly(open, {51165, kMm, kPixels}, {kDefinition, kStart, kLeft, kTop}, kCancelButton,
              [this](const std::string& at) {
                  EXPECT_LE(StoredText().value_or("").size(), 40u) << at;
                  EXPECT_LE(Stored("EA.text.offset.top"), 12000u) << at;
                  EXPECT_LE(Stored("EA.text.offset.left"), 30600u) << at;
                  EXPECT_LE(Stored("EA.page.index.start.value"), 999999999u) << at;
              });
}

// Kodak writes the counter as %C and one digit for the padding: 1 for leading spaces, 2 for
// leading zeros and 3 for neither.
class KodakTextControls : public Imprinter {
protected:
    static constexpr int kDefinition = 51240, kSample = 51229, kSampleRoom = 51231, kStatus = 51265;
    static constexpr int kStart = 51242, kDigits = 51258, kStep = 51260, kPrintWith = 51261,
                         kDateTime = 51259;
    static constexpr int kLarge = 51248, kBold = 51250;

    KodakTextControls() { SetScanner("Kodak", "i5600V"); }
};

TEST_F(KodakTextControls, TheCounterCodeFollowsTheListsAndTheListFollowsTheCode) {
    StoreText("Lot  ");
    OpenSheet("Imprinter");
    ExpectHelp(kHelpButton, "Kodak_Imprinter_Panel.htm");
    m_user.Click(kTextControls);
    ExpectHelp(51266, "Text_Controls_Dialog_Box_Kodak.htm");
    EXPECT_EQ(m_user.Text(kPrintWith), "Leading zeros");
    m_user.TypeAt(kDefinition, 4, 4, "");
    m_user.Choose(kDateTime, "YYYYJJJ (%D2)");
    m_user.Type(kStart, "98767");
    // One digit leaves 7 of 98767, and the later change to 4 digits does not restore the rest.
    m_user.Choose(kDigits, "1 digit");
    EXPECT_EQ(m_user.Text(kStatus), "The starting counter value was truncated to 1 digits.");
    m_user.Choose(kDigits, "4 digits");
    m_user.Choose(kPrintWith, "No leading spaces/zeros");
    EXPECT_EQ(m_user.Text(kDefinition), "Lot %D2 %C3");
    // 7 March 2024 is day 31 + 29 + 7 = 67 of the year, hence 2024067.
    EXPECT_EQ(m_user.Text(kSample), "Lot 2024067 7");
    // The counter takes up its full 4 digits although it prints as a single 7: 4 + 7 + 1 + 4 = 16,
    // and 41 - 16 = 25.
    EXPECT_EQ(m_user.Text(kSampleRoom), "25");
    // Position 10 holds the 3 of %C3. Changing it to 1 by hand must move the padding list to the
    // matching entry.
    m_user.TypeAt(kDefinition, 10, 11, "1");
    EXPECT_EQ(m_user.Text(kPrintWith), "Leading spaces");
    for (const int id : {kBold, 51254, 51257}) m_user.Click(id);
    m_user.Screenshot("kodak_text_controls_dialog");
    Accept(kOkButton);
    EXPECT_EQ(StoredText(), "Lot %D2 %C1");
    EXPECT_EQ(m_host.ui.Dword("EA.Annotate.sw.enable"), 1u);
    ExpectStored({{"EA.page.index.start.value", 7},
                  {"EA.page.index.digit.count", 4},
                  {"EA.char.size", 1},
                  {"EA.char.spacing", 2},
                  {"EA.char.rotation", 8}});
}

TEST_F(KodakTextControls, ACounterCodeThatTheUserDeletedComesBackWhenMoreDigitsFindNoRoom) {
    StoreText("Lot ");
    OpenDialog();
    const std::string digits = m_user.Text(kDigits);
    // Overwriting the text deletes the counter code. Nine digits would make 44 characters, which
    // do not fit, so the digit list returns to its old entry, but the code comes back for the old
    // digit count.
    m_user.Type(kDefinition, std::string(35, 'a'));
    m_user.Choose(kDigits, "9 digits");
    EXPECT_EQ(m_user.Text(kStatus), kNoRoom);
    EXPECT_EQ(m_user.Text(kDigits), digits);
    EXPECT_EQ(m_user.Text(kDefinition), std::string(35, 'a') + "%C2");
}

TEST_F(KodakTextControls, ASecondCounterOrDateCodeIsRefused) {
    OpenDialog();
    // The first text has two counter codes and the second has two date codes. A single time code
    // beside a single date code is accepted below.
    for (const char* definition : {"%C1\\%C2", "%C1%D1%D4"}) {
        m_user.Type(kDefinition, definition);
        m_user.Click(kOkButton);
        EXPECT_EQ(m_user.Answer(), "The print string has too many date, time or counter codes.");
    }
    m_user.Type(kDefinition, "%T1%D1");
    m_user.Press(Key::Enter);
    EXPECT_EQ(CloseSheet(), 0);
    // The typed text had no counter code, so one was added on saving. The BBH dialog asks the user
    // in this case.
    EXPECT_THAT(StoredText().value_or(""), HasSubstr("%C2"));
}

TEST_F(KodakTextControls, AFullStringKeepsItsWholeCounterCodeAndAnUnlistedStepStays) {
    Store({{"EA.page.index.digit.count", 4}, {"EA.page.index.inc.value", 2}, {"EA.char.size", 2}});
    SetPlain({{"Zyvscsi.Virtual.Imprinters.Capable", 1}, {"EA.Annotate.sw.capable", 0}});
    StoreText(std::string(45, 'a'));
    OpenSheet("Imprinter");
    m_user.Click(kAnnotateOnly);
    m_user.Click(kTextControls);
    // The stored text may have 40 characters, and the 3 characters of %C2 print as 4, which gives
    // 41. The text of 45 is therefore cut to 37 so that the code fits whole.
    EXPECT_EQ(m_user.Text(51264), "Maximum string length: 41");
    // The step of 2 has no entry in the list, so nothing is selected, and saving has to keep the
    // stored value instead of replacing it.
    EXPECT_EQ(m_user.Selection(kStep), -1);
    EXPECT_EQ(EnabledOf({kLarge, kBold, 51243, 51256, 51257}), Ids{});
    // The cut on opening is silent here, unlike the overlong text in the BBH dialog.
    EXPECT_EQ(m_user.TakeBeeps(), 0);
    Accept(kOkButton);
    EXPECT_EQ(StoredText(), std::string(37, 'a') + "%C2");
    ExpectStored({{"EA.page.index.inc.value", 2}, {"EA.char.size", 2}});
}

TEST_F(KodakTextControls, BadTypingStoresNothingOutOfRange) {
    const auto open = [this] {
        Store({{"EA.page.index.enable", 0x82}});
        StoreText("Lot ");
        OpenDialog();
    };
    TypeBadly(open, {51244, 51245, 51246}, {kDefinition, kStart, 51241, 51243}, kCancelButton,
              [this](const std::string& at) {
                  EXPECT_LE(StoredText().value_or("").size(), 40u) << at;
                  EXPECT_LE(Stored("EA.text.offset.top"), 12000u) << at;
                  EXPECT_LE(Stored("EA.page.index.start.value"), 999999999u) << at;
              });
}

TEST_F(BbhTextControls, AbsurdStoredTextsAndLimitsOpenAndSaveWithinTheLimit) {
    // The same shared check runs for both dialogs, which differ in how they cut text and place the
    // counter code. Only the opener and the two buttons are handed over.
    OpenOverAbsurdText([this] { OpenDialog(); }, kOkButton, kCancelButton);
}

TEST_F(KodakTextControls, AbsurdStoredTextsAndLimitsOpenAndSaveWithinTheLimit) {
    OpenOverAbsurdText([this] { OpenDialog(); }, kOkButton, kCancelButton);
}

}  // namespace
}  // namespace zyv
