#include "ui/CodeNames.h"

#include "data/TaxCodeNames.h"
#include "ui/Unit1.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

namespace {

QString orEmpty(const std::optional<std::string>& name) {
    return name ? QString::fromStdString(*name) : QString();
}

std::string code(const QString& text) {
    return text.trimmed().toStdString();
}

// Shows the name of the item under the pointer in the open list of either code box.
class ItemTips : public QObject {
public:
    explicit ItemTips(TForm1* form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return false;
        for (QComboBox* box : {form_->ComboBox1, form_->ComboBox2}) {
            if (obj != box->view()->viewport())
                continue;
            const auto* help = static_cast<QHelpEvent*>(event);
            const QModelIndex index = box->view()->indexAt(help->pos());
            const QString tip = index.isValid() ? codeNameTip(form_, box, index.row()) : QString();
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), tip, box->view());
            return true;
        }
        return false;
    }

private:
    TForm1* form_;
};

// Each box's own tool tip names the code it shows now.
void updateBoxTips(TForm1* f) {
    const std::string accountCodeText = code(f->ComboBox1->currentText());
    f->ComboBox1->setToolTip(orEmpty(accountCodeName(accountCodeText)));
    f->ComboBox2->setToolTip(
        orEmpty(depositCodeName(accountCodeText, code(f->ComboBox2->currentText()))));
}

} // namespace

QString codeNameTip(const TForm1* f, const QComboBox* box, int row) {
    const std::string item = code(box->itemText(row));
    if (box == f->ComboBox1)
        return orEmpty(accountCodeName(item));
    // The same deposit-type code means another payment under another account code.
    return orEmpty(depositCodeName(code(f->ComboBox1->currentText()), item));
}

void installCodeNames(TForm1* f) {
    auto* tips = new ItemTips(f);
    for (QComboBox* box : {f->ComboBox1, f->ComboBox2}) {
        box->view()->viewport()->installEventFilter(tips);
        QObject::connect(box, &QComboBox::currentTextChanged, f, [f] { updateBoxTips(f); });
    }
    updateBoxTips(f);
}
