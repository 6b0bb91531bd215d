// Main window: the print commands of the "Cetak_SSP" menu. The page is drawn from what the
// entry form and the taxpayer window show at this moment, never from a file record.
#include "ui/PrintRunner.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

PageInputs TForm1::pageContents() const {
    auto s = [](const QString& t) { return t.toStdString(); };
    PageInputs p;
    if (Form2) {
        p.NPWP = s(Form2->Edit1->text());
        p.NamaWP = s(Form2->Edit2->text());
        p.Alamat1 = s(Form2->Edit3->text());
        p.Alamat2 = s(Form2->Edit7->text());
        p.NOP = s(Form2->Edit4->text());
        p.AlamatOP1 = s(Form2->Edit5->text());
        p.AlamatOP2 = s(Form2->Edit6->text());
        p.Kota = s(Form2->Edit14->text());
    }
    p.KodeAkun = s(ComboBox1->currentText());
    p.KodeSetor = s(ComboBox2->currentText());
    p.Uraian1 = s(Edit7->text());
    p.Uraian2 = s(Edit8->text());
    p.Uraian3 = s(Edit9->text());
    for (int m = 1; m <= 12; ++m)
        p.Bulan[static_cast<std::size_t>(m - 1)] = s(monthButtons(m)->text());
    p.Tahun = s(Edit12->text());
    p.No_Ketetapan = s(Edit6->text());
    p.Nilai = s(Edit13->text());
    p.Tanggal = s(Edit15->text());
    p.TTD = s(ComboBox3->currentText());
    return p;
}

void TForm1::mnPrintClick(int command) {
    runPrint(command, pageContents(), this);
}

void TForm1::mnPratinjauClick() {
    runPreview(pageContents(), this);
}
