#include "cli/ExchangeColumns.h"

#include "text/Characters.h"
#include "text/Text.h"

#include <cmath>
#include <cstdio>

namespace {

struct Title {
    const char* text; // upper-cased
    ExchangeColumn column;
};

// Every title import knows beside the column names: the report's CSV titles and the names of
// the earlier ssp-tool add options.
constexpr Title OtherTitles[] = {
    {"NO", ExchangeColumn::Number},
    {"NOMOR", ExchangeColumn::Number},
    {"KODE AKUN PAJAK", ExchangeColumn::Account},
    {"AKUN", ExchangeColumn::Account},
    {"KODE JENIS SETORAN", ExchangeColumn::Deposit},
    {"SETOR", ExchangeColumn::Deposit},
    {"URAIAN", ExchangeColumn::Description1},
    {"URAIAN1", ExchangeColumn::Description1},
    {"URAIAN2", ExchangeColumn::Description2},
    {"URAIAN3", ExchangeColumn::Description3},
    {"MASA PAJAK", ExchangeColumn::Months},
    {"BULAN", ExchangeColumn::Months},
    {"TAHUN", ExchangeColumn::Year},
    {"NOMOR KETETAPAN", ExchangeColumn::Assessment},
    {"KETETAPAN", ExchangeColumn::Assessment},
    {"NILAI", ExchangeColumn::Amount},
    {"TANGGAL", ExchangeColumn::Date},
    {"TTD", ExchangeColumn::Signer},
};

std::string trimmed(std::string_view text) {
    const auto a = text.find_first_not_of(" \t");
    if (a == std::string_view::npos)
        return {};
    return std::string(text.substr(a, text.find_last_not_of(" \t") - a + 1));
}

std::string jsonString(const std::string& stored) {
    std::string out = "\"";
    for (unsigned char c : validUtf8(stored)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else
            out += static_cast<char>(c);
    }
    return out + "\"";
}

std::string jsonNumber(double value) {
    return std::isfinite(value) ? FormatGeneral(value) : "null";
}

} // namespace

std::optional<ExchangeColumn> exchangeColumnTitled(std::string_view title) {
    const std::string upper = upperAscii(trimmed(title));
    for (std::size_t k = 0; k < ExchangeColumnNames.size(); ++k)
        if (upper == upperAscii(ExchangeColumnNames[k]))
            return static_cast<ExchangeColumn>(k);
    for (const Title& t : OtherTitles)
        if (upper == t.text)
            return t.column;
    return std::nullopt;
}

std::string monthNumbers(const TSSP& r) {
    std::string out;
    for (int m = 0; m < 12; ++m)
        if (r.Bulan[m] == 1)
            out += (out.empty() ? "" : ",") + std::to_string(m + 1);
    return out;
}

std::string entryCsvHeader(const CsvStyle& style) {
    std::string out = style.byteOrderMark ? std::string(ByteOrderMark) : std::string();
    return out +
           csvLine(std::vector<std::string>(ExchangeColumnNames.begin(), ExchangeColumnNames.end()),
                   style);
}

std::string entryCsvLine(const TSSP& r, const CsvStyle& style) {
    auto text = [](const std::string& stored) { return csvText(validUtf8(stored)); };
    return csvLine({std::to_string(r.NoSSP), text(r.KodeAkun.str()), text(r.KodeSetor.str()),
                    text(r.Uraian1.str()), text(r.Uraian2.str()), text(r.Uraian3.str()),
                    monthNumbers(r), std::to_string(r.Tahun), text(r.No_Ketetapan.str()),
                    csvNumber(r.Nilai, style), text(r.Tanggal.str()), text(r.TTD.str())},
                   style);
}

std::string entryJson(const TSSP& r) {
    const std::string months = monthNumbers(r);
    return "{\"number\":" + std::to_string(r.NoSSP) +
           ",\"account\":" + jsonString(r.KodeAkun.str()) +
           ",\"deposit\":" + jsonString(r.KodeSetor.str()) +
           ",\"description1\":" + jsonString(r.Uraian1.str()) +
           ",\"description2\":" + jsonString(r.Uraian2.str()) +
           ",\"description3\":" + jsonString(r.Uraian3.str()) + ",\"months\":[" + months +
           "],\"year\":" + std::to_string(r.Tahun) +
           ",\"assessment\":" + jsonString(r.No_Ketetapan.str()) +
           ",\"amount\":" + jsonNumber(r.Nilai) + ",\"date\":" + jsonString(r.Tanggal.str()) +
           ",\"signer\":" + jsonString(r.TTD.str()) + "}";
}
