#include "ui/Translation.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTranslator>

namespace {

class AnyContextTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty())
            text = QTranslator::translate("AnyContext", sourceText, disambiguation, n);
        return text;
    }
};

QLocale indonesian() {
    return QLocale(QLocale::Indonesian, QLocale::Indonesia);
}

// The file list of a file dialog with the size and date of each file written in Indonesian.
class FileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    enum { SizeColumn = 1, DateColumn = 3 };

    QVariant data(const QModelIndex& index, int role) const override {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (files && role == Qt::DisplayRole &&
            (index.column() == SizeColumn || index.column() == DateColumn)) {
            const QFileInfo info = files->fileInfo(mapToSource(index));
            if (index.column() == DateColumn)
                return indonesian().toString(info.lastModified(), "d MMM yyyy HH.mm");
            if (info.isDir())
                return QString();
            if (info.size() < 1024)
                return indonesian().toString(info.size()) + " byte";
            return indonesian().formattedDataSize(info.size(), 1,
                                                  QLocale::DataSizeTraditionalFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Gives each file dialog the Indonesian columns when it is first shown.
class FileDialogWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QFileDialog*>(obj);
            // A dialog of the toolkit's own lists its files from a file system model.
            if (dialog && !dialog->proxyModel() && dialog->findChild<QFileSystemModel*>())
                dialog->setProxyModel(new FileColumns(dialog));
        }
        return QObject::eventFilter(obj, event);
    }
};

} // namespace

void installIndonesianTranslation() {
    // Debian ships no Indonesian translation of the toolkit; the program carries its own for
    // the strings its windows show (file and print dialogs, print preview, standard buttons).
    auto* translator = new AnyContextTranslator(qApp);
    if (translator->load(QStringLiteral(":/i18n/qt_id.qm")))
        QCoreApplication::installTranslator(translator);
}

void showFileColumnsInIndonesian() {
    qApp->installEventFilter(new FileDialogWatch(qApp));
}
