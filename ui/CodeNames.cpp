#include "ui/CodeNames.h"

#include "data/TaxCodeNames.h"
#include "ui/Unit1.h"

#include <QAbstractItemModel>
#include <QComboBox>

namespace {

QString teks(const std::optional<std::string>& nama) {
    return nama ? QString::fromStdString(*nama) : QString();
}

std::string kode(const QString& text) {
    return text.trimmed().toStdString();
}

void namaAkun(QComboBox* akun, int first, int last) {
    for (int i = first; i <= last; ++i)
        akun->setItemData(i, teks(namaKodeAkun(kode(akun->itemText(i)))), Qt::ToolTipRole);
}

// The deposit-type names depend on the account code the form shows now.
void namaSetor(QComboBox* akun, QComboBox* setor) {
    const std::string kap = kode(akun->currentText());
    for (int i = 0; i < setor->count(); ++i)
        setor->setItemData(i, teks(namaKodeSetor(kap, kode(setor->itemText(i)))), Qt::ToolTipRole);
    akun->setToolTip(teks(namaKodeAkun(kap)));
    setor->setToolTip(teks(namaKodeSetor(kap, kode(setor->currentText()))));
}

} // namespace

void installCodeNames(TForm1* f) {
    QComboBox* akun = f->ComboBox1;
    QComboBox* setor = f->ComboBox2;
    // Codes added later (the built-in list at first show) get their names as they come.
    QObject::connect(
        akun->model(), &QAbstractItemModel::rowsInserted, akun,
        [akun](const QModelIndex&, int first, int last) { namaAkun(akun, first, last); });
    QObject::connect(setor->model(), &QAbstractItemModel::rowsInserted, setor,
                     [akun, setor] { namaSetor(akun, setor); });
    QObject::connect(akun, &QComboBox::currentTextChanged, setor,
                     [akun, setor] { namaSetor(akun, setor); });
    QObject::connect(setor, &QComboBox::currentTextChanged, setor,
                     [akun, setor] { namaSetor(akun, setor); });
    namaAkun(akun, 0, akun->count() - 1);
    namaSetor(akun, setor);
}
