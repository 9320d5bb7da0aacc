// The sources of one record a line: items (item.BSV and item.dsc), spells (magic.bsv), stores
// (storeyap.dat and storemod.dat), monsters (monsters.tat), encounters (encountr.mon) and
// conversation texts (text.dat). Build turns a source into its files; dump turns the files back
// into a source that builds to the same records.
#pragma once

#include <string>
#include <string_view>

#include "diagnostics.h"
#include "file_set.h"

namespace halfstep {

// Each Build writes its gamedata files into `out`; an empty text builds the files' defaults.
void BuildItems(const std::string& file, std::string_view text, Diagnostics& diag, FileSet& out);
void BuildSpells(const std::string& file, std::string_view text, Diagnostics& diag, FileSet& out);
void BuildStores(const std::string& file, std::string_view text, Diagnostics& diag, FileSet& out);
void BuildMonsters(const std::string& file, std::string_view text, Diagnostics& diag, FileSet& out);
void BuildEncounters(const std::string& file, std::string_view text, Diagnostics& diag,
                     FileSet& out);
void BuildTexts(const std::string& file, std::string_view text, Diagnostics& diag, FileSet& out);

// Each Dump reads what it needs from a gamedata set; a malformed file is a DataError.
std::string DumpItems(const FileSet& gamedata);
std::string DumpSpells(const FileSet& gamedata);
std::string DumpStores(const FileSet& gamedata);
std::string DumpMonsters(const FileSet& gamedata);
std::string DumpEncounters(const FileSet& gamedata);
std::string DumpTexts(const FileSet& gamedata);

// Lines of cells with their columns lined up, for dumps a person reads.
std::string AlignColumns(const std::vector<std::vector<std::string>>& rows);

}  // namespace halfstep
