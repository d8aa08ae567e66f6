// A run takes milliseconds, too long to find telling values by chance. So most choices are among those,
// and every choice can also give any value at all.
#include "fuzz/decode.h"

#include <utility>

#include "fuzz/vocabulary.h"

namespace zyv::fuzz {
namespace {

// An entry is weighted by repeating it: the 1 fills three of the 24 places, so From draws it about
// three times as often as another number.
constexpr std::uint32_t kNumbers[] = {
    0,   1,   1,   1,    2,      3,      4,       5,          8,          16,         50,         100,
    128, 255, 256, 1200, 0x7FFF, 0xFFFF, 0x10000, 0x40000000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF,
};

constexpr const char* kWords[] = {
    "%",           "%%",   "%s",      "%n",    "%05ud",      "%08ud", "%99",
    "%#00",        "%#2",  "%C1",     "%C",    "%D1",        "%T3",   "%A0128",
    "%A",          "%S0",  "\\",      "\\%",   "\\TIME",     "\\DMY", "&",
    "&YYYY-MM-DD", "&MMM", "&DD",     "[",     "]",          "\"",    " ",
    "-",           ".",    "0",       "1.5",   "4294967296", "1e308", "nan",
    "inf",         "\xFF", "FUJITSU", "Kodak", "Canon",      "BBH",   "99999999999999999999",
};

// Once the input is used up, everything is 0.
class Input {
public:
    // Keeps a view and no copy, so the bytes must outlive the Input.
    explicit Input(sim::ByteView bytes) : m_rest(bytes) {}

    bool HasMore() const { return !m_rest.empty(); }

    // The exchange moves the view on by one byte and hands back the old view, whose first byte is
    // the result.
    std::uint8_t Byte() {
        if (m_rest.empty()) return 0;
        return std::exchange(m_rest, m_rest.subspan(1))[0];
    }
    // The low byte comes first: 34 12 gives 0x1234. It has its own statement because the operands
    // of | may be evaluated in either order.
    unsigned Word() {
        const unsigned low = Byte();
        return low | Byte() << 8;
    }
    // Gives 0 to count - 1, so count must not be 0. Up to 256 choices cost one byte, more cost
    // two.
    unsigned Below(std::size_t count) { return (count > 256 ? Word() : Byte()) % count; }
    // The highest remainder means yes, so used-up input answers no wherever count is above 1.
    // OneIn(4) is true for the bytes 3, 7, 11 and so on.
    bool OneIn(unsigned count) { return Below(count) == count - 1; }

    // Returns a copy, so DecodeSetting can change what it draws without touching the vocabulary.
    template <class Choices>
    auto From(const Choices& choices) {
        return std::data(choices)[Below(std::size(choices))];
    }
    template <class Value>
    Value Among(std::initializer_list<Value> choices) {
        return From(choices);
    }

    // Six kinds in eight come from the table, kind 6 is one byte and kind 7 is 32 bits: 07 78 56
    // 34 12 gives 0x12345678.
    std::uint32_t Number() {
        const unsigned kind = Below(8);
        if (kind < 6) return From(kNumbers);
        const std::uint32_t low = kind == 6 ? Byte() : Word();
        return kind == 6 ? low : low | Word() << 16;
    }
    std::uint8_t ByteNear(std::initializer_list<std::uint8_t> likely) {
        return OneIn(8) ? Byte() : From(likely);
    }

    // Joins up to seven pieces, each drawn once or, one time in eight, 0 to 255 times over:
    // "%A0128" can grow to 1530 characters. Returning through c_str() ends the text at its first
    // zero byte, so none is left inside it.
    std::string Text() {
        std::string text;
        for (unsigned pieces = Below(8); pieces > 0; --pieces) {
            const std::string piece = OneIn(4) ? std::string(1, static_cast<char>(Byte())) : From(kWords);
            for (unsigned times = OneIn(8) ? Byte() : 1; times > 0; --times) text += piece;
        }
        return text.c_str();
    }

private:
    sim::ByteView m_rest;
};

// Both decoders read this part first, in a fixed order; a line moved or added here changes what
// every stored input means. Empty input gives the first distinct model on Usb, one side per sheet,
// Gray at 200 dpi, with no features.
Scenario DecodeWorld(Input& input) {
    using enum sim::Transport;
    using enum sim::ColorMode;

    Scenario scenario;
    scenario.model = input.OneIn(4) ? input.From(sim::Models()).name : input.From(kDistinctModels);
    scenario.source = input.OneIn(4) ? rig::SourceKind::Plain : rig::SourceKind::Cleanup;
    scenario.transport = input.Among({Usb, Usb, Aspi, Port});
    if (input.OneIn(2)) scenario.buffers = input.Among({0, 1, 2, 4, 8, 255});
    scenario.orients = input.OneIn(4);
    scenario.batch = {input.OneIn(2), input.Among({Gray, Bitonal, Color}), input.Among({200, 300, 100, 600})};
    // A feature is taken whole, since its settings belong together.
    for (const std::vector<Setting>& feature : Features()) {
        if (input.OneIn(4)) scenario.settings.insert(scenario.settings.end(), feature.begin(), feature.end());
    }
    // There are 11 interludes, so the draw runs from 0 to 21, and PlayInterlude does nothing for
    // 11 to 21.
    scenario.interludes.resize(4);
    for (Interlude& interlude : scenario.interludes) {
        // Half of the numbers stand for nothing.
        interlude = static_cast<Interlude>(input.Below(2 * static_cast<int>(Interlude::kCount)));
    }
    return scenario;
}

sim::Sense DecodeSense(Input& input) {
    return {.key = input.ByteNear({0, 0, 2, 3, 3, 3, 4, 4, 5, 6, 0x0B}),
            .asc = input.ByteNear({0, 0x80, 0xD0, 0xD0}),
            .ascq = input.ByteNear({0, 0, 1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 0x10}),
            .incorrectLength = input.OneIn(3),
            .endOfMedium = input.OneIn(2),
            .residue = input.Number()};
}

// Chooses the commands to change, then when, then one kind of change. It reads at least one byte
// while there are any, which is what ends the loop in DecodeReplies.
ReplyEdit DecodeEdit(Input& input) {
    using enum sim::Outcome;

    ReplyEdit edit;
    if (!input.OneIn(4)) edit.commands = input.From(TheVocabulary().commands);
    // With a command kind set, skip counts commands of that kind alone; without one it counts them
    // all, hence the wider range of 0 to 127.
    edit.skip = edit.commands ? input.Among({0, 0, 0, 1, 1, 2, 3, 4, 6, 9, 14}) : input.Below(128);
    edit.times = edit.commands ? input.Among({1, 1, 2, 5, 100}) : input.Among({1, 1, 1, 1, 2, 100});
    switch (input.Below(8)) {
        case 0: edit.length = input.Byte(); break;
        case 1:
            edit.length = input.Byte();
            edit.outcome = CheckCondition;
            edit.sense = {.incorrectLength = true, .endOfMedium = input.OneIn(2), .residue = input.Number()};
            break;
        case 2:
            edit.outcome = input.Among({CheckCondition, CheckCondition, CheckCondition, CheckCondition, Good,
                                        TimedOut, Busy, BusPhaseError});
            edit.sense = DecodeSense(input);
            break;
        case 3:
            edit.offset = input.Byte();
            edit.bytes.resize(input.Among({2, 4, 4, 16, 64}), input.ByteNear({0, 0x7F, 0x80, 0xFF, 0xFF}));
            break;
        default:
            // Cases 4 to 7 end here, so half of the edits overwrite a few bytes with bytes
            // straight from the input.
            edit.offset = input.Byte();
            edit.bytes.resize(input.Among({1, 1, 2, 4, 8}));
            for (std::uint8_t& byte : edit.bytes) byte = input.Byte();
    }
    return edit;
}

// Takes a known name with its qualifier and place, and replaces the value. The type it held says
// how the module reads it: bytes stay bytes, a string becomes a number one time in four, and a
// number becomes text one time in 256.
Setting DecodeSetting(Input& input) {
    Setting setting =
        input.OneIn(4) ? input.From(input.From(Features())) : input.From(TheVocabulary().settings);
    setting.duringBatch = input.OneIn(8);
    if (auto* bytes = std::get_if<sim::Bytes>(&setting.value)) {
        const std::string text = input.Text();
        bytes->assign(text.begin(), text.end());
    } else if (std::holds_alternative<std::string>(setting.value) ? !input.OneIn(4) : input.OneIn(256)) {
        setting.value = input.Text();
    } else {
        setting.value = input.Number();
    }
    return setting;
}

}  // namespace

Scenario DecodeReplies(sim::ByteView bytes) {
    Input input(bytes);
    Scenario scenario = DecodeWorld(input);
    scenario.configures = input.OneIn(4);  // the dialogs show what the scanner has said of itself
    while (input.HasMore()) scenario.edits.push_back(DecodeEdit(input));
    return scenario;
}

Scenario DecodeSettings(sim::ByteView bytes) {
    Input input(bytes);
    Scenario scenario = DecodeWorld(input);
    scenario.configures = true;
    // Must be read before the settings, whose loop uses up the rest of the input.
    scenario.typed = input.Text();
    while (input.HasMore()) scenario.settings.push_back(DecodeSetting(input));
    return scenario;
}

}  // namespace zyv::fuzz
