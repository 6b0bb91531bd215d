#pragma once
// The resolution a printer really prints at, for the scale factor and the device-pixel terms of
// the page. Qt's printer object has a resolution of its own choosing (1200 dpi in high
// resolution mode, whatever the printer); the printing system knows the printer's own.
#include <optional>
#include <string>

class QPrinter;

// Used when the printer reports no resolution, and for printing to a PDF file: the page's
// design resolution, 1/300 inch per unit, as `ssp-tool print` writes its PDF by default.
inline constexpr int FallbackResolution = 300;

// Dots per inch across from a resolution text of a PPD or a job option: "300dpi", "600x300dpi"
// (the first number is across), "118dpcm"; nothing for anything else.
std::optional<int> parseResolution(const std::string& text);

// The horizontal resolution of the CUPS queue `queue` ("name" or "name/instance"): a resolution
// saved among the queue's options ("Resolution" or "printer-resolution", lpoptions), else the
// queue's default resolution as the scheduler reports it (printer-resolution-default, which it
// takes from the queue's PPD). Nothing when the queue or its scheduler does not answer or
// reports no resolution.
std::optional<int> cupsResolution(const std::string& queue);

// The resolution to print on `printer` at: its CUPS queue's resolution for a printer,
// FallbackResolution for a PDF file or a queue that reports none.
int printerResolution(const QPrinter& printer);
