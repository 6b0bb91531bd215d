#include "print/QtCanvas.h"

#include "print/PrinterResolution.h"
#include "text/Judul.h"

#include "data/FileIO.h"
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {
QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
QRectF persegi(const Rect& r) {
    return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top);
}
} // namespace

namespace {
// The bytes of a picture file, read only from a regular file: a FIFO or a device of that name
// would make loading wait for ever. Nothing when it cannot be read.
std::optional<QByteArray> bacaGambar(const std::string& fileName) {
    try {
        fileio::File file(fileName, fileio::Mode::ReadOnly);
        if (file.size() > (std::uint64_t{64} << 20))
            return std::nullopt; // no logo or stamp is that large
        const std::vector<unsigned char> bytes = file.readAll();
        return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    } catch (const FileError&) {
        return std::nullopt;
    }
}
} // namespace

QImage muatBmp(const std::string& fileName) {
    QImage image;
    const std::optional<QByteArray> bytes = bacaGambar(fileName);
    if (!bytes || !image.loadFromData(*bytes, "BMP"))
        throw std::runtime_error("Gambar \"" + fileName +
                                 "\" tidak ada atau bukan gambar BMP yang dapat dibaca");
    return image;
}

QtCanvas::~QtCanvas() {
    if (painter_.isActive())
        painter_.end();
}

std::unique_ptr<Picture> QtCanvas::loadBitmap(const std::string& fileName) {
    return std::make_unique<QtPicture>(muatBmp(fileName));
}

std::unique_ptr<Picture> QtCanvas::renderStampHolder(const std::string& fileName) {
    QImage gambar;
    const std::optional<QByteArray> bytes = bacaGambar(fileName);
    if (!bytes || !gambar.loadFromData(*bytes, "PNG"))
        return nullptr;
    QImage panel(LebarPanel3, TinggiPanel3, QImage::Format_RGB32);
    panel.fill(Qt::white);
    QPainter p(&panel);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, LebarImage2, TinggiImage2), gambar);
    p.end();
    return std::make_unique<QtPicture>(std::move(panel));
}

void QtCanvas::setFontFamily(const std::string& family) {
    font_.setFamily(qs(family));
    painter_.setFont(font_);
}

void QtCanvas::setFontSize(int points) {
    font_.setPointSize(std::max(1, points));
    painter_.setFont(font_);
}

void QtCanvas::setBold(bool bold) {
    font_.setBold(bold);
    painter_.setFont(font_);
}

void QtCanvas::setItalic(bool italic) {
    font_.setItalic(italic);
    painter_.setFont(font_);
}

void QtCanvas::setPenWidth(int pixels) {
    QPen pen(Qt::black);
    pen.setWidth(std::max(1, pixels));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
}

void QtCanvas::line(int x1, int y1, int x2, int y2) {
    painter_.drawLine(x1, y1, x2, y2);
}

void QtCanvas::text(int x, int y, const std::string& text) {
    if (text.empty())
        return;
    painter_.drawText(QPoint(x, y + painter_.fontMetrics().ascent()), qs(text));
}

int QtCanvas::textWidth(const std::string& text) {
    return painter_.fontMetrics().horizontalAdvance(qs(text));
}

void QtCanvas::stretchDraw(const Rect& dest, const Picture& picture) {
    const auto& pic = dynamic_cast<const QtPicture&>(picture);
    painter_.drawImage(persegi(dest), pic.image);
}

void QtCanvas::copyRect(const Rect& dest, const Picture& picture, const Rect& source) {
    const auto& pic = dynamic_cast<const QtPicture&>(picture);
    painter_.drawImage(persegi(dest), pic.image, persegi(source));
}

void QtCanvas::mulai(QPaintDevice* device) {
    if (!painter_.begin(device))
        throw std::runtime_error("Printer tidak dapat memulai pencetakan");
    halamanBaru();
}

void QtCanvas::halamanBaru() {
    font_ = QFont();
    font_.setBold(false);
    font_.setItalic(false);
    font_.setUnderline(false);
    painter_.setFont(font_);
    setPenWidth(1);
}

void QtPrinterDevice::beginJob() {
    if (painter_.isActive()) { // printing to a file: the next page of the same file
        printer_.newPage();
        halamanBaru();
        return;
    }
    printer_.setPageOrientation(QPageLayout::Portrait);
    mulai(&printer_);
}

void QtPrinterDevice::endJob() {
    if (painter_.isActive() && printer_.outputFormat() != QPrinter::PdfFormat)
        painter_.end();
}

void QtPrinterDevice::selesai() {
    if (painter_.isActive())
        painter_.end();
}

void QtDocumentDevice::beginJob() {
    if (!painter_.isActive()) {
        mulai(device_);
    } else {
        if (auto* paged = dynamic_cast<QPagedPaintDevice*>(device_))
            paged->newPage();
        halamanBaru();
    }
    if (auto* image = dynamic_cast<QImage*>(device_))
        image->fill(Qt::white);
    ++halaman_;
}

void QtDocumentDevice::selesai() {
    if (painter_.isActive())
        painter_.end();
}

QtPrinterPort::QtPrinterPort(QPrinter& printer, std::function<bool(QPrinter*)> dialog)
    : printer_(printer), dialog_(std::move(dialog)), device_(printer) {}

bool QtPrinterPort::pilihPrinter() {
    if (!dialog_ || !dialog_(&printer_))
        return false;
    printer_.setResolution(printerResolution(printer_));
    return true;
}

int QtPrinterPort::resolusiX() {
    return printer_.logicalDpiX();
}

int QtPrinterPort::tinggiCetak() {
    return printer_.height();
}

int QtPrinterPort::lebarCetak() {
    return printer_.width();
}

void QtPrinterPort::setJudul(const std::string& judul) {
    // Printing to a file, the later copies are pages of the document begun with the first.
    if (printer_.printerState() != QPrinter::Active)
        printer_.setDocName(qs(judul));
}

PdfPrinterPort::PdfPrinterPort(const QString& fileName, int dpi)
    : dpi_(dpi), writer_(std::make_unique<QPdfWriter>(fileName)) {
    aturWriter();
}

PdfPrinterPort::PdfPrinterPort(QIODevice* out, int dpi)
    : dpi_(dpi), writer_(std::make_unique<QPdfWriter>(out)) {
    aturWriter();
}

void PdfPrinterPort::aturWriter() {
    writer_->setResolution(dpi_);
    writer_->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer_->setCreator(qs(std::string(JudulAplikasi)));
    device_ = std::make_unique<QtDocumentDevice>(writer_.get());
}

PdfPrinterPort::~PdfPrinterPort() {
    selesai();
}

int PdfPrinterPort::tinggiCetak() {
    return writer_->height();
}

int PdfPrinterPort::lebarCetak() {
    return writer_->width();
}

void PdfPrinterPort::setJudul(const std::string& judul) {
    if (device_->jumlahHalaman() == 0)
        writer_->setTitle(qs(judul));
}

int PdfPrinterPort::selesai() {
    device_->selesai();
    return device_->jumlahHalaman();
}

HalamanPrinterPort::HalamanPrinterPort(QPrinter& printer) : printer_(printer), device_(&printer) {
    printer_.setResolution(printerResolution(printer_));
    printer_.setPageOrientation(QPageLayout::Portrait);
    printer_.setDocName(qs(judulPratinjau()));
}

int HalamanPrinterPort::resolusiX() {
    return printer_.logicalDpiX();
}

int HalamanPrinterPort::tinggiCetak() {
    return printer_.height();
}

int HalamanPrinterPort::lebarCetak() {
    return printer_.width();
}

const std::vector<int> LembarPratinjau = {1, 2, 3, 4, 5};

std::string judulPratinjau() {
    return std::string(JudulAplikasi) + " Hal 1 s/d 5";
}

bool cetakPratinjau(QPrinter& printer, const PageInputs& isi, const CetakHooks& hooks) {
    HalamanPrinterPort port(printer);
    return cetakLembar(LembarPratinjau, port, isi, hooks);
}

bool cetakPdf(const QString& fileName, const std::vector<int>& lembar, int dpi,
              const PageInputs& isi, const CetakHooks& hooks) {
    // The PDF is written beside its target and takes the target's name only when complete and
    // on the disk: a full disk or a failed write never leaves a truncated PDF behind.
    QSaveFile keluaran(fileName);
    if (!keluaran.open(QIODevice::WriteOnly))
        throw std::runtime_error("File PDF \"" + fileName.toStdString() +
                                 "\" tidak dapat dibuat: " + keluaran.errorString().toStdString());
    {
        PdfPrinterPort port(&keluaran, dpi);
        if (!cetakLembar(lembar, port, isi, hooks)) {
            keluaran.cancelWriting();
            return false;
        }
        port.selesai();
    }
    if (!keluaran.commit())
        throw std::runtime_error("File PDF \"" + fileName.toStdString() +
                                 "\" tidak dapat ditulis: " + keluaran.errorString().toStdString());
    return true;
}
