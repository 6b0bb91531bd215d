// Main window: the SSP entry form. Date defaults (awalan), month marks, the next number, the
// save command with its confirmation, STran, and the live amount and date displays.
#include "data/EntrySave.h"
#include "text/Text.h"
#include "ui/ErrorReport.h"
#include "ui/InputFilters.h"
#include "ui/Seams.h"
#include "ui/StoredText.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit5.h"
#include "ui/Widgets.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

namespace {
// A conversion of a form field, with the field's name in the report when it fails.
template <typename F> auto converted(const char* fieldName, F&& f) {
    try {
        return f();
    } catch (const ConvertError& e) {
        throw std::runtime_error(std::string(fieldName) + ": " + e.what());
    }
}
} // namespace

void TForm1::awalan() {
    const QDate date = seams::today();
    Calendar1->setSelectedDate(date);
    const int year = date.year(), month = date.month();
    // In January the tax year is still the previous year.
    Edit12->setText(QString::number(month == 1 ? year - 1 : year));
    Edit15->setText(QString::fromStdString(TanggalTeks(year, month, date.day())));
    // Mark the previous month; the other marks stay as they are.
    monthButtons(month == 1 ? 12 : month - 1)->setText("X");
}

void TForm1::MonthClick(int month) {
    QPushButton* button = monthButtons(month);
    if (button->text().isEmpty()) {
        // About to be marked: warn when the month lies after today.
        const bool valid = guarded("Memeriksa masa pajak", [&] {
            const int year = converted("Tahun", [&] { return StrToInt(utf8(Edit12->text())); });
            if (year < 1 || year > 9999)
                throw std::runtime_error("Tahun: " + std::to_string(year) +
                                         " bukan tahun yang sah");
            const QDate today = seams::today();
            if (monthAfterToday(year, month, today.year(), today.month(), today.day()))
                seams::message("Anda Akan membayar pada bulan yang lebih besar dari hari ini");
        });
        if (!valid)
            return;
    }
    button->setText(button->text().isEmpty() ? "X" : "");
}

void TForm1::Button3Click() {
    if (!dataFileReady())
        return;
    guarded("Mencari nomor SSP baru", [this] {
        try {
            Label1->setText(QString::number(FileSSP.checkedNoBaru()));
        } catch (const NumbersExhausted& e) {
            seams::message(QString::fromUtf8(e.what()));
        }
    });
}

EntryForm TForm1::entryForm() const {
    EntryForm form;
    form.no = utf8(Label1->text());
    // A field the person left alone since the entry was loaded keeps its stored bytes.
    form.accountCode = storedOrTyped(ComboBox1);
    form.depositCode = storedOrTyped(ComboBox2);
    form.assessmentNo = storedOrTyped(Edit6);
    form.description1 = storedOrTyped(Edit7);
    form.description2 = storedOrTyped(Edit8);
    form.description3 = storedOrTyped(Edit9);
    for (int m = 1; m <= 12; ++m)
        form.month[static_cast<std::size_t>(m - 1)] = monthButtons(m)->text() == "X";
    form.year = utf8(Edit12->text());
    form.amount = utf8(Edit13->text());
    form.date = storedOrTyped(Edit15);
    form.signerName = storedOrTyped(ComboBox3);
    return form;
}

void TForm1::STran() {
    // Every conversion comes before the record is changed and written, so a field that is
    // not a number leaves RecSSP and the file as they were.
    writeEntryAt(FileSSP, FileSSP.PosRec, entryFromForm(entryForm(), FileSSP.RecSSP));
}

void TForm1::Button1Click() {
    // The core's save sequence; the window answers its steps with its own controls.
    SaveCallbacks steps;
    steps.refused = [](const SaveRefusal& refusal) {
        QWidget* about = nullptr;
        if (refusal.aboutNpwp) {
            // Shown without disabling the main window; the message sits over it.
            Form2->show();
            Form2->raise();
            about = Form2;
        }
        seams::message(QString::fromStdString(refusal.message), about);
    };
    steps.checked = [this](EntryForm& form) {
        if (Edit13->text().isEmpty()) {
            Edit13->setText("0"); // updates the amount displays
            form.amount = "0";
        }
        return dataFileReady();
    };
    // The confirmation is modal: nothing else can change the number or the file until it is
    // answered, and "Ya" writes over exactly the record the lookup found.
    steps.confirmReplace = [] { return seams::runModal(Form5) == QDialog::Accepted; };

    // The NPWP is checked in the bytes the file holds while the edit still shows them.
    const std::string npwp = storedOrTyped(Form2->Edit1);
    const EntryForm form = entryForm();
    guarded("Menyimpan SSP", [&] {
        SaveResult result = SaveResult::Stopped;
        try {
            result = saveEntry(FileSSP, npwp, form, steps);
        } catch (const NumberOutOfRange& e) {
            seams::message(QString("Nomor SSP %1 di luar batas 0 sampai %2, data tidak disimpan.")
                               .arg(e.number())
                               .arg(MaxNoSSP));
            return;
        }
        if (result == SaveResult::Saved || result == SaveResult::Replaced)
            showSavedEntry();
        if (result == SaveResult::Saved)
            seams::message("Data Sudah di Simpan");
    });
}

void TForm1::Edit13Change() {
    if (Edit13->text().isEmpty())
        return;
    // Cleaning the text raises this handler once more with the cleaned text; the cursor stays
    // where the user typed.
    replaceTextKeepingCursor(Edit13, QString::fromStdString(HanyaAngka(utf8(Edit13->text()))));
    Edit13Click();
}

void TForm1::Edit13Click() {
    const std::string text = utf8(Edit13->text());
    try {
        LTampak->setText(QString::fromStdString(TitikRibuan(text)));
        showWords(QString::fromStdString(Terbilang(StrToFloat(text))));
    } catch (...) {
        LTampak->setText("0");
        showWords(QString());
    }
}

void TForm1::showWords(const QString& word) {
    // The words are read from their beginning; the whole text is also the tooltip.
    Edit16->setText(word);
    Edit16->setCursorPosition(0);
    Edit16->setToolTip(word);
}

void TForm1::Calendar1Click() {
    const QDate d = Calendar1->selectedDate();
    Edit15->setText(QString::fromStdString(TanggalTeks(d.year(), d.month(), d.day())));
}
