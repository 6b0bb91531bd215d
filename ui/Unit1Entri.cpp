// Main window: the SSP entry form. Date defaults (awalan), month marks, the next number, the
// save command with its confirmation, STran, and the live amount and date displays.
#include "data/EntrySave.h"
#include "text/Text.h"
#include "ui/ErrorReport.h"
#include "ui/Saring.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit5.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

namespace {
// Year, month and day last decoded from a date (by awalan and the calendar).
std::uint16_t Thn = 0, Bln = 0, Hr = 0;

std::string utf8(const QString& s) {
    return s.toStdString();
}

// A conversion of a form field, with the field's name in the report when it fails.
template <typename F> auto ubah(const char* medan, F&& f) {
    try {
        return f();
    } catch (const ConvertError& e) {
        throw std::runtime_error(std::string(medan) + ": " + e.what());
    }
}
} // namespace

void TForm1::awalan() {
    const QDate hari = seams::hariIni();
    Calendar1->setSelectedDate(hari);
    Thn = static_cast<std::uint16_t>(hari.year());
    Bln = static_cast<std::uint16_t>(hari.month());
    Hr = static_cast<std::uint16_t>(hari.day());
    // In January the tax year is still the previous year.
    Edit12->setText(QString::number(Bln == 1 ? Thn - 1 : Thn));
    Edit15->setText(QString::fromStdString(TanggalTeks(Thn, Bln, Hr)));
    // Mark the previous month; the other marks stay as they are.
    tombolBulan(Bln == 1 ? 12 : Bln - 1)->setText("X");
}

void TForm1::BulanClick(int bulan) {
    QPushButton* tombol = tombolBulan(bulan);
    if (tombol->text().isEmpty()) {
        // About to be marked: warn when the month lies after today.
        const bool sah = aman("Memeriksa masa pajak", [&] {
            const int tahun = ubah("Tahun", [&] { return StrToInt(utf8(Edit12->text())); });
            const QDate awal(tahun, bulan, 1);
            if (tahun < 1 || tahun > 9999 || !awal.isValid())
                throw std::runtime_error("Tahun: " + std::to_string(tahun) +
                                         " bukan tahun yang sah");
            if (awal > seams::hariIni())
                seams::pesan("Anda Akan membayar pada bulan yang lebih besar dari hari ini");
        });
        if (!sah)
            return;
    }
    tombol->setText(tombol->text().isEmpty() ? "X" : "");
}

void TForm1::Button3Click() {
    if (!dataFileSiap())
        return;
    aman("Mencari nomor SSP baru", [this] {
        try {
            Label1->setText(QString::number(FileSSP.checkedNoBaru()));
        } catch (const NumbersExhausted& e) {
            seams::pesan(QString::fromUtf8(e.what()));
        }
    });
}

void TForm1::STran() {
    // Every conversion comes before the record is changed and written, so a field that is
    // not a number leaves RecSSP and the file as they were.
    EntryForm form;
    form.no = utf8(Label1->text());
    form.kodeAkun = utf8(ComboBox1->currentText());
    form.kodeSetor = utf8(ComboBox2->currentText());
    form.noKetetapan = utf8(Edit6->text());
    form.uraian1 = utf8(Edit7->text());
    form.uraian2 = utf8(Edit8->text());
    form.uraian3 = utf8(Edit9->text());
    for (int m = 1; m <= 12; ++m)
        form.bulan[static_cast<std::size_t>(m - 1)] = tombolBulan(m)->text() == "X";
    form.tahun = utf8(Edit12->text());
    form.nilai = utf8(Edit13->text());
    form.tanggal = utf8(Edit15->text());
    form.ttd = utf8(ComboBox3->currentText());
    writeEntryAt(FileSSP, FileSSP.PosRec, entryFromForm(form, FileSSP.RecSSP));
}

void TForm1::Button1Click() {
    if (auto pesan = checkBeforeSave(utf8(Form2->Edit1->text()), utf8(ComboBox3->currentText()))) {
        QWidget* tentang = nullptr;
        if (Form2->Edit1->text().size() != 15) {
            // Shown without disabling the main window; the message sits over it.
            Form2->show();
            Form2->raise();
            tentang = Form2;
        }
        seams::pesan(QString::fromStdString(*pesan), tentang);
        return;
    }
    if (Edit13->text().isEmpty())
        Edit13->setText("0");
    if (!dataFileSiap())
        return;

    int no = 0;
    if (!aman("Menyimpan SSP",
              [&] { no = ubah("No", [&] { return StrToInt(utf8(Label1->text())); }); }))
        return;
    if (no < 0 || no > MaxNoSSP) {
        seams::pesan(QString("Nomor SSP %1 di luar batas 0 sampai %2, data tidak disimpan.")
                         .arg(no)
                         .arg(MaxNoSSP));
        return;
    }

    bool ada = false;
    std::int32_t posisi = 0;
    if (!aman("Menyimpan SSP", [&] {
            ada = FileSSP.findEntry(static_cast<std::uint16_t>(no));
            posisi = FileSSP.PosRec;
        }))
        return;

    if (ada) {
        // The confirmation is modal: nothing else can change the number or the file until it
        // is answered, and "Ya" writes over exactly the record found here.
        if (seams::jalankanModal(Form5) != QDialog::Accepted)
            return;
        aman("Menyimpan SSP", [&] {
            FileSSP.PosRec = posisi;
            STran();
            Tampil2();
        });
        return;
    }

    aman("Menyimpan SSP", [this] {
        FileSSP.positionForNewEntry(); // the first free record, else the end
        STran();
        Tampil2();
        seams::pesan("Data Sudah di Simpan");
    });
}

void TForm1::Edit13Change() {
    if (Edit13->text().isEmpty())
        return;
    // Cleaning the text raises this handler once more with the cleaned text; the cursor stays
    // where the user typed.
    gantiTeksJagaKursor(Edit13, QString::fromStdString(HanyaAngka(utf8(Edit13->text()))));
    Edit13Click();
}

void TForm1::Edit13Click() {
    const std::string teks = utf8(Edit13->text());
    try {
        LTampak->setText(QString::fromStdString(TitikRibuan(teks)));
        tampilkanKata(QString::fromStdString(Terbilang(StrToFloat(teks))));
    } catch (...) {
        LTampak->setText("0");
        tampilkanKata(QString());
    }
}

void TForm1::tampilkanKata(const QString& kata) {
    // The words are read from their beginning; the whole text is also the tooltip.
    Edit16->setText(kata);
    Edit16->setCursorPosition(0);
    Edit16->setToolTip(kata);
}

void TForm1::Calendar1Click() {
    const QDate d = Calendar1->selectedDate();
    Thn = static_cast<std::uint16_t>(d.year());
    Bln = static_cast<std::uint16_t>(d.month());
    Hr = static_cast<std::uint16_t>(d.day());
    Edit15->setText(QString::fromStdString(TanggalTeks(Thn, Bln, Hr)));
}
