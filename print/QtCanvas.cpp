#include "print/QtCanvas.h"

#include "print/PrinterResolution.h"
#include "text/Titles.h"

#include "data/FileIO.h"
#include <QBuffer>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {
QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
QRectF rectangle(const Rect& r) {
    return QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top);
}
} // namespace

namespace {
// The bytes of a picture file, read only from a regular file: a FIFO or a device of that name
// would make loading wait for ever. Nothing when it cannot be read.
std::optional<QByteArray> readPicture(const std::string& fileName) {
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

QImage loadBmp(const std::string& fileName) {
    QImage image;
    const std::optional<QByteArray> bytes = readPicture(fileName);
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
    return std::make_unique<QtPicture>(loadBmp(fileName));
}

std::unique_ptr<Picture> QtCanvas::renderStampHolder(const std::string& fileName) {
    QImage image;
    const std::optional<QByteArray> bytes = readPicture(fileName);
    if (!bytes || !image.loadFromData(*bytes, "PNG"))
        return nullptr;
    QImage panel(Panel3Width, Panel3Height, QImage::Format_RGB32);
    panel.fill(Qt::white);
    QPainter p(&panel);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, Image2Width, Image2Height), image);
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
    painter_.drawImage(rectangle(dest), pic.image);
}

void QtCanvas::copyRect(const Rect& dest, const Picture& picture, const Rect& source) {
    const auto& pic = dynamic_cast<const QtPicture&>(picture);
    painter_.drawImage(rectangle(dest), pic.image, rectangle(source));
}

void QtCanvas::begin(QPaintDevice* device) {
    if (!painter_.begin(device))
        throw std::runtime_error("Printer tidak dapat memulai pencetakan");
    newPage();
}

void QtCanvas::newPage() {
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
        newPage();
        return;
    }
    printer_.setPageOrientation(QPageLayout::Portrait);
    begin(&printer_);
}

void QtPrinterDevice::endJob() {
    if (painter_.isActive() && printer_.outputFormat() != QPrinter::PdfFormat)
        painter_.end();
}

void QtPrinterDevice::finish() {
    if (painter_.isActive())
        painter_.end();
}

void QtDocumentDevice::beginJob() {
    if (!painter_.isActive()) {
        begin(device_);
    } else {
        if (auto* paged = dynamic_cast<QPagedPaintDevice*>(device_))
            paged->newPage();
        newPage();
    }
    if (auto* image = dynamic_cast<QImage*>(device_))
        image->fill(Qt::white);
    ++page_;
}

void QtDocumentDevice::finish() {
    if (painter_.isActive())
        painter_.end();
}

int QPrinterPortBase::resolutionX() {
    return printer_.logicalDpiX();
}

int QPrinterPortBase::printableHeight() {
    return printer_.height();
}

int QPrinterPortBase::printableWidth() {
    return printer_.width();
}

QtPrinterPort::QtPrinterPort(QPrinter& printer, std::function<bool(QPrinter*)> dialog)
    : QPrinterPortBase(printer), dialog_(std::move(dialog)), device_(printer) {}

void usePaperOrigin(QPrinter& printer) {
    // A PDF file has no unprintable edge; without this the toolkit's default margins of a PDF
    // would move the whole form right and down of where a printer and `ssp-tool print` put it.
    // Full page for a PDF file only: a printer keeps its own origin, also after a PDF print.
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    printer.setFullPage(pdf);
    if (pdf)
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

bool QtPrinterPort::choosePrinter() {
    if (!dialog_ || !dialog_(&printer_))
        return false;
    printer_.setResolution(printerResolution(printer_));
    usePaperOrigin(printer_);
    return true;
}

void QtPrinterPort::setTitle(const std::string& title) {
    // Printing to a file, the later copies are pages of the document begun with the first.
    if (printer_.printerState() != QPrinter::Active)
        printer_.setDocName(qs(title));
}

PdfPrinterPort::PdfPrinterPort(const QString& fileName, int dpi)
    : dpi_(dpi), writer_(std::make_unique<QPdfWriter>(fileName)) {
    setUpWriter();
}

PdfPrinterPort::PdfPrinterPort(QIODevice* out, int dpi)
    : dpi_(dpi), writer_(std::make_unique<QPdfWriter>(out)) {
    setUpWriter();
}

void PdfPrinterPort::setUpWriter() {
    writer_->setResolution(dpi_);
    writer_->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer_->setCreator(qs(std::string(JudulAplikasi)));
    device_ = std::make_unique<QtDocumentDevice>(writer_.get());
}

PdfPrinterPort::~PdfPrinterPort() {
    finish();
}

int PdfPrinterPort::printableHeight() {
    return writer_->height();
}

int PdfPrinterPort::printableWidth() {
    return writer_->width();
}

void PdfPrinterPort::setTitle(const std::string& title) {
    if (device_->pageCount() == 0)
        writer_->setTitle(qs(title));
}

int PdfPrinterPort::finish() {
    device_->finish();
    return device_->pageCount();
}

PagePrinterPort::PagePrinterPort(QPrinter& printer) : QPrinterPortBase(printer), device_(&printer) {
    printer_.setResolution(printerResolution(printer_));
    usePaperOrigin(printer_);
    printer_.setPageOrientation(QPageLayout::Portrait);
    printer_.setDocName(qs(previewTitle()));
}

const std::vector<int> PreviewSheets = {1, 2, 3, 4, 5};

std::string previewTitle() {
    return std::string(JudulAplikasi) + " Hal 1 s/d 5";
}

bool printPreview(QPrinter& printer, const PageInputs& contents, const PrintHooks& hooks) {
    PagePrinterPort port(printer);
    return printSheets(PreviewSheets, port, contents, hooks);
}

bool printPdf(const QString& fileName, const std::vector<int>& sheet, int dpi,
              const PageInputs& contents, const PrintHooks& hooks) {
    return printPdf(fileName, sheet, dpi, std::vector<PageInputs>{contents}, hooks);
}

bool printPdf(const QString& fileName, const std::vector<int>& sheet, int dpi,
              const std::vector<PageInputs>& entries, const PrintHooks& hooks) {
    // The PDF is made in memory and then replaces the target as the report exports do: only
    // when the whole PDF is on the disk (a full disk or a failed write never leaves a truncated
    // PDF behind), and a device or a pipe of that name is refused, never replaced by a file.
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    {
        PdfPrinterPort port(&output, dpi);
        // Every entry's copies are pages of the one document, in order.
        for (const PageInputs& contents : entries)
            if (!printSheets(sheet, port, contents, hooks))
                return false;
        port.finish();
    }
    const QByteArray& pdf = output.data();
    fileio::replaceContents(fileName.toStdString(),
                            std::vector<unsigned char>(pdf.begin(), pdf.end()));
    return true;
}
