#pragma once
// The Qt back end of the page canvas: a QPainter on a printer, a PDF writer or an image.
#include "print/PrintCommands.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>

class QPaintDevice;
class QPdfWriter;
class QPrinter;

// Loads the BMP picture `fileName`; throws std::runtime_error naming the file when it is missing
// or not a readable BMP picture (the message of a copy whose logo cannot be loaded).
QImage loadBmp(const std::string& fileName);

// A picture held as a QImage.
class QtPicture : public Picture {
public:
    explicit QtPicture(QImage image) : image(std::move(image)) {}
    int width() const override { return image.width(); }
    int height() const override { return image.height(); }
    QImage image;
};

// Canvas operations on a QPainter: "Times New Roman" and sizes in points, the pen in device
// pixels, text placed by the top-left corner of its cell (baseline at y + ascent).
class QtCanvas : public PageDevice {
public:
    ~QtCanvas() override;

    std::unique_ptr<Picture> loadBitmap(const std::string& fileName) override;
    std::unique_ptr<Picture> renderStampHolder(const std::string& fileName) override;

    void setFontFamily(const std::string& family) override;
    void setFontSize(int points) override;
    void setBold(bool bold) override;
    void setItalic(bool italic) override;
    void setPenWidth(int pixels) override;
    void line(int x1, int y1, int x2, int y2) override;
    void text(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    void stretchDraw(const Rect& dest, const Picture& picture) override;
    void copyRect(const Rect& dest, const Picture& picture, const Rect& source) override;

protected:
    // Begins painting on `device`; throws when the device cannot be painted on.
    void begin(QPaintDevice* device);
    // Fresh pen and font at the start of every page.
    void newPage();

    QPainter painter_;
    QFont font_;
};

// Every job is one print job on the printer: begin and end of the painter. When the dialog's
// "print to file" was chosen, the copies of one run become the pages of that one file (one job
// per copy would write each copy over the one before).
class QtPrinterDevice : public QtCanvas {
public:
    explicit QtPrinterDevice(QPrinter& printer) : printer_(printer) {}
    void beginJob() override;
    void endJob() override;
    // Ends the file of a run printed to a file.
    void finish();

private:
    QPrinter& printer_;
};

// Every job is one page of one document (a PDF writer, or an image that each page repaints).
class QtDocumentDevice : public QtCanvas {
public:
    explicit QtDocumentDevice(QPaintDevice* device) : device_(device) {}
    void beginJob() override;
    void endJob() override {}
    // Ends the document; called by the destructor at the latest.
    void finish();
    // Pages begun so far.
    int pageCount() const { return page_; }

private:
    QPaintDevice* device_;
    int page_ = 0;
};

// Puts the page origin of `printer` at the paper's top-left corner when it prints to a PDF file
// (no margins), as `ssp-tool print` and the printers have it.
void usePaperOrigin(QPrinter& printer);

// What every port on a QPrinter shares: the resolution and the page size come from the
// printer as it is set up.
class QPrinterPortBase : public PrinterPort {
public:
    explicit QPrinterPortBase(QPrinter& printer) : printer_(printer) {}
    int resolutionX() override;
    int printableHeight() override;
    int printableWidth() override;

protected:
    QPrinter& printer_;
};

// A QPrinter chosen through a print dialog; once chosen, it prints at its own resolution
// (printerResolution).
class QtPrinterPort : public QPrinterPortBase {
public:
    // `dialog` shows the printer-selection dialog for the printer; false on cancel.
    QtPrinterPort(QPrinter& printer, std::function<bool(QPrinter*)> dialog);
    bool choosePrinter() override;
    void setTitle(const std::string& title) override;
    PageDevice& page() override { return device_; }
    void finishPrint() override { device_.finish(); }

private:
    std::function<bool(QPrinter*)> dialog_;
    QtPrinterDevice device_;
};

// A PDF document of A4 pages at a given resolution, without margins: the canvas origin is the
// paper's top-left corner. Each copy is one page.
class PdfPrinterPort : public PrinterPort {
public:
    PdfPrinterPort(const QString& fileName, int dpi);
    // Writes the PDF into `out`, which is open for writing.
    PdfPrinterPort(QIODevice* out, int dpi);
    ~PdfPrinterPort() override;
    bool choosePrinter() override { return true; }
    int resolutionX() override { return dpi_; }
    int printableHeight() override;
    int printableWidth() override;
    void setTitle(const std::string& title) override;
    PageDevice& page() override { return *device_; }
    // Ends the document; returns the number of pages written.
    int finish();

private:
    void setUpWriter();
    int dpi_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QtDocumentDevice> device_;
};

// A printer that is already chosen and whose copies become the pages of one document: the
// printer of a print preview, or the printer the preview prints to. The page is drawn exactly as
// the print commands draw it, at this printer's own resolution (printerResolution); portrait, as
// every copy is.
class PagePrinterPort : public QPrinterPortBase {
public:
    explicit PagePrinterPort(QPrinter& printer);
    bool choosePrinter() override { return true; }
    // The document keeps the title given at construction (all copies are one job).
    void setTitle(const std::string&) override {}
    PageDevice& page() override { return device_; }
    void finishPrint() override { device_.finish(); }
    // Pages begun so far.
    int pageCount() const { return device_.pageCount(); }

private:
    QtDocumentDevice device_;
};

// The copies of the print preview, in the order shown.
extern const std::vector<int> PreviewSheets;
// The job title of the preview's document: JudulAplikasi + " Hal 1 s/d 5".
std::string previewTitle();

// Draws the preview's copies "Hal 1" to "Hal 5" as the pages of one document on `printer`, with
// the checks of the print commands (data, then the paper of this printer). Returns false when a
// check stopped it (message given to hooks.message); throws when "logopajak.bmp" cannot be loaded.
bool printPreview(QPrinter& printer, const PageInputs& contents, const PrintHooks& hooks);

// Prints the copies `sheet` in order into the PDF file `fileName` (A4, `dpi`), with the
// checks of the print commands. Returns false when a check stopped it (message given to
// hooks.message; nothing is written); throws when "logopajak.bmp" cannot be loaded, and
// FileError when the PDF cannot be written (an older file of that name then stays whole).
bool printPdf(const QString& fileName, const std::vector<int>& sheet, int dpi,
              const PageInputs& contents, const PrintHooks& hooks);
// The same for several entries: the copies `lembar` of each entry in turn, all pages of one
// PDF file. A check that stops one entry writes nothing at all.
bool printPdf(const QString& fileName, const std::vector<int>& sheet, int dpi,
              const std::vector<PageInputs>& entries, const PrintHooks& hooks);
