#pragma once
// The entries the crash writers save: every field of entry n in version v follows from (n, v)
// and the fields lie all over the record, so a record made of two versions matches neither.
// The writers fill the entry form from crashForm(); the checker reads the file's bytes at the
// record layout's offsets on its own and compares them with matchesVersion().
#include "RecordBytes.h"
#include "data/EntrySave.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

constexpr std::size_t RecordSize = testutil::ssp::Size;

EntryForm crashForm(int n, int v);

// The version a kind-3 record claims (from its assessment number "v<version>").
std::optional<int> claimedVersion(const unsigned char* record);
// True when the record holds exactly the form's fields of entry n in version v.
bool matchesVersion(const unsigned char* record, int n, int v);
// The number and kind at the layout's offsets.
int kindAt(const unsigned char* record);
int numberAt(const unsigned char* record);

// A taxpayer record (kind 1) with a 15-digit NPWP, so that the save checks pass.
std::string taxpayerRecord();
// A fresh data file "tanpajudul1.dssp" in `folder` holding only that record; its path.
std::string newDataFile(const std::filesystem::path& folder);

// The whole file at `path` ("" when it cannot be read).
std::string fileContents(const std::string& path);
// Calls `f` with each whole entry record (kind 3) of the file at `path`.
void forEachEntry(const std::string& path, const std::function<void(const unsigned char*)>& f);
