#include "ui/ErrorReport.h"

#include "data/FileError.h"
#include "data/SafeWrite.h"
#include "ui/Desktop.h"
#include "ui/Seams.h"

#include <exception>

bool guarded(const QString& what, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const FileInUse& e) {
        // Not a fault: the file belongs to another window for now.
        seams::message(QString::fromStdString(e.message()));
    } catch (const FileError& e) {
        seams::reportError(what + " gagal.", "File " + QString::fromStdString(e.fileName()) + ": " +
                                                 indonesianReason(e.reason()));
    } catch (const std::exception& e) {
        seams::reportError(what + " gagal.", QString::fromUtf8(e.what()));
    } catch (...) {
        seams::reportError(what + " gagal.", QStringLiteral("Kesalahan yang tidak dikenal."));
    }
    return false;
}
