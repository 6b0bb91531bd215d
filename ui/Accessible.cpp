#include "ui/Accessible.h"

#include "text/Text.h"
#include "ui/Unit1.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit9.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

namespace {

// The property that marks a month button; its value is the month, 1 to 12.
const char* const MonthProperty = "monthMark";

// A month button as a check box: its name is the month's, and it is checked while it shows
// the mark "X" (the entry form's own record of the months, so the two never disagree).
class MonthMark : public QAccessibleWidget {
public:
    explicit MonthMark(QWidget* w) : QAccessibleWidget(w, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->text() == QLatin1String("X");
        return s;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction())
            button()->click();
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// The property that marks a combo box named after its label.
const char* const NamedComboProperty = "namedCombo";

// A combo box announced by its label, its current text being its value. (The toolkit names a
// combo box by its current text on this platform, so "411128" would be all a screen reader
// says of "Kode Akun Pajak".) Its children are its list and, when editable, its edit.
class NamedCombo : public QAccessibleWidget {
public:
    explicit NamedCombo(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return box()->accessibleName();
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return box()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child && child->object() == this->child(i)->object())
                return i;
        return -1;
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction())
            box()->showPopup();
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* accessibleFactory(const QString&, QObject* object) {
    auto* b = qobject_cast<QAbstractButton*>(object);
    if (b && b->property(MonthProperty).isValid())
        return new MonthMark(b);
    auto* box = qobject_cast<QComboBox*>(object);
    if (box && box->property(NamedComboProperty).toBool())
        return new NamedCombo(box);
    return nullptr;
}

// An interface the toolkit made before the control was named (for an event during the window's
// construction) is dropped, so that the next question gets the one above.
void renew(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    if (i && !dynamic_cast<MonthMark*>(i) && !dynamic_cast<NamedCombo*>(i))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

// The label's text as one line ("Uraian\nPembayaran" reads "Uraian Pembayaran").
QString spoken(const QLabel* label) {
    return label->text().simplified();
}

// A combo box is named explicitly (see NamedCombo); its edit, announced on its own too, gets
// the box's name.
void alsoTheEdit(QWidget* field, const QString& name) {
    if (auto* box = qobject_cast<QComboBox*>(field)) {
        box->setAccessibleName(name);
        box->setProperty(NamedComboProperty, true);
        renew(box);
        if (QLineEdit* e = box->lineEdit())
            e->setAccessibleName(name);
    }
}

// `field` is announced by the label beside it.
void byLabel(QLabel* label, QWidget* field) {
    label->setBuddy(field);
    alsoTheEdit(field, spoken(label));
}

// `field` has no label of its own beside it.
void named(QWidget* field, const QString& name) {
    field->setAccessibleName(name);
    alsoTheEdit(field, name);
}

void nameMainWindow(TForm1* f) {
    byLabel(f->Label8, f->ComboBox1);
    named(f->Button19, "Daftar Kode Pajak");
    byLabel(f->Label9, f->ComboBox2);
    const QString lines = spoken(f->Label10);
    named(f->Edit7, lines + " 1");
    named(f->Edit8, lines + " 2");
    named(f->Edit9, lines + " 3");
    for (int m = 1; m <= 12; ++m) {
        QPushButton* b = f->monthButtons(m);
        b->setProperty(MonthProperty, m);
        b->setAccessibleName(QString::fromStdString(NamaBulan(m)));
        b->setAccessibleDescription(spoken(f->Label11));
        renew(b);
    }
    byLabel(f->Label12, f->Edit12);
    byLabel(f->Label28, f->Edit6);
    byLabel(f->Label13, f->Edit13);
    byLabel(f->Label15, f->Edit15);
    byLabel(f->Label16, f->ComboBox3);
    named(f->Edit16, "Terbilang");
    named(f->Calendar1, "Kalender");
    if (auto* days = f->Calendar1->findChild<QTableView*>("qt_calendar_calendarview"))
        named(days, "Kalender");
    named(f->StringGrid2, "Daftar SSP");
}

void nameTaxpayerWindow(TForm2* f) {
    byLabel(f->Label1, f->Edit1);
    byLabel(f->Label2, f->Edit2);
    named(f->Edit3, spoken(f->Label3) + " 1");
    named(f->Edit7, spoken(f->Label3) + " 2");
    byLabel(f->Label4, f->Edit4);
    named(f->Edit5, spoken(f->Label5) + " 1");
    named(f->Edit6, spoken(f->Label5) + " 2");
    byLabel(f->Label14, f->Edit14);
    byLabel(f->Label16, f->Edit16);
    named(f->StringGrid1, "Daftar Tanda Tangan");
}

void nameReportWindow(TForm6* f) {
    byLabel(f->Label1, f->ComboBox1);
    named(f->ComboBox2, "s/d " + spoken(f->Label3));
    byLabel(f->Label8, f->ComboBox3);
    byLabel(f->Label9, f->ComboBox4);
    byLabel(f->Label13, f->ComboBox5);
    named(f->ComboBox6, spoken(f->Label13) + " " + spoken(f->Label12));
    named(f->Edit1, "Total");
    named(f->StringGrid1, "Daftar Pembayaran");
}

void nameCodeWindow(TForm7* f) {
    byLabel(f->Label8, f->Edit1);
    byLabel(f->Label9, f->Edit2);
    const QString lines = spoken(f->Label10);
    named(f->Edit3, lines + " 1");
    named(f->Edit4, lines + " 2");
    named(f->Edit5, lines + " 3");
    named(f->StringGrid1, "Daftar Kode Pajak");
}

} // namespace

void nameControls() {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    if (Form1)
        nameMainWindow(Form1);
    if (Form2)
        nameTaxpayerWindow(Form2);
    if (Form3) {
        named(Form3->Memo1, "Tentang Program");
        named(Form3->Memo2, "Petunjuk Penggunaan");
    }
    if (Form6)
        nameReportWindow(Form6);
    if (Form7)
        nameCodeWindow(Form7);
    if (Form9)
        named(Form9->StringGrid1, "Sejarah File");
    if (Form11) {
        named(Form11->Memo1, "Petunjuk Tebal Garis");
        byLabel(Form11->Label9, Form11->ComboBox2);
    }
}
