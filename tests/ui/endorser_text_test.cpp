/*
 * Tests how EndorserTextProperties turns stored settings into the values a dialog shows, and back.
 * Most tests fill the simulated store, load a fresh model through Text(), perhaps change a field,
 * save it to the same bag and read the store again. The digit choices, offset texts and character
 * set depend on the printer kind, the scanner's make and the stored limits, so these have to be in
 * place before Load. Other tests make a read fail part of the way and look at which fields have
 * changed by then.
 */
#include "model_fixture.h"

namespace zyv {
namespace {

class EndorserText : public ModelFixture {
protected:
    // The printer kind is set before Load, so that loading can go by it. Only a negative result
    // counts as a failure.
    EndorserTextProperties Text(int kind = 0) {
        EndorserTextProperties text;
        text.SetPrinterKind(kind);
        EXPECT_GE(text.Load(m_bag), 0);
        return text;
    }
};

TEST_F(EndorserText, StepsSurviveLoadAndSave) {
    // Modes 0 to 3 are one up, two up, one down and two down; 4 and 5 take the step from the size,
    // up and down. So 0x4C with step 7 loads as mode 4 and is saved as 0x4E, with the up bit 0x02
    // added. On a scanner that can reset on a patch the down bit is not followed: 0x81 with step 2
    // loads as mode 1 and is saved as 0x82.
    const struct {
        int patchCapable, enable, increment, mode, size, savedEnable, savedIncrement;
    } cases[] = {
        {0, 0x82, 1, 0, 1, 0x82, 1}, {0, 0x80, 2, 1, 1, 0x82, 2},  {0, 0x81, 1, 2, 1, 0x81, 1},
        {0, 0x81, 2, 3, 1, 0x81, 2}, {0, 0x4C, 7, 4, 7, 0x4E, 7},  {0, 0x81, 3, 5, 3, 0x81, 3},
        {0, 0x81, 0, 4, 0, 0x82, 0}, {0, 0x82, -5, 0, 1, 0x82, 1}, {1, 0x81, 2, 1, 2, 0x82, 2},
        {1, 0xCC, 9, 4, 9, 0x8C, 9}, {1, 0x08, 0, 0, 0, 0x0A, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Store({{"Zyvscsi.Imprinter.Reset.On.Patch.Capable", c.patchCapable},
               {"EA.page.index.enable", c.enable},
               {"EA.page.index.inc.value", c.increment}});
        auto text = Text();
        EXPECT_EQ(text.StepMode(), c.mode);
        EXPECT_EQ(text.StepSize(), c.size);
        ASSERT_EQ(text.Save(m_bag), 0);
        EXPECT_EQ(m_ui.Dword("EA.page.index.enable"), c.savedEnable);
        EXPECT_EQ(m_ui.Dword("EA.page.index.inc.value"), c.savedIncrement);
    }
}

TEST_F(EndorserText, ADirectionNeedsTheCapabilitiesBeforeIt) {
    // The flags add up as 1 for the counter, 2 for up and 4 for down. Without 0x80 nothing is
    // allowed, and down also needs the up bit: 0x81 gives the counter alone, 0x83 all three.
    for (const auto& [capable, flags] : {std::pair{0x03, 0}, {0x81, 1}, {0x82, 3}, {0x83, 7}}) {
        Store({{"EA.page.index.capable", capable}});
        auto text = Text();
        EXPECT_EQ(text.CounterCapable() + 2 * text.IncrementAllowed() + 4 * text.DecrementAllowed(), flags);
    }
}

TEST_F(EndorserText, OffsetsPassThroughTheirText) {
    // The store counts 1200 to the inch, and saving goes through whole dots. At 200 dpi 1200 shows
    // as 25 mm, which is 196 dots when cut down, and 196 times 6 is 1176. The text 0.29 must give
    // 58 dots and so 348 again; a product cut to 57 would give 342. Without a usable resolution
    // the stored value is kept, whatever the text shows.
    const struct {
        int dpi, unit, stored;
        const char* shown;
        int saved;
    } cases[] = {
        {200, 0, 1200, "1.00", 1200}, {200, 1, 1200, "25", 1176}, {200, 2, 1200, "200", 1200},
        {200, 0, 348, "0.29", 348},   {300, 1, 2400, "51", 2408}, {0, 0, 600, "0.00", 600},
        {0, 1, 600, "0", 600},        {-200, 2, 600, "0", 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        for (const std::string key : {"EA.text.offset.top", "EA.text.offset.left"}) {
            // The top offset of the round before must not be left in the store when the left one
            // is tested.
            m_ui.Clear();
            Store({{"Destination.Vertical_DPI", c.dpi},
                   {"EA.private.text.offset.units", c.unit},
                   {key.c_str(), c.stored}});
            auto text = Text();
            EXPECT_EQ(key.ends_with("top") ? text.Top() : text.Left(), c.shown);
            ASSERT_EQ(text.Save(m_bag), 0);
            EXPECT_EQ(m_ui.Dword(key), c.saved);
            EXPECT_EQ(m_ui.Dword("EA.text.offset.units"), 4);
        }
    }
}

TEST_F(EndorserText, AFailedReadLeavesThePositionAfterItAsItWas) {
    // This is the order in which Load reads these keys. A failure at one of them leaves its own
    // field and the later ones at the marks set below, while the earlier ones are already loaded:
    // at index 2 the units are 2 but the top is still "top".
    const char* order[] = {"EA.text.offset.top.max", "EA.private.text.offset.units", "EA.text.offset.top",
                           "EA.text.offset.left", "EA.text.offset.left.print"};
    Store({{"EA.text.offset.top.max", 2400},
           {"EA.private.text.offset.units", 2},
           {"EA.text.offset.top", 600},
           {"EA.text.offset.left", 1200},
           {"EA.text.offset.left.print", 3}});
    for (int failed = 0; failed < std::ssize(order); ++failed) {
        SCOPED_TRACE(order[failed]);
        EndorserTextProperties text;
        text.Top() = "top";
        text.Left() = "left";
        text.Units() = 1;
        rig::host::FailKey(order[failed], -77);
        EXPECT_EQ(text.Load(m_bag), -77);
        rig::host::ClearFailures();
        // No resolution is stored, so the preset of 200 dpi applies: 2400 at 1200 to the inch is
        // two inches, or 400 dots.
        EXPECT_EQ(text.TopMax(), failed > 0 ? 400 : 0);
        EXPECT_EQ(text.Units(), failed > 1 ? 2 : 1);
        EXPECT_EQ(text.Top(), failed > 2 ? "100" : "top");
        EXPECT_EQ(text.Left(), failed > 3 ? "200" : "left");
    }
}

TEST_F(EndorserText, AFailedReloadResetsTheCounterUpToWhereItStopped) {
    Store({{"EA.page.index.capable", 0x83}, {"EA.page.index.enable", 0x82}});
    auto text = Text();
    ASSERT_TRUE(text.CounterEnabled() && text.DecrementAllowed());
    // The rows work on one object, so each starts from what the row before has left. Their order
    // matters: the counter is off from the third row on.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"Destination.Vertical_DPI", true, true},
        {"EA.page.index.start.value", true, true},
        {"EA.page.index.inc.value", true, false},
        {"EA.page.index.capable", false, false},
    };
    for (const auto& [key, decrement, enabled] : cases) {
        SCOPED_TRACE(key);
        rig::host::FailKey(key, -77);
        EXPECT_EQ(text.Load(m_bag), -77);
        rig::host::ClearFailures();
        EXPECT_EQ(text.DecrementAllowed(), decrement);
        EXPECT_EQ(text.CounterEnabled(), enabled);
    }

    Store({{"EA.page.index.max.digits", 8}, {"EA.page.index.digit.count", 8}});
    text = Text();
    // With at most 8 digits and no minimum the choices are 5 and 8, so a stored count of 8 has
    // index 1. The failed reload puts it back to the first choice.
    ASSERT_EQ(text.DigitIndex(), 1);
    rig::host::FailKey("EA.format.string.max", -77);
    EXPECT_EQ(text.Load(m_bag), -77);
    EXPECT_EQ(text.DigitIndex(), 0);
}

TEST_F(EndorserText, AnAbsurdOffsetIsSavedAsTheNearestPossibleOne) {
    Store({{"EA.text.offset.top.max", 2400}});
    auto text = Text();
    EXPECT_EQ(text.TopMax(), 400);
    // Saving leaves these texts as they are, so both units are tried on the same input. Too large
    // a number becomes the largest signed 32-bit value, a negative one 0.
    text.Top() = "99999999999999999999";
    text.Left() = "-3";
    for (const int unit : {0, 2}) {
        text.Units() = unit;
        ASSERT_EQ(text.Save(m_bag), 0);
        EXPECT_EQ(m_ui.Dword("EA.text.offset.top"), 2147483647);
        EXPECT_EQ(m_ui.Dword("EA.text.offset.left"), 0);
    }
}

TEST_F(EndorserText, HorizontalOffsetsNeverOutnumberTheBufferOrTheArray) {
    Store({{"Zyvscsi.Endorser.Horizontal.Offset.Count", 4}});
    EXPECT_EQ(Text().HorzOffsetCount(), 0);
    // Values take two bytes each, so 5 bytes hold 2 whole ones, and 128 bytes hold 64, of which
    // the array keeps 50. A negative count gives none.
    for (const auto& [count, bytes, kept] : {std::tuple{3, 128, 3}, {64, 128, 50}, {9, 5, 2}, {-1, 8, 0}}) {
        std::vector<std::uint8_t> buffer(bytes, 0x01);
        buffer[2] = 0x34;
        Store({{"Zyvscsi.Endorser.Horizontal.Offset.Count", count}});
        m_ui.SetBuffer("Zyvscsi.Endorser.Horizontal.Offset.Values", buffer);
        auto text = Text();
        EXPECT_EQ(text.HorzOffsetCount(), kept);
        // Bytes 2 and 3 are 0x34 and 0x01, low byte first, which makes 0x0134. An index past the
        // end, such as 63, leads to the last element.
        EXPECT_EQ(text.HorzOffset(1), kept ? 0x0134 : 0);
        EXPECT_EQ(&text.HorzOffset(63), &text.HorzOffset(49));
    }
}

TEST_F(EndorserText, ThePrinterTypeSetsTheLimits) {
    // A stored digit count of 8 is kept if it is among the choices, and otherwise the first choice
    // is saved: Canon with at most 7 digits offers 1 to 7, so 1 is saved. Fujitsu without a
    // minimum counts in binary, to 65535 with 5 digits and 16777215 with 8, but with a minimum of
    // 3 six digits reach 999999 and leave 40 - 6 = 34 characters. Ten digits stop at 2147483647.
    const struct {
        int kind;
        const char* make;
        int least, most;
        int firstChoice, choices, savedDigits, digits;
        std::uint32_t counterMax;
        int room;
    } cases[] = {
        {0, "FUJITSU", 0, 6, 0, 1, 0, 5, 0, 0},
        {0, "FUJITSU", 0, 5, 5, 1, 5, 5, 65535, 32},
        {0, "FUJITSU", 0, 8, 5, 2, 8, 5, 16777215, 32},
        {0, "FUJITSU", 0, 8, 5, 2, 8, 8, 16777215, 32},
        {0, "FUJITSU", 3, 8, 3, 6, 8, 6, 999999, 34},
        {0, "FUJITSU", 3, 8, 3, 6, 8, 2, 99999999, 38},
        {1, "Canon", 0, 7, 1, 7, 1, 4, 9999, 33},
        {1, "Kodak", 0, 9, 1, 9, 8, 9, 999999999, 40},
        {2, "Canon", 0, 10, 1, 10, 8, 10, 2147483647, 40},
        {1, "BBH", 0, -1, 0, 0, 0, 0, 0, 40},
        {1, "Canon", 0, 2147483647, 1, 255, 8, 1, 9, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        SetScanner(c.make);
        Store({{"EA.page.index.min.digits", c.least},
               {"EA.page.index.max.digits", c.most},
               {"EA.format.string.max", 40},
               {"EA.page.index.digit.count", 8}});
        const auto text = Text(c.kind);
        EXPECT_EQ(text.GetDigitChoice(0), c.firstChoice);
        EXPECT_EQ(text.GetDigitChoiceCount(), c.choices);
        EXPECT_EQ(text.GetCounterMax(c.digits), c.counterMax);
        EXPECT_EQ(text.GetRemainingChars(c.digits), c.room);
        ASSERT_EQ(text.Save(m_bag), 0);
        EXPECT_EQ(m_ui.Dword("EA.page.index.digit.count"), c.savedDigits);
    }
}

TEST_F(EndorserText, ThePrintStringIsCutToTheScannersLimit) {
    auto text = Text();
    text.Format() = std::string(300, 'x');
    ASSERT_EQ(text.Save(m_bag), 0);
    // No limit is stored yet, which counts as 0, so nothing of the text is saved.
    EXPECT_EQ(m_ui.Text("EA.format.string"), "");
    EXPECT_EQ(m_ui.Dword("EA.format.string.type"), 1);
    // The model is not loaded again, so Save has to take the new limit from the store. It also
    // leaves the 300 characters in the model whole, or the length could not rise from 40 to 259
    // here.
    for (const auto& [limit, length] : {std::pair{40, 40u}, {1000, 259u}, {-1, 259u}}) {
        Store({{"EA.format.string.max", limit}});
        ASSERT_EQ(text.Save(m_bag), 0);
        EXPECT_EQ(Text().Format().size(), length);
    }
    m_ui.SetText("EA.format.string", std::string(5000, 'x'));
    EXPECT_TRUE(text.Load(m_bag) < 0 || text.Format().size() == 259);
}

TEST_F(EndorserText, RotationFallsBackToWhatThePrinterCanDo) {
    for (const auto& [capable, stored, loaded] : {std::tuple{15, 4, 4}, {15, 16, 1}, {0, 4, 1}}) {
        Store({{"EA.char.rotation.capable", capable}, {"EA.char.rotation", stored}});
        ASSERT_EQ(Text().Save(m_bag), 0);
        EXPECT_EQ(m_ui.Dword("EA.char.rotation"), loaded);
    }
    // These models were never loaded, so Save reads the capability itself. Of the bits allowed it
    // prefers 1, then 2, then 8, then 4: 12 allows 4 and 8, and 8 is saved.
    for (const auto& [capable, saved] : {std::pair{15, 1}, {14, 2}, {12, 8}, {4, 4}}) {
        Store({{"EA.char.rotation.capable", capable}});
        ASSERT_EQ(EndorserTextProperties().Save(m_bag), 0);
        EXPECT_EQ(m_ui.Dword("EA.char.rotation"), saved);
    }
}

TEST_F(EndorserText, SettingsStandUnderTheEndorsersSide) {
    // An enable value other than 0 decides the side; at 0 the capability does. There 7 means the
    // common place, 6 the front and 4 the back, while enable 4 goes to the back although the
    // capability is 2.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 8, "Attribute.Front_Side"}, {0, 6, "Attribute.Front_Side"}, {0, 4, "Attribute.Back_Side"},
        {0, 7, "Attribute.Value"},      {4, 2, "Attribute.Back_Side"},  {0, 0, "Attribute.Value"}};
    for (const auto& [enable, capable, attribute] : cases) {
        m_ui.Clear();
        SetScanner("Canon");
        Store({{"EA.Endorse.enable", enable},
               {"EA.Endorse.capable", capable},
               {"Destination.Vertical_DPI", 300}});
        m_ui.Set("EA.page.index.start.value", 41, attribute);
        auto text = Text();
        EXPECT_EQ(text.Dpi(), 300);
        EXPECT_EQ(text.Make(), "Canon");
        // The stored 41 has to be read from the side and 42 written back to it. A model that read
        // elsewhere would start from the preset of 1 and save 2.
        ++text.StartValue();
        ASSERT_EQ(text.Save(m_bag), 0);
        EXPECT_EQ(m_ui.Dword("EA.page.index.start.value", attribute), 42) << attribute;
    }
}

TEST_F(EndorserText, EachCharacterSetAllowsExactlyItsPunctuation) {
    const std::string common = R"( -,_/\#.[]()=+<>&)";
    const std::string more[] = {":", ":^\xA5\x80\xA3", ":%@$*;?^!{}|\"'~`\xA5\x80\xA3", ":^!@$%*\xA5", "",
                                ""};
    for (int set = 0; set < 6; ++set) {
        for (int code = 0; code < 256; ++code) {
            const char c = static_cast<char>(code);
            const bool allowed =
                (code < 128 && std::isalnum(code)) || (common + more[set]).find(c) != std::string::npos;
            EXPECT_EQ(IsValidEndorserText(EndorserCharSet(set), std::string("a") + c), allowed)
                << set << " " << code;
        }
    }
    EXPECT_TRUE(IsValidEndorserText(EndorserCharSet::Fujitsu, ""));

    // The make is compared as a whole: for kind 2, "FUJITSU" and an empty make get set 0, but
    // "FUJITSU X" gets set 2.
    const std::tuple<const char*, int, int> makes[] = {
        {"FUJITSU", 2, 0}, {"", 2, 0}, {"FUJITSU X", 2, 2}, {"Fujitsu", 0, 4}, {"Canon", 1, 1}};
    for (const auto& [make, kind, set] : makes) {
        SetScanner(make);
        EXPECT_EQ(Text(kind).GetAllowedChars(), common + more[set]) << make;
    }
}

}  // namespace
}  // namespace zyv
