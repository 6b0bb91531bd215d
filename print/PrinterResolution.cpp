#include "print/PrinterResolution.h"

#include <QPrinter>
#include <cmath>
#include <cups/cups.h>
#include <memory>

namespace {

// Whole number at the start of `text` from `pos`; moves `pos` past it.
std::optional<int> leadingNumber(const std::string& text, std::size_t& pos) {
    long long n = 0;
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && n < 1000000)
        n = n * 10 + (text[pos++] - '0');
    if (pos == start || n <= 0 || n >= 1000000)
        return std::nullopt;
    return static_cast<int>(n);
}

int dotsPerCmToInch(int perCm) {
    return static_cast<int>(std::lround(perCm * 2.54));
}

struct DestFree {
    void operator()(cups_dest_t* d) const { cupsFreeDests(1, d); }
};
struct DinfoFree {
    void operator()(cups_dinfo_t* d) const { cupsFreeDestInfo(d); }
};

} // namespace

std::optional<int> parseResolution(const std::string& text) {
    std::size_t pos = 0;
    const std::optional<int> across = leadingNumber(text, pos);
    if (!across)
        return std::nullopt;
    if (pos < text.size() && text[pos] == 'x') {
        ++pos;
        if (!leadingNumber(text, pos))
            return std::nullopt;
    }
    const std::string unit = text.substr(pos);
    if (unit == "dpi")
        return across;
    if (unit == "dpcm" || unit == "dpc")
        return dotsPerCmToInch(*across);
    return std::nullopt;
}

std::optional<int> cupsResolution(const std::string& queue) {
    const std::size_t slash = queue.find('/');
    const std::string name = queue.substr(0, slash);
    const std::string instance = slash == std::string::npos ? "" : queue.substr(slash + 1);
    std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(
        CUPS_HTTP_DEFAULT, name.c_str(), instance.empty() ? nullptr : instance.c_str()));
    if (!dest)
        return std::nullopt;
    // A resolution saved with the queue's options (lpoptions) is the one its jobs get.
    for (const char* option : {"Resolution", "printer-resolution"})
        if (const char* v = cupsGetOption(option, dest->num_options, dest->options))
            if (std::optional<int> dpi = parseResolution(v))
                return dpi;
    std::unique_ptr<cups_dinfo_t, DinfoFree> info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
    if (!info)
        return std::nullopt;
    ipp_attribute_t* attr =
        cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest.get(), info.get(), "printer-resolution");
    if (!attr || ippGetValueTag(attr) != IPP_TAG_RESOLUTION)
        return std::nullopt;
    int down = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int across = ippGetResolution(attr, 0, &down, &units);
    if (across <= 0)
        return std::nullopt;
    return units == IPP_RES_PER_CM ? dotsPerCmToInch(across) : across;
}

int printerResolution(const QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
        return FallbackResolution;
    return cupsResolution(printer.printerName().toStdString()).value_or(FallbackResolution);
}
