// Main window: the print commands of the "Cetak_SSP" menu. The page is drawn from what the
// entry form and the taxpayer window show at this moment, never from a file record.
#include "ui/PrintRunner.h"
#include "ui/StoredText.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

PageInputs TForm1::pageContents() const {
    PageInputs p;
    if (Form2) {
        // The bytes the file holds while the edit still shows them, as the save checks them.
        p.NPWP = storedOrTyped(Form2->Edit1);
        p.NamaWP = utf8(Form2->Edit2->text());
        p.Alamat1 = utf8(Form2->Edit3->text());
        p.Alamat2 = utf8(Form2->Edit7->text());
        p.NOP = utf8(Form2->Edit4->text());
        p.AlamatOP1 = utf8(Form2->Edit5->text());
        p.AlamatOP2 = utf8(Form2->Edit6->text());
        p.Kota = utf8(Form2->Edit14->text());
    }
    p.KodeAkun = utf8(ComboBox1->currentText());
    p.KodeSetor = utf8(ComboBox2->currentText());
    p.Uraian1 = utf8(Edit7->text());
    p.Uraian2 = utf8(Edit8->text());
    p.Uraian3 = utf8(Edit9->text());
    for (int m = 1; m <= 12; ++m)
        p.Bulan[static_cast<std::size_t>(m - 1)] = utf8(monthButtons(m)->text());
    p.Tahun = utf8(Edit12->text());
    p.No_Ketetapan = utf8(Edit6->text());
    p.Nilai = utf8(Edit13->text());
    p.Tanggal = utf8(Edit15->text());
    p.TTD = utf8(ComboBox3->currentText());
    return p;
}

void TForm1::mnPrintClick(int command) {
    runPrint(command, pageContents(), this);
}

void TForm1::mnPratinjauClick() {
    runPreview(pageContents(), this);
}
