/*
 * Drives the Endorser page and its text definition dialog through a scripted user and compares
 * what the controls show with what ends up in the store. Settings go in first, then the sheet is
 * opened, the dialog is opened from it, and both have to be accepted before the stored values are
 * checked. The second fixture repeats this with a Canon scanner, which has its own scanner tokens,
 * a tighter text limit and a list of print positions. Lengths are stored in 1/1200 inch whatever
 * unit is on display, so 1.5 inches becomes 1800.
 */
#include "ui/dialogs/text_dialog_fixture.h"

namespace zyv {
namespace {

using testing::ElementsAre;

constexpr int kOff = 1001, kEndorserOnly = 1002, kWithAnnotation = 1005, kBackOnly = 1014, kDefine = 1033;
constexpr int kPrefix = 1022, kInsert = 1037, kSample = 1056, kOk = 1047, kCancel = 1049, kHelp = 32778;
constexpr int kTop = 1026, kLeft = 1028, kInches = 1052, kMm = 1053, kPixels = 1054, kPosition = 50084;
constexpr int kCounter = 50000, kDigits = 50001, kStart = 1039, kStep = 1063;

class EndorserDialog : public TextDialogFixture {
protected:
    EndorserDialog() : TextDialogFixture("Attribute.Value") {
        SetScanner("FUJITSU");
        Store({{"EA.Endorse.capable", 1},
               {"EA.Endorse.enable", 1},
               {"EA.Annotate.sw.capable", 1},
               {"EA.format.string.max", 28},
               {"EA.text.offset.top.max", 12000},
               {"EA.page.index.capable", 0x83},
               {"EA.page.index.max.digits", 8},
               {"EA.page.index.min.digits", 3}});
    }

    void OpenDialog() {
        OpenSheet("Endorser");
        m_user.Click(kDefine);
    }

    // The token replaces the selection or goes in at the caret of the text field, so tests place
    // the caret first, by calling TypeAt with an empty string.
    void Insert(std::string_view label) {
        m_user.Click(kInsert);
        m_user.ChooseMenuItem(label);
    }
};

TEST_F(EndorserDialog, ThePageEnablesWhatTheModeAndTheScannerAllow) {
    const Ids all{kOff, kEndorserOnly, kWithAnnotation, kBackOnly, kDefine};
    OpenSheet("Endorser");
    EXPECT_EQ(EnabledOf(all), (Ids{kOff, kEndorserOnly, kWithAnnotation, kDefine}));
    ExpectHelp(kHelpButton, "_-_Endorser_Panel.htm");
    // The order matters: kBackOnly is disabled until annotation has been chosen, as the check
    // above shows.
    m_user.Click(kWithAnnotation);
    m_user.Click(kBackOnly);
    m_user.Screenshot("endorser_page");
    EXPECT_EQ(CloseSheet(), 0);
    ExpectStored({{"EA.Endorse.enable", 1}, {"EA.Annotate.sw.enable", 2}});

    OpenSheet("Endorser");
    // The saved annotation mode is read back, so kBackOnly is enabled from the start this time.
    EXPECT_EQ(EnabledOf(all), all);
    m_user.Click(kOff);
    EXPECT_EQ(EnabledOf(all), (Ids{kOff, kEndorserOnly, kWithAnnotation}));
    EXPECT_EQ(CloseSheet(), 0);
    ExpectStored({{"EA.Endorse.enable", 0}, {"EA.Annotate.sw.enable", 0}});

    Store({{"EA.Annotate.sw.capable", 0}});
    OpenSheet("Endorser");
    EXPECT_EQ(EnabledOf(all), (Ids{kOff, kEndorserOnly}));
    // Without the software annotation capability, kWithAnnotation is out of reach while the
    // endorser is off and becomes available once it is on.
    m_user.Click(kEndorserOnly);
    EXPECT_TRUE(m_user.IsEnabled(kWithAnnotation));
    m_user.CloseAll();

    Store({{"EA.Endorse.capable", 0}});
    OpenSheet("Endorser");
    EXPECT_EQ(EnabledOf(all), Ids{});
}

TEST_F(EndorserDialog, TheSampleAndTheOffsetsFollowWhatIsTypedAndChosen) {
    OpenSheet("Endorser");
    m_user.Click(kWithAnnotation);
    m_user.Click(kDefine);
    m_user.Type(kPrefix, "A&B%  ");
    // The percent sign is refused with a beep while the rest is taken, leaving "A&B" and two
    // spaces.
    EXPECT_EQ(m_user.TakeBeeps(), 1);
    // Sets the caret between the two spaces. The inserted "&YYYY-MM-DD" has 11 characters, so the
    // caret ends at 4 + 11 = 15.
    m_user.TypeAt(kPrefix, 4, 4, "");
    Insert("YYYY-MM-DD");
    EXPECT_EQ(m_user.FocusedId(), kPrefix);
    EXPECT_EQ(m_user.Caret(kPrefix), 15);

    EXPECT_EQ(EnabledOf({kDigits, kStart, kStep}), Ids{});
    m_user.Click(kCounter);
    m_user.Type(kStart, "12042");
    // Going down to 3 digits cuts 12042 to 042, and going back up to 6 does not restore the lost
    // digits, hence 000042 in the sample.
    m_user.Choose(kDigits, "3 digits");
    m_user.Choose(kDigits, "6 digits");
    m_user.Choose(kStep, "Decrement by 2");
    // The ampersand of the typed text shows up doubled in the sample control, while the stored
    // text keeps a single one.
    EXPECT_EQ(m_user.Text(kSample), "A&&B 2024-03-07 000042");

    m_user.Click(kInches);
    m_user.Type(kTop, "1.00");
    // Switching units converts the displayed number, not the one first typed: 1.00 inch is 25.4 mm
    // and shows as 25, and 25 mm then gives 0.984 inch, shown as 0.98.
    m_user.Click(kMm);
    EXPECT_EQ(m_user.Text(kTop), "25");
    m_user.Click(kInches);
    EXPECT_EQ(m_user.Text(kTop), "0.98");
    m_user.Type(kLeft, "0.5");
    m_user.Screenshot("text_definition_dialog");
    ExpectHelp(kHelp, "\\Text_Definition_Dialog_box.htm");
}

TEST_F(EndorserDialog, OnlyBothOksStore) {
    const auto edit = [this] {
        OpenDialog();
        m_user.Type(kPrefix, "Lot &DD");
        m_user.Click(kCounter);
        m_user.Choose(kDigits, "6 digits");
        m_user.Type(kStart, "42");
        m_user.Choose(kStep, "Decrement by 2");
        m_user.Click(kInches);
        m_user.Type(kTop, "1.5");
    };
    StoreText("Old");
    edit();
    // The dialog is accepted but the sheet is cancelled, so the edit is dropped with the sheet's
    // result of -52.
    m_user.Click(kOk);
    EXPECT_EQ(CloseSheet(kCancelButton), -52);
    edit();
    // Now the dialog itself is cancelled, and the old text has to survive this as well.
    Accept(kCancel);
    EXPECT_EQ(StoredText(), "Old");

    edit();
    // Enter in the dialog does the work of its OK button.
    m_user.Press(Key::Enter);
    EXPECT_EQ(CloseSheet(), 0);
    EXPECT_EQ(StoredText(), "Lot &DD");
    // 1.5 inches times 1200 gives 1800. The direction of the counter goes into the enable value,
    // which is 0x81 for a decrement, and the step is stored separately as a plain 2.
    ExpectStored({{"EA.text.offset.top", 1800},
                  {"EA.private.text.offset.units", 0},
                  {"EA.page.index.enable", 0x81},
                  {"EA.page.index.inc.value", 2},
                  {"EA.page.index.digit.count", 6},
                  {"EA.page.index.start.value", 42}});
}

TEST_F(EndorserDialog, ValuesBeyondTheirLimitsKeepTheDialogOpen) {
    // Five digits could hold 99999, yet the start value is limited to 65535, so 65536 is the
    // smallest value that must be refused.
    Store({{"EA.page.index.max.digits", 5}, {"EA.page.index.enable", 0x82}, {"EA.Annotate.sw.enable", 1}});
    OpenDialog();
    m_user.Type(kStart, "65536");
    m_user.Click(kInches);
    // The limit of 12000 is 10 inches or 2000 pixels at 200 pixels per inch. 10.01 inches is 2002
    // pixels.
    m_user.Type(kTop, "10.01");
    // 164 inches is 32800 pixels and exceeds 32767. The correction to 163 inches is 32600 pixels,
    // stored as 163 * 1200 = 195600.
    m_user.Type(kLeft, "164");
    const struct {
        const char* message;
        int field;
        const char* correction;
    } complaints[] = {
        {"Page counter starting value out of range.  Valid range is: 0 to 65535.", kStart, "65535"},
        {"Top offset value exceeds limit: 2000 pixels.", kTop, "10"},
        {"Left offset value exceeds limit: 32767 pixels.", kLeft, "163"},
    };
    // OK reports one field at a time in this order, so the table must list the complaints as they
    // appear, and correcting one field uncovers the next.
    for (const auto& [message, field, correction] : complaints) {
        m_user.Click(kOk);
        EXPECT_EQ(m_user.Title(), "Invalid Input");
        EXPECT_EQ(m_user.Answer(), message);
        m_user.Type(field, correction);
    }
    Accept(kOk);
    ExpectStored({{"EA.page.index.start.value", 65535},
                  {"EA.text.offset.top", 12000},
                  {"EA.text.offset.left", 195600}});
}

TEST_F(EndorserDialog, DisabledFieldsAreNotCheckedAndALongTextIsCutInTheSampleOnly) {
    // The stored top offset of 600 lies above its maximum of 0. OK must still pass, since the
    // field is disabled, and must leave the 600 alone.
    Store({{"EA.text.offset.top.max", 0},
           {"EA.text.offset.top", 600},
           {"EA.page.index.capable", 0},
           {"EA.page.index.enable", 0x82},
           {"EA.format.string.max", 6}});
    OpenDialog();
    EXPECT_EQ(EnabledOf({kTop, kLeft, kCounter, kDigits, kStart, kStep}), Ids{});
    m_user.Type(kPrefix, "1234567");
    EXPECT_EQ(m_user.TakeBeeps(), 1);
    EXPECT_EQ(m_user.Text(kSample), "123456");
    EXPECT_EQ(m_user.Text(kPrefix), "1234567");
    Accept(kOk);
    // The counter is not available, so saving clears the 0x80 bit of 0x82 and keeps the rest.
    ExpectStored({{"EA.text.offset.top", 600}, {"EA.page.index.enable", 0x02}});
}

TEST_F(EndorserDialog, BadTypingStoresNothingOutOfRange) {
    Store({{"EA.page.index.enable", 0x82}, {"EA.Annotate.sw.enable", 1}});
    // The opener is passed as a function so that the helper can open the dialog itself. The bounds
    // below are the fixture's limits: 28 characters, 12000 for the top offset and 8 counter
    // digits.
    TypeBadly([this] { OpenDialog(); }, {kInches, kMm, kPixels}, {kPrefix, kTop, kLeft, kStart}, kCancel,
              [this](const std::string& at) {
                  EXPECT_LE(StoredText().value_or("").size(), 28u) << at;
                  EXPECT_LE(Stored("EA.text.offset.top"), 12000u) << at;
                  EXPECT_LE(Stored("EA.page.index.start.value"), 99999999u) << at;
              });
}

// There is room for 20 characters of text.
class CanonEndorserDialog : public EndorserDialog {
protected:
    CanonEndorserDialog() { SetScanner("Canon"); }
};

TEST_F(CanonEndorserDialog, EveryMenuCommandInsertsItsToken) {
    // An empty second string means that the token is an ampersand followed by the label. The
    // entries that spell out a token are those whose label differs from it.
    const std::pair<std::string, std::string> commands[] = {
        {"YYYY-MM-DD", ""},
        {"DD-MMM-YY", ""},
        {"DD MMM YYYY", ""},
        {"MMM/DD/YYYY", ""},
        {"MMM/DD/YY", ""},
        {"MM/DD/YYYY", ""},
        {"MM/DD/YY", ""},
        {"MMM DD, YYYY", ""},
        {"MM.DD.YYYY", ""},
        {"YYYY", ""},
        {"YY", ""},
        {"MMM", ""},
        {"MM", ""},
        {"DD", ""},
        {"MMM. DD, YY", "&MMM.DD, YY"},
        {"YYDDD (Julian)", "&YYDDD"},
        {"DD/MM/YYYY (Scanner)", "\\DMY"},
        {"MM/DD/YYYY (Scanner)", "\\MDY"},
        {"YYYY/MM/DD (Scanner)", "\\YMD"},
        {"HH:MM:SS (Scanner)", "\\TIME"},
    };
    OpenDialog();
    for (const auto& [label, token] : commands) {
        // Selects the whole text, so that the next insertion replaces the previous token instead
        // of adding to it.
        m_user.TypeAt(kPrefix, 0, -1, "");
        Insert(label);
        EXPECT_EQ(m_user.Text(kPrefix), token.empty() ? "&" + label : token);
    }
    EXPECT_EQ(m_user.Text(kSample), "14:05:09");
}

TEST_F(CanonEndorserDialog, TextThatWouldNotFitIsRefused) {
    const std::string full(20, 'a');
    StoreText(full);
    OpenDialog();
    // Pairs of the position typed at and the caret afterwards. The refused letter leaves the text
    // whole, but the caret may still move on by one, as from 19 to 20.
    for (const auto& [typedAt, caret] : {std::pair{5, 5}, {0, 1}, {19, 20}}) {
        m_user.TypeAt(kPrefix, typedAt, typedAt, "b");
        EXPECT_EQ(m_user.TakeBeeps(), 1);
        EXPECT_EQ(m_user.Text(kPrefix), full);
        EXPECT_EQ(m_user.Caret(kPrefix), caret);
    }
    // Deletes 8 of the 20 characters. The date token is short but prints 10 characters, and 12 +
    // 10 exceeds 20. The time prints 8 and fills the room exactly, so what counts is the printed
    // length.
    m_user.TypeAt(kPrefix, 3, 11, "\b");
    Insert("DD/MM/YYYY (Scanner)");
    EXPECT_EQ(m_user.TakeBeeps(), 1);
    EXPECT_EQ(m_user.Caret(kPrefix), 3);
    Insert("HH:MM:SS (Scanner)");
    Accept(kOk);
    EXPECT_EQ(StoredText(), "aaa\\TIMEaaaaaaaaa");
}

TEST_F(CanonEndorserDialog, AStoredTextThatPrintsTooLongOpensCut) {
    StoreText("\\DMY \\MDY!");
    OpenDialog();
    // Printed, the text has 10 + 1 + 10 + 1 = 22 characters. Dropping the exclamation mark leaves
    // 21, and dropping the Y breaks the second token into three plain characters, which gives 14
    // and fits.
    EXPECT_EQ(m_user.Text(kPrefix), "\\DMY \\MD");
    EXPECT_EQ(m_user.TakeBeeps(), 0);
}

TEST_F(CanonEndorserDialog, TheCounterMustFitIntoALineOf72) {
    Store({{"EA.format.string.max", 100}, {"EA.page.index.max.digits", 10}});
    StoreText(std::string(68, 'a'));
    OpenDialog();
    m_user.Click(kCounter);
    // The counter starts with 5 digits, and 68 + 5 = 73 is one too many for the line, so the tick
    // is refused.
    EXPECT_FALSE(m_user.IsChecked(kCounter));
    // With 66 characters left, 5 digits make 71 and 6 make exactly 72. Choosing 7 would make 73,
    // so the list returns to index 5, the entry for 6 digits. The two beeps belong to the refused
    // tick and the refused choice.
    m_user.TypeAt(kPrefix, 66, 68, "\b");
    m_user.Click(kCounter);
    m_user.Choose(kDigits, "6 digits");
    EXPECT_EQ(m_user.Text(kSample), std::string(44, 'a') + "000001");
    m_user.Choose(kDigits, "7 digits");
    EXPECT_EQ(m_user.Selection(kDigits), 5);
    EXPECT_EQ(m_user.TakeBeeps(), 2);
    Accept(kCancel);
    ExpectStored({{"EA.page.index.digit.count", 5}});

    StoreText("");
    OpenDialog();
    m_user.Click(kCounter);
    m_user.Choose(kDigits, "10 digits");
    // Ten digits could go beyond a signed 32-bit number, so the start value is capped at
    // 2147483647 and one more is refused.
    m_user.Type(kStart, "2147483648");
    EXPECT_THAT(m_user.Answer(), testing::EndsWith("0 to 2147483647."));
}

TEST_F(CanonEndorserDialog, ThePrintPositionFollowsTheUnitAndIsStoredAsItsIndex) {
    Store({{"Zyvscsi.Endorser.Horizontal.Offset.Count", 2},
           {"EA.text.offset.left.print", 7},
           {"EA.page.index.enable", 0x82}});
    m_host.ui.SetBuffer("Zyvscsi.Endorser.Horizontal.Offset.Values", {0x58, 0x02, 0xB0, 0x04});
    StoreText("Received \\YMD ");
    OpenDialog();
    // The stored position 7 is not among the 2 offered, yet accepting the dialog without choosing
    // one keeps it.
    Accept(kOk);
    ExpectStored({{"EA.text.offset.left.print", 7}});

    OpenSheet("Endorser");
    ExpectHelp(kHelpButton, "Canon_Adv_Prop_Dlg_Box_Endorser_Panel.htm");
    m_user.Click(kDefine);
    ExpectHelp(kHelp, "Canon_Text_Definition_Dialog_box.htm");
    // The same second entry reads 200 pixels, 25 mm or 1.00 inch. The selection survives the unit
    // changes, and its index 1 is stored rather than a length.
    m_user.Choose(kPosition, "200");
    m_user.Click(kMm);
    EXPECT_THAT(m_user.Entries(kPosition), ElementsAre("13", "25"));
    m_user.Click(kInches);
    EXPECT_EQ(m_user.Text(kPosition), "1.00");
    m_user.Screenshot("canon_text_definition_dialog");
    m_user.Click(kPixels);
    Accept(kOk);
    ExpectStored({{"EA.text.offset.left.print", 1}});
}

TEST_F(CanonEndorserDialog, BadTypingStoresNothingOutOfRange) {
    Store({{"EA.page.index.enable", 0x82}});
    TypeBadly([this] { OpenDialog(); }, {kInches, kMm, kPixels}, {kPrefix, kTop, kStart}, kCancel,
              [this](const std::string& at) {
                  EXPECT_LE(StoredText().value_or("").size(), 28u) << at;
                  EXPECT_LE(Stored("EA.text.offset.top"), 12000u) << at;
              });
}

TEST_F(EndorserDialog, AbsurdStoredTextsAndLimitsOpenAndSaveWithinTheLimit) {
    OpenOverAbsurdText([this] { OpenDialog(); }, kOk, kCancel);
}

TEST_F(CanonEndorserDialog, AbsurdStoredTextsAndLimitsOpenAndSaveWithinTheLimit) {
    OpenOverAbsurdText([this] { OpenDialog(); }, kOk, kCancel);
}

}  // namespace
}  // namespace zyv
