#pragma once
// The rows of the SSP table and of `ssp-tool list`: of each kind-3 record only the fields its
// row shows or its row click loads, packed (numbers in a small fixed part, the texts one after
// another in one shared block), with the record's index in the file. Filling again reuses the
// memory of the rows before, so a rebuild costs about what reading the file costs.
#include "data/HugePages.h"
#include "data/Records.h"

#include <cstdint>
#include <string>
#include <vector>

class SSPFile;

class EntryRows {
public:
    // Fills the rows from the kind-3 records of `file`, read through its one block buffer, in
    // file order with their record indexes. Throws FileError (the rows are then incomplete).
    void fill(SSPFile& file);
    // Adds one entry after the others; `position` is its record index, -1 when unknown.
    void add(std::int32_t position, const TSSP& entry);
    // Empties the rows, keeping their memory for the next fill.
    void clear();
    // Empties the rows and gives their memory back.
    void release();

    std::size_t size() const { return rows_.size(); }
    std::int32_t position(std::size_t i) const { return rows_[i].position; }
    std::uint16_t number(std::size_t i) const { return rows_[i].NoSSP; }
    // The index of the row whose record index is `position` (rows in file order), or where a
    // record of that index would go.
    std::size_t lowerBound(std::int32_t position) const;
    // Puts `entry` in row `i`, or inserts it before row `i` (`insert`), at record `position`.
    void put(std::size_t i, bool insert, std::int32_t position, const TSSP& entry);

    // Row `i` as a record: every field the table's columns show set as stored, the others
    // left as `into` had them. entryCell() of the result is the row's cell text.
    void entry(std::size_t i, TSSP& into) const;
    TSSP entry(std::size_t i) const;
    // The text of column `column` of row `i`: entryCell() of the stored entry.
    std::string cell(std::size_t i, int column) const;

private:
    struct Row {
        std::int32_t position; // record index in the file, -1 when unknown
        std::uint32_t text;    // offset of the row's texts in texts_
        double Nilai;
        std::int32_t Tahun;
        std::uint16_t NoSSP;
        std::uint8_t Bulan[12];
    };
    Row pack(std::int32_t position, const TSSP& entry);

    std::vector<Row, HugePageAllocator<Row>> rows_;
    // Per row: Tanggal, KodeAkun, KodeSetor, Uraian1, No_Ketetapan, Uraian2, Uraian3, TTD, each
    // as its length byte and its bytes. A row put again gets new texts at the end.
    std::basic_string<char, std::char_traits<char>, HugePageAllocator<char>> texts_;
};
