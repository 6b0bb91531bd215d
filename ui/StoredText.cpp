#include "ui/StoredText.h"

#include "ui/Widgets.h"

#include <QByteArray>
#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

namespace {
constexpr char StoredBytes[] = "sspStoredBytes";
constexpr char StoredShown[] = "sspStoredShown";
} // namespace

void setStoredText(QLineEdit* edit, const std::string& bytes) {
    const QString shown = qs(bytes);
    edit->setText(shown);
    edit->setProperty(StoredBytes, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // What the edit holds after setText (a typing limit or validator may have changed it).
    edit->setProperty(StoredShown, edit->text());
}

void setStoredText(QComboBox* box, const std::string& bytes) {
    if (QLineEdit* edit = box->lineEdit()) {
        box->setEditText(qs(bytes));
        edit->setProperty(StoredBytes,
                          QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
        edit->setProperty(StoredShown, edit->text());
    } else {
        box->setEditText(qs(bytes));
    }
}

void clearStoredText(QLineEdit* edit) {
    edit->setProperty(StoredBytes, QVariant());
    edit->setProperty(StoredShown, QVariant());
    edit->clear();
}

std::string storedOrTyped(const QLineEdit* edit) {
    const QVariant bytes = edit->property(StoredBytes);
    if (bytes.isValid() && edit->property(StoredShown).toString() == edit->text()) {
        const QByteArray b = bytes.toByteArray();
        return std::string(b.constData(), static_cast<std::size_t>(b.size()));
    }
    return utf8(edit->text());
}

std::string storedOrTyped(const QComboBox* box) {
    if (const QLineEdit* edit = box->lineEdit())
        return storedOrTyped(edit);
    return utf8(box->currentText());
}
