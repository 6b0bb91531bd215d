#pragma once
// The SSP form page: one copy of "SURAT SETORAN PAJAK" drawn as one print job.
//
// Positions are designed in units of 1/300 inch and converted to device pixels with Skala;
// every position is a sum of separately converted terms, so at 600 dpi the unit positions
// double while the few terms given in device pixels stay as they are.
#include "print/Canvas.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the page prints, as the entry form and the taxpayer window show it at that moment.
struct PageInputs {
    // Taxpayer window (TForm2).
    std::string NPWP;      // Edit1: 15 boxes, and the name of the stamp picture
    std::string NamaWP;    // Edit2
    std::string Alamat1;   // Edit3
    std::string Alamat2;   // Edit7
    std::string NOP;       // Edit4: 18 boxes
    std::string AlamatOP1; // Edit5
    std::string AlamatOP2; // Edit6
    std::string Kota;      // Edit14: city in the date line
    // Entry form (TForm1).
    std::string KodeAkun;              // ComboBox1: 6 boxes
    std::string KodeSetor;             // ComboBox2: 3 boxes
    std::string Uraian1;               // Edit7
    std::string Uraian2;               // Edit8
    std::string Uraian3;               // Edit9
    std::array<std::string, 12> Bulan; // captions of Button4 .. Button15 (January .. December)
    std::string Tahun;                 // Edit12: 4 boxes
    std::string No_Ketetapan;          // Edit6: 15 boxes
    std::string Nilai;                 // Edit13: the amount, digits
    std::string Tanggal;               // Edit15
    std::string TTD;                   // ComboBox3: the signer
};

// Page state that the print commands set before each copy and that stays between copies.
struct PageState {
    float FaktorSkala = 1.0f; // printer dpi / 300
    std::string NoLembar;     // "1" .. "5"
    std::string KetLembar1;
    std::string KetLembar2; // printed for copies 3, 4 and 5 only
};

// The print line thickness: pen width of every line of the page in device pixels. 0 at
// start-up; set from "Setor.kset" at start-up and by the line-thickness window.
extern std::uint8_t TebalGaris;

// The scale factor of a printer of `dpi` dots per inch across.
float scaleFactor(int dpi);
// Units of 1/300 inch to device pixels: Trunc(v * factor), formed in extended precision.
int Skala(int v, float factor);

// The logo file drawn in the header.
inline const std::string LogoFileName = "logopajak.bmp";
// The amount as printed: "N i h i l" for an empty text or "0", else grouped with ",-".
std::string amountText(const std::string& amount);
// The amount in words as printed: upper-cased words + " RUPIAH" (empty for "N i h i l").
// Throws ConvertError when the amount is not a number.
std::string wordsText(const std::string& amount);
// Lines of the amount in words for a greatest line width: pieces end at blanks, each piece
// is added with one further blank, and a line is closed before the piece that would make it
// wider than `limit`.
std::vector<std::string> wrapWords(const std::string& words, int limit,
                                   const std::function<int(const std::string&)>& width);

// Draws one copy as one print job (the hidden "Cetak" button's click): loads the logo before
// the job begins (throws naming "logopajak.bmp" when it cannot, and nothing is printed),
// then draws the whole form and ends the job.
void Button2Click(PageDevice& printer, const PageInputs& contents, const PageState& sheet,
                  std::uint8_t lineThickness);
