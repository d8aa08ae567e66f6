// A scenario in words, from which to write its regression case.
#include <sstream>

#include "fuzz/scenario.h"

namespace zyv::fuzz {
namespace {

// Prints the parts in the order in which Apply uses them, and leaves out those that are not set.
// "skip 1 times 2" means that the second and third matching replies are changed. The sense appears
// only with an outcome, because Apply ignores it otherwise.
void Print(std::ostream& out, const ReplyEdit& edit) {
    out << "edit "
        << (edit.commands ? sim::Hex(sim::Bytes{edit.commands->opcode, edit.commands->subject}) : "all")
        << " skip " << edit.skip << " times " << edit.times;
    if (!edit.bytes.empty()) out << " offset " << edit.offset << " bytes " << sim::Hex(edit.bytes);
    if (edit.length) out << " length " << *edit.length;
    if (edit.outcome) {
        const sim::Sense& sense = edit.sense;
        out << " outcome " << static_cast<int>(*edit.outcome) << " sense "
            << sim::Hex(sim::Bytes{sense.key, sense.asc, sense.ascq}) << " incorrectLength "
            << sense.incorrectLength << " endOfMedium " << sense.endOfMedium << " residue " << sense.residue;
    }
}

// The variant holds one alternative, so just one of the three value lines prints. Text stands in
// quotes and bytes in hex, which shows the type to use in the case.
void Print(std::ostream& out, const Setting& setting) {
    out << "setting \"" << setting.name << "\" \"" << setting.qualifier << "\" = ";
    if (const auto* number = std::get_if<std::uint32_t>(&setting.value)) out << *number;
    if (const auto* text = std::get_if<std::string>(&setting.value)) out << '"' << *text << '"';
    if (const auto* bytes = std::get_if<sim::Bytes>(&setting.value)) out << "bytes " << sim::Hex(*bytes);
    if (setting.duringBatch) out << " during the batch";
}

}  // namespace

std::string Describe(const Scenario& scenario) {
    std::ostringstream out;
    // Enumerators appear as their numbers. Buffers print as -1 when the model's own count is kept,
    // since 0 is a count that a scenario can ask for.
    out << scenario.model << (scenario.source == rig::SourceKind::Plain ? ", plain" : ", cleanup")
        << ", transport " << static_cast<int>(scenario.transport) << ", buffers "
        << scenario.buffers.value_or(-1) << ", orients " << scenario.orients << ", duplex "
        << scenario.batch.duplex << ", mode " << static_cast<int>(scenario.batch.mode) << ", dpi "
        << scenario.batch.dpi << "\ninterludes";
    // Numbers count from Nothing as 0, so 3 is Rescan; 11 and above do nothing.
    for (const Interlude interlude : scenario.interludes) out << ' ' << static_cast<int>(interlude);
    for (const ReplyEdit& edit : scenario.edits) Print(out << '\n', edit);
    for (const Setting& setting : scenario.settings) Print(out << '\n', setting);
    // The typed text matters only when the dialogs are shown, and just Configure shows them.
    if (scenario.configures) out << "\ntyped \"" << scenario.typed << '"';
    out << '\n';
    return out.str();
}

}  // namespace zyv::fuzz
