#include "ui/ErrorReport.h"

#include "data/FileError.h"
#include "data/SafeWrite.h"
#include "ui/Desktop.h"
#include "ui/Seams.h"

#include <exception>

bool aman(const QString& apa, const std::function<void()>& kerja) {
    try {
        kerja();
        return true;
    } catch (const FileInUse& e) {
        // Not a fault: the file belongs to another window for now.
        seams::pesan(QString::fromStdString(e.message()));
    } catch (const FileError& e) {
        seams::laporGalat(apa + " gagal.", "File " + QString::fromStdString(e.fileName()) + ": " +
                                               indonesianReason(e.reason()));
    } catch (const std::exception& e) {
        seams::laporGalat(apa + " gagal.", QString::fromUtf8(e.what()));
    } catch (...) {
        seams::laporGalat(apa + " gagal.", QStringLiteral("Kesalahan yang tidak dikenal."));
    }
    return false;
}
