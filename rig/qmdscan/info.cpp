/*
 * Prints a module's record size and then one row for each field of its table, asking the module
 * for each value in turn.
 */
#include "qmdscan/info.h"

#include <cinttypes>
#include <cstdio>

#include "host/stand_in_host.h"

namespace rig::qmdscan {

void PrintInfo(Module& module) {
    const std::vector<host::Field> fields = host::TableFields(module.Table());
    std::printf("Record size: %zu bytes\nFields: %zu\n\n", module.RecordSize(), fields.size());
    std::printf("%-6s  %6s  %-20s  %s\n", "id", "offset", "name", "value");

    for (const host::Field& field : fields) {
        std::printf("0x%04" PRIX32 "  %6" PRIu32 "  %-20s  ", field.id, field.offset, field.name.c_str());
        if (field.IsText()) {
            std::printf("\"%s\"\n", module.Text(field.id).c_str());
        } else {
            const std::uint64_t value = module.Number(field.id, field.size);
            // A value below 10 reads the same in both bases and is printed once, the second
            // argument being ignored; 31 prints as "31 (0x1F)".
            std::printf(value < 10 ? "%" PRIu64 "\n" : "%" PRIu64 " (0x%" PRIX64 ")\n", value, value);
        }
    }
}

}  // namespace rig::qmdscan
