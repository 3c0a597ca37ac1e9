// The data files ALPHA.FLG and EXTEN.FLG: a header line, the stamp of the newest
// recorded download, a count and the names, one value per CR LF line. Loading
// checks the version and the capacity; writing replaces the file whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"

#include "store/record_list.h"
#include "store/services.h"

namespace fl {

inline constexpr const char* kAlphaFileName = "ALPHA.FLG";
inline constexpr const char* kExtenFileName = "EXTEN.FLG";

enum class LoadOutcome {
  Loaded,   // the records hold the list file
  Refused,  // the compatibility or capacity screen was shown; back to the menu
};

// Loads a list file (ALPHA.FLG or EXTEN.FLG) into the records, with the
// version check and the check against the capacity setting, each refusal with
// its own screen. The file is read once into one text that the names refer to;
// the names held before are dropped first. Raises 53 when the file is missing,
// 62 when it ends early or its count line holds no whole number (a stamp line
// without a number reads as 0), 7 when memory does not suffice.
LoadOutcome LoadListFile(Services& services, const Settings& settings, RecordList& records,
                         const std::string& fileName);

// As LoadListFile, noting on the way how the names stand in the order of their
// file (alphabetical for ALPHA.FLG, by extension for EXTEN.FLG), for a merge
// that follows to go on from. Raises what LoadListFile raises.
LoadOutcome LoadListFileToMerge(Services& services, const Settings& settings, RecordList& records,
                                const std::string& fileName);

// Whether a first line marks a data file of this format: it begins with
// "Fetchledger v2", whatever version digits follow.
bool IsVersion2Header(std::string_view header);

// The count line as a whole number of names, or nothing when it holds none
// (empty, text, a negative number or a fraction): the program always writes
// one, so anything else means a damaged file. Raises nothing.
std::optional<double> WholeRecordCount(std::string_view field);

// The screen that refuses a list file holding more names than the capacity
// setting allows, told the file's name, its count and the capacity. Returns
// when the user is done with it.
using OverCapacityScreen = void (*)(Console& console, const std::string& fileName, double count,
                                    float capacity);

// As LoadListFile, with a screen of the caller's own for a list beyond the
// capacity (the print run words it its own way). Raises what LoadListFile raises.
LoadOutcome LoadListFile(Services& services, const Settings& settings, RecordList& records,
                         const std::string& fileName, OverCapacityScreen overCapacity);

// Replaces the file with the header "Fetchledger v2.4", the stamp, the count
// and the names, one per line as they are; a name with a comma or blanks at
// its edges (only a converted old file holds such names) is written between
// double quotes so that it reads back whole. The file is made in one pass,
// a megabyte at a time. Raises 61 on a full disk (the old file stays whole), 7
// when memory does not suffice.
void WriteListFile(HostFiles& files, const std::string& fileName, LastEntryStamp stamp,
                   const RecordList& records);

// Whether a name, written by WriteListFile, reads back as itself. Raises nothing.
bool ReadsBackFromListFile(std::string_view name);
// Whether every name does; at once for names that all read back as they stand.
bool NamesReadBackFromListFile(const NameList& names);

// Reads the header (unchecked), date and time numbers of EXTEN.FLG, from the
// first lines of the file. Raises 53 when it is missing, 62 when it ends first.
LastEntryStamp ReadExtensionStamp(HostFiles& files);

// Reads a whole data file into records without the checks of a load: the
// header is kept as read, the capacity is not shown. The display re-reads its
// lists this way. Raises 53 when missing, 62 when the file ends early or its
// count is no whole number, 9 when a name would go beyond records.room, 7
// when memory does not suffice.
void RereadListFile(HostFiles& files, const std::string& fileName, RecordList& records);

inline constexpr const char* kTempFileName = "TEMP.FLG";

// TEMP.FLG carries a manual entry's names from the alphabetical merge to the
// extension merge.
void WriteTempFile(HostFiles& files, const std::vector<std::string>& names);
// Appends count names of TEMP.FLG to the records and runs "del temp.flg".
// Returns false, appending nothing, when the names would not fit in the room
// (the caller shows the capacity screen); TEMP.FLG is deleted either way.
// Raises 53 when TEMP.FLG is missing, 62 when it holds fewer names.
bool AppendTempFile(Services& services, RecordList& records, long count);

}  // namespace fl
