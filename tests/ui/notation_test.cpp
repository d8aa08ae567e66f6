/*
 * Checks the texts printed for date tokens, BBH codes and Kodak codes, all against one fixed
 * clock. The same definitions go through the expansion used for scanning and through the sample
 * renderers, so that agreement and intended differences are both pinned down. Further tests cover
 * the padding of the counter, the search for codes in a definition and the tables of codes offered
 * to the user.
 */
#include <gtest/gtest.h>

#include "clock/instant_clock.h"
#include "ui/notation/bbh_notation.h"
#include "ui/notation/date_tokens.h"
#include "ui/notation/kodak_notation.h"

namespace zyv {
namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

class Notation : public testing::Test {
protected:
    // 7 March 2024 is day 67 of a leap year. The one-digit month, day, minute and second reveal
    // missing zeros, and hour 14 reveals a wrong 12-hour form.
    Notation() { m_clock.SetNow({2024, 3, 7, 67, 4, 14, 5, 9}); }

    // The layout differs from the one in Kodak() because the two makes number their layouts
    // differently: 0 here and 1 there both pad with zeros, so 42 in five digits prints as 00042 in
    // either.
    static std::string Bbh(const char* definition) {
        return bbh_notation::RenderSample(definition, "42", 5, 0);
    }
    static std::string Kodak(const char* definition) {
        return kodak_notation::RenderSample(definition, "42", 5, 1);
    }

    rig::InstantClock m_clock;
};

TEST_F(Notation, EveryRendererKnowsTheDateTokens) {
    // The longest token wins, so &MMMM is &MMM followed by a plain M. Each token needs its own
    // ampersand unless the whole combination is known: &YYYYMM expands only the year. Tokens are
    // case-sensitive, and an ampersand that starts no token is printed.
    for (const auto& [text, printed] : Cases{{"&YYYY-MM-DD", "2024-03-07"},
                                             {"&DD-MMM-YY", "07-Mar-24"},
                                             {"&DD MMM YYYY", "07 Mar 2024"},
                                             {"&MMM/DD/YYYY", "Mar/07/2024"},
                                             {"&MMM/DD/YY", "Mar/07/24"},
                                             {"&MM/DD/YYYY", "03/07/2024"},
                                             {"&MM/DD/YY", "03/07/24"},
                                             {"&MMM DD, YYYY", "Mar 07, 2024"},
                                             {"&MM.DD.YYYY", "03.07.2024"},
                                             {"&YYDDD", "24067"},
                                             {"&YYYY&MM&DD", "20240307"},
                                             {"&YY &MMMM", "24 MarM"},
                                             {"&YYYYMM", "2024MM"},
                                             {"A&B &DD &&DD&", "A&B 07 &07&"},
                                             {"&yyyy", "&yyyy"},
                                             {"", ""}}) {
        EXPECT_EQ(ExpandDateTokens(text), printed);
        EXPECT_EQ(ExpandCanonDateTokens(text), printed);
        EXPECT_EQ(Bbh(text), printed);
        EXPECT_EQ(Kodak(text), printed);
    }
}

TEST_F(Notation, ScanTimeAndSamplesDifferInOneTokenAndInSearchOrder) {
    const char* text = "&MMM.DD, YY|&MMM. DD, YY|&M&MMM";
    // The result 03ar takes two replacements: &MMM becomes Mar, which leaves &MMar, and its &MM
    // then becomes 03. The samples never join printed text with what precedes it, so they stop at
    // &MMar.
    EXPECT_EQ(ExpandDateTokens(text), "Mar.07, 24|Mar. DD, YY|03ar");
    EXPECT_EQ(Bbh(text), "Mar.DD, YY|Mar. 07, 24|&MMar");
    EXPECT_EQ(Kodak(text), "Mar.DD, YY|Mar. 07, 24|&MMar");
}

TEST_F(Notation, CanonTokensAreLeftToTheScanner) {
    const char* text = R"(\DMY \MDY \YMD \TIME \X)";
    EXPECT_EQ(ExpandDateTokens(text), text);
    EXPECT_EQ(ExpandCanonDateTokens(text), R"(07/03/2024 03/07/2024 2024/03/07 14:05:09 \X)");
}

TEST_F(Notation, BbhCodes) {
    // The character code in %A is taken modulo 256, so 300 prints character 44, a comma. Codes 10,
    // 127, 129 and 160 come out as asterisks. A backslash before a code is dropped and the code is
    // printed as text, while other backslashes stay.
    for (const auto& [text, printed] :
         Cases{{"%T0|%T1|%T2|%T3", "14:05|14:05:09|02:05 PM|02:05:09 PM"},
               {"%D0|%D1|%D2|%D3", "24/03/07|2024/03/07|03/07/24|03/07/2024"},
               {"%D4|%D5|%D6|%D7|%D8|%D9", "07/03/24|07/03/2024|07|03|24|2024"},
               {"%#00|%#10|%#20|%S0", "00042|00042|00042|SN:123456789"},
               {"%A0065%A0300%A0010%A0127%A0129%A0160%A0128%A0165", "A,****\x80\xA5"},
               {R"(\%D1 %% \ \)", R"(%D1 %% \ \)"}}) {
        EXPECT_EQ(Bbh(text), printed);
    }
    // Incomplete or unknown codes are printed unchanged, down to a lone percent sign at the end of
    // the text.
    for (const char* literal :
         {"%#01", "%#30", "%T4", "%S1", "%d1", "%A1065", "%A06x5", "%A012", "%D", "%"}) {
        EXPECT_EQ(Bbh(literal), literal);
    }
}

TEST_F(Notation, KodakCodes) {
    EXPECT_EQ(Kodak("%T1|%D1|%D2|%D3|%D4|%D5"), "14:05:09|2024/03/07|2024067|03/07/2024|067|07/03/2024");
    EXPECT_EQ(Kodak(R"(%C1|%C2|%C3|\%D1)"), "00042|00042|00042|%D1");
    for (const char* literal : {"%D6", "%D0", "%T2", "%C4", "%C0", "%X", "\\x", "%D", "%"}) {
        EXPECT_EQ(Kodak(literal), literal);
    }
}

TEST_F(Notation, EachOfferedCodePrintsAsLongAsItIsCounted) {
    const auto check = [](std::span<const PrintCode> codes, std::string (*render)(const char*)) {
        // The text of each code must end in a null character, since data() is passed on as a C
        // string.
        for (const PrintCode& row : codes)
            EXPECT_EQ(std::ssize(render(row.code.data())), row.printedLength) << row.code;
    };
    check(bbh_notation::kDateTimeCodes, Bbh);
    check(bbh_notation::kSpecialCodes, Bbh);
    check(kodak_notation::kDateTimeCodes, Kodak);
}

TEST_F(Notation, TheCounterIsPaddedByTheLayoutAndNeverCut) {
    const char* bbh[] = {"[0007]", "[   7]", "[7   ]"};
    const char* kodak[] = {"[   7]", "[0007]", "[7]"};
    for (int layout = 0; layout < 3; ++layout) {
        EXPECT_EQ(bbh_notation::RenderSample("[%#00]", "7", 4, layout), bbh[layout]);
        EXPECT_EQ(kodak_notation::RenderSample("[%C1]", "7", 4, layout), kodak[layout]);
        // The field width is a minimum: five digits in a field of four, or a width of -1, still
        // print in full.
        EXPECT_EQ(bbh_notation::RenderSample("%#00", "12345", 4, layout), "12345");
        EXPECT_EQ(kodak_notation::RenderSample("%C1", "12345", -1, layout), "12345");
    }
}

TEST_F(Notation, CodesAreFoundEvenBehindABackslash) {
    const auto summary = [](const CounterCodes& codes) {
        return std::tuple(codes.count, int(codes.firstPosition), codes.first, codes.layout,
                          codes.textWithout);
    };
    // Removing the codes leaves the backslash in the text. The position is that of the percent
    // sign, here 2, and the unknown %C4 is neither counted nor removed.
    EXPECT_EQ(summary(kodak_notation::FindCounterCodes(R"(a\%C2b%C4%C3)")),
              std::tuple(2, 2, "%C2", 2, R"(a\b%C4)"));
    EXPECT_EQ(summary(bbh_notation::FindCounterCodes("a%#17b%#2x%#0")),
              std::tuple(1, 1, "%#17", 2, "ab%#2x%#0"));
    EXPECT_EQ(kodak_notation::CountDateCodes(R"(\%D3%D6%T1%D5%D)"), 2);
}

}  // namespace
}  // namespace zyv
