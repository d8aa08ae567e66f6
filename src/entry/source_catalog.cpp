/*
 * Turns a fixed table of keys and factory functions into live source objects, and later deletes
 * them. The entry builds the catalogue once it has cleared the host's record, binds the first
 * entry as the generic source, and on selection walks the map for a driver whose name equals an
 * entry's name. Every object gets the same record pointer, so all of them must go when that record
 * is terminated. The map sorts by key, so the sequence of the rows in the table has no effect on
 * the search.
 */
#include "entry/source_catalog.h"

#include <new>

#include "entry/model_descriptors.h"
#include "platform/status.h"

namespace zyv {
namespace {

// Gives each descriptor class a factory of one common signature, so that the table can hold plain
// function pointers.
template <class Descriptor>
SourceQMD* New(QMDSpec* record) {
    // A failed allocation gives null and not an exception, so one missing model does not stop the
    // build. An exception from the constructor itself still passes through.
    return new (std::nothrow) Descriptor(record);
}

// release() gives up the smart pointer's ownership; from here on ReleaseSourceCatalog has to
// delete the object.
SourceQMD* NewGenericSource(QMDSpec* record) { return CreateGenericSource(record).release(); }

// Holds only constants, so the table costs no objects until BuildSourceCatalog calls the
// factories.
struct CatalogRow {
    // SourceName cuts the first two characters: "c FUJITSU FI-6670A with..." is compared as
    // "FUJITSU FI-6670A with...". Keys must be unique, because a second row with the same key
    // would overwrite the first one's pointer.
    const char* key;
    SourceQMD* (*create)(QMDSpec*);
};

// A driver binds only when it names itself exactly as its key, so letter case and trailing blanks count.
// The order characters put a model's image-cleanup key first: its driver is the one that asks the board.
constexpr CatalogRow kCatalog[] = {
    {"0 Unknown Source", NewGenericSource},
    {"c FUJITSU E-FI-6670A with REX with QZA (VYB SCSI)", New<Fuji6670AExt_RQV_QMD>},
    {"c FUJITSU E-FI-6770A with REX with QZA (VYB SCSI)", New<Fuji6770AExt_RQV_QMD>},
    {"c FUJITSU E-FI-6800A with REX with QZA (VYB SCSI)", New<Fuji6800AExt_RQV_QMD>},
    {"c FUJITSU E-FI-6900dj with REX with QZA (VYB SCSI)", New<Fuji6900AExt_RQV_QMD>},
    {"c FUJITSU E-Fi-4860C with REX with QZA (VYB SCSI)", New<Fuji4860CExt_RQV_QMD>},
    {"c FUJITSU E-Fi-4990C with REX with QZA (VYB SCSI)", New<Fuji4990CExt_RQV_QMD>},
    {"c FUJITSU E-Fi-5900A with REX with QZA (VYB SCSI)", New<Fuji5900CExt_RQV_QMD>},
    {"c FUJITSU E-Fi-5950 with REX with QZA (VYB SCSI)", New<Fuji5950CExt_RQV_QMD>},
    {"c FUJITSU E-fi-5650C with REX with QZA (VYB SCSI)", New<Fuji5650CExt_RQV_QMD>},
    {"c FUJITSU E-fi-5750C with REX with QZA (VYB SCSI)", New<Fuji5750CExt_RQV_QMD>},
    {"c FUJITSU FI-6670A with REX with QZA (VYB SCSI)", New<Fuji6670A_RQV_QMD>},
    {"c FUJITSU FI-6770A with REX with QZA (VYB SCSI)", New<Fuji6770A_RQV_QMD>},
    {"c FUJITSU FI-6800A with REX with QZA (VYB SCSI)", New<Fuji6800A_RQV_QMD>},
    {"c FUJITSU FI-6900dj with REX with QZA (VYB SCSI)", New<Fuji6900A_RQV_QMD>},
    {"c FUJITSU Fi-4860C with REX with QZA (VYB SCSI)", New<Fuji4860C_RQV_QMD>},
    {"c FUJITSU Fi-4990C with REX with QZA (VYB SCSI)", New<Fuji4990C_RQV_QMD>},
    {"c FUJITSU Fi-5900A with REX with QZA (VYB SCSI)", New<Fuji5900C_RQV_QMD>},
    {"c FUJITSU Fi-5950 with REX with QZA (VYB SCSI)", New<Fuji5950C_RQV_QMD>},
    {"c FUJITSU fi-5650C with REX with QZA (VYB SCSI)", New<Fuji5650C_RQV_QMD>},
    {"c FUJITSU fi-5750C with REX with QZA (VYB SCSI)", New<Fuji5750C_RQV_QMD>},
    {"d FUJITSU E-FI-6670A without REX with QZA ", New<Fuji6670A_G_QMD>},
    {"d FUJITSU E-FI-6770A without REX with QZA ", New<Fuji6770A_G_QMD>},
    {"d FUJITSU E-FI-6800A without REX with QZA ", New<Fuji6800A_G_QMD>},
    {"d FUJITSU E-FI-6900dj without REX with QZA ", New<Fuji6900A_G_QMD>},
    {"d FUJITSU E-Fi-4860C without REX with QZA ", New<Fuji4860C_G_QMD>},
    {"d FUJITSU E-Fi-4990C without REX with QZA ", New<Fuji4990C_G_QMD>},
    {"d FUJITSU E-Fi-5900A without REX with QZA ", New<Fuji5900C_G_QMD>},
    {"d FUJITSU E-Fi-5950 without REX with QZA ", New<Fuji5950C_G_QMD>},
    {"d FUJITSU E-fi-5650C without REX with QZA ", New<Fuji5650C_G_QMD>},
    {"d FUJITSU E-fi-5750C without REX with QZA ", New<Fuji5750C_G_QMD>},
    {"d FUJITSU FI-6670A without REX with QZA ", New<Fuji6670A_G_QMD>},
    {"d FUJITSU FI-6770A without REX with QZA ", New<Fuji6770A_G_QMD>},
    {"d FUJITSU FI-6800A without REX with QZA ", New<Fuji6800A_G_QMD>},
    {"d FUJITSU FI-6900dj without REX with QZA ", New<Fuji6900A_G_QMD>},
    {"d FUJITSU Fi-4860C without REX with QZA ", New<Fuji4860C_G_QMD>},
    {"d FUJITSU Fi-4990C without REX with QZA ", New<Fuji4990C_G_QMD>},
    {"d FUJITSU Fi-5900A without REX with QZA ", New<Fuji5900C_G_QMD>},
    {"d FUJITSU Fi-5950 without REX with QZA ", New<Fuji5950C_G_QMD>},
    {"d FUJITSU fi-5650C without REX with QZA ", New<Fuji5650C_G_QMD>},
    {"d FUJITSU fi-5750C without REX with QZA ", New<Fuji5750C_G_QMD>},
    {"h B+H 8 with REX with QZA (VYB SCSI)", New<BH8xxx_RQV_QMD>},
    {"h BBH 9 with REX with QZA (VYB SCSI)", New<BH9xxx_RQV_QMD>},
    {"h Canon DR-X10C ZEF with REX with QZA (VYB SCSI)", New<CanonDRX10_RQV_QMD>},
    {"h Kodak 9 with REX with QZA (VYB SCSI)", New<Kodak9xxx_RQV_QMD>},
    {"h Kodak i5200V with REX with QZA (VYB SCSI)", New<Kodaki5200_RQV_QMD>},
    {"h Kodak i5600V with REX with QZA (VYB SCSI)", New<Kodaki5600_RQV_QMD>},
    {"i B+H 8 without REX with QZA ", New<BH8xxx_G_QMD>},
    {"i BBH 9 without REX with QZA ", New<BH8xxx_G_QMD>},
    {"i Canon DR-X10C ZEF without REX with QZA ", New<CanonDRX10_G_QMD>},
    {"i Kodak 9 without REX with QZA ", New<BH8xxx_G_QMD>},
    {"i Kodak i5200V without REX with QZA ", New<Kodaki5200_G_QMD>},
    {"i Kodak i5600V without REX with QZA ", New<Kodaki5600_G_QMD>},
    {"j FUJITSU E-M4097D with REX with QZA (VYB SCSI)", New<Fuji4097Ext_RQV_QMD>},
    {"j FUJITSU M4097D with REX with QZA (VYB SCSI)", New<Fuji4097_RQV_QMD>},
    {"k FUJITSU E-M4097D without REX with QZA ", New<Fuji4097_G_QMD>},
    {"k FUJITSU M4097D without REX with QZA ", New<Fuji4097_G_QMD>},
    {"l FUJITSU E-M4099D with REX with QZA (VYB SCSI)", New<Fuji4099Ext_RQV_QMD>},
    {"l FUJITSU E-M4099D without REX with QZA ", New<Fuji4099_G_QMD>},
    {"l FUJITSU M4099D with REX with QZA (VYB SCSI)", New<Fuji4099_RQV_QMD>},
    {"l FUJITSU M4099D without REX with QZA ", New<Fuji4099_G_QMD>},
    {"m FUJITSU E-fi-4750C with REX with QZA (VYB SCSI)", New<Fuji4750CExt_RQV_QMD>},
    {"m FUJITSU E-fi-4750L with REX with QZA (VYB SCSI)", New<Fuji4750LExt_RQV_QMD>},
    {"m FUJITSU fi-4750C with REX with QZA (VYB SCSI)", New<Fuji4750C_RQV_QMD>},
    {"m FUJITSU fi-4750L with REX with QZA (VYB SCSI)", New<Fuji4750L_RQV_QMD>},
    {"n FUJITSU E-fi-4750C without REX with QZA ", New<Fuji4750C_G_QMD>},
    {"n FUJITSU E-fi-4750L without REX with QZA ", New<Fuji4750L_G_QMD>},
    {"n FUJITSU fi-4750C without REX with QZA ", New<Fuji4750C_G_QMD>},
    {"n FUJITSU fi-4750L without REX with QZA ", New<Fuji4750L_G_QMD>},
};

}  // namespace

// Empty until a record is initialised and again after its release; the entry reads a filled map as
// a sign that an earlier initialisation was not terminated.
SourceCatalog g_sourceCatalog;

// The entry takes begin() as the generic source, which works because '0' sorts before the letters
// that start the other keys. A new row must not sort ahead of it.
int BuildSourceCatalog(SourceCatalog& catalog, QMDSpec* record) {
    // Drops the pointers without deleting what they point to, so objects that are still wanted
    // gone must be released first.
    catalog.clear();
    for (const CatalogRow& row : kCatalog) {
        // The slot is made before the object. Inserting can throw, and an object created earlier
        // would then have no owner; once the slot exists, storing the pointer cannot fail.
        SourceQMD*& object = catalog[row.key];
        object = row.create(record);
    }
    // Null entries are not reported here. The search skips them, and a null generic entry makes
    // the entry's handler registration answer kSourceNotFound.
    return status::kOk;
}

// Works on the global catalogue, whichever record is passed, so the record must be the one that
// the catalogue was built for.
void ReleaseSourceCatalog(QMDSpec& record) {
    // The bound source is either the generic entry or an object of its own.
    for (auto& [key, object] : g_sourceCatalog) {
        // Before a selection the bound source is the "0 Unknown Source" object, and its slot is
        // nulled so that the loop below does not delete it a second time. After a selection it is
        // a separate driver, no slot matches, and the generic object is deleted with the rest.
        if (object == record.lpBaseQmd) object = nullptr;
    }
    delete record.lpBaseQmd;
    // Deleting null does nothing, so the slot nulled above and failed allocations need no test.
    for (const auto& [key, object] : g_sourceCatalog) delete object;

    record.lpBaseQmd = nullptr;
    // Pointed into the catalogue and was deleted with it, so it is only cleared.
    record.lpModelDescriptor = nullptr;
    g_sourceCatalog.clear();
}

}  // namespace zyv
