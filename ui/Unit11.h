#pragma once
// The line-thickness window: the pen width of the printed SSP form, 0 (thinnest) to 10.
#include "data/TaxCodeFile.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TForm11 : public QWidget {
    Q_OBJECT
public:
    explicit TForm11(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1; // the help text
    QLabel* Label9;        // "Tebal Garis"
    QComboBox* ComboBox2;  // "0" .. "10", chosen from the list only
    QPushButton* Button1;  // "Simpan"

    // Shows `text` as the chosen thickness; no choice when it is not one of the items.
    void setChoices(const QString& text);
    // The setting read at start-up: TebalGaris and the selector (left without a choice when
    // there is no settings record).
    void applySetting(const ThicknessSetting& setting);

    // "Simpan": stores the chosen thickness in the settings record of "Setor.kset".
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Makes the help text show whole, down to its last line.
    void showWholeHelp();
    // Closing the window in any way enables the main window again.
};

extern TForm11* Form11;
