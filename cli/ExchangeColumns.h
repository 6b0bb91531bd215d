#pragma once
// The columns in which ssp-tool exchanges entries with spreadsheets and scripts: the header of
// `list --csv` and the keys of `list --json`, which `import` reads back, together with the
// other titles `import` knows for each (the report's CSV, the earlier names).
#include "data/Csv.h"
#include "data/Records.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ExchangeColumn {
    Number,
    Account,
    Deposit,
    Description1,
    Description2,
    Description3,
    Months,
    Year,
    Assessment,
    Amount,
    Date,
    Signer
};
inline constexpr std::size_t ExchangeColumnCount = 12;

// The names `list --csv` writes as its header and `list --json` as keys, in column order.
inline constexpr std::array<const char*, ExchangeColumnCount> ExchangeColumnNames = {
    "number", "account", "deposit",    "description1", "description2", "description3",
    "months", "year",    "assessment", "amount",       "date",         "signer"};

// The column a title names: its name above, the report's CSV title ("Kode Akun Pajak",
// "Masa Pajak", "Nomor Ketetapan", ...) or the earlier name ("akun", "nilai", ...), in any
// letter case and with blanks around it ignored; nothing for a title no column has.
std::optional<ExchangeColumn> exchangeColumnTitled(std::string_view title);

// The marked months as `list --csv` writes them: "1,2,12" (a flag counts when it is 1).
std::string monthNumbers(const TSSP& r);

// The CSV header and one entry's CSV record.
std::string entryCsvHeader(const CsvStyle& style);
std::string entryCsvLine(const TSSP& r, const CsvStyle& style);
// One entry as a JSON object with the column names as keys.
std::string entryJson(const TSSP& r);
