#pragma once
// What one printed page shows, every field filled, shared by the print tests: the entry form
// and the taxpayer window as a user fills them. A test changes the fields its case is about.
#include "print/SSPPage.h"

inline PageInputs samplePage() {
    PageInputs contents;
    contents.NPWP = "012345678901234";
    contents.NamaWP = "PT Contoh";
    contents.Alamat1 = "Jl. Merdeka 1";
    contents.Alamat2 = "Bandung";
    contents.NOP = "123456789012345678";
    contents.AlamatOP1 = "Jl. Asia Afrika 8";
    contents.AlamatOP2 = "Bandung Wetan";
    contents.Kota = "Bandung";
    contents.KodeAkun = "411128";
    contents.KodeSetor = "420";
    contents.Uraian1 = "PPh Final PP46";
    contents.Uraian2 = "Masa Oktober";
    contents.Uraian3 = "Tahun 2013";
    contents.Tahun = "2013";
    contents.No_Ketetapan = "123456789012345";
    contents.Nilai = "1000000";
    contents.Tanggal = "14 November 2013";
    contents.TTD = "Budi Santoso";
    return contents;
}
