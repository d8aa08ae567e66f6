// The maintenance warnings before a batch. The texts are here so that a build without resources has them too.
#pragma once

// Gives string ids and matching literals for the captions and messages of the scanner warnings. An
// id and its text share the name after the prefix, so a new warning needs both. Ink has a message
// but no caption of its own.
#define IDS_CONSUMABLE_CAPTION 51095
#define IDS_CLEANING_CAPTION 51096
#define IDS_CONSUMABLE_WARNING 51097
#define IDS_INK_WARNING 51098
#define IDS_CLEANING_WARNING 51099

#define TEXT_CONSUMABLE_CAPTION "Scanner Consumable Warning"

#define TEXT_CLEANING_CAPTION "Scanner Cleaning Required Warning"

// The pieces are joined into one string, so the blanks at the seams are part of the text: one
// piece ends in "consumable" and the next begins with a space. Each line but the last needs its
// backslash.
#define TEXT_CONSUMABLE_WARNING                                                                          \
    "A consumable alarm has occurred.  Check the Fujitsu Software Operation Panel (SOP) for the part "   \
    "needing replacement.\n\nClick OK to continue scanning, or click Cancel to cancel the current "      \
    "batch.  After replacement, start the SOP and use the Device Setting option to clear the consumable" \
    " page counter; otherwise, this warning message will recur.  For details, see the Fujitsu "          \
    "Operator's guide."

// The text explains OK and Cancel by name, so the box that shows it must offer both, with these
// meanings.
#define TEXT_INK_WARNING                                                                                 \
    "Imprinter ink is low. \n\nTo ensure the quality of endorser printing, replace the ink cartridge "   \
    "soon.  Click OK to continue scanning, or click Cancel to cancel the current batch.  After "         \
    "replacement, start the Fujitsu Software Operation Panel (SOP) and use the Device Setting option to" \
    " clear the ink cartridge page counter; otherwise, this warning message will recur.  For details, "  \
    "see the Fujitsu Operator's guide."

// Here Cancel is also the way to clean at once, since the batch stops first.
#define TEXT_CLEANING_WARNING                                                                           \
    "The scanner requires cleaning.  \n\nClick OK to continue scanning, or click Cancel to cancel the " \
    "current batch and clean the scanner.  After the cleaning, start the Fujitsu Software Operation "   \
    "Panel (SOP) and use the Device Setting option to clear the scanner cleaning page counter; "        \
    "otherwise, this warning message will recur.  For details, see the Fujitsu Operator's guide."
