#pragma once
// The program's fixed title texts.
#include <string_view>

// Caption prefix of the main window and prefix of the print job titles.
inline constexpr std::string_view JudulAplikasi = "Temboraya SSP v4";
// The program's web link (link labels, caption of the recent-files window).
inline constexpr std::string_view AlamatTautan = "http://temboraya-ssp.id";
// Caption of the tax-code window and of the report window.
inline constexpr std::string_view JudulJendela =
    "Temboraya SSP 4.5 - Pengelola Surat Setoran Pajak SSP";

static_assert(JudulAplikasi.size() == 16);
static_assert(AlamatTautan.size() == 23 && AlamatTautan.starts_with("http://"));
static_assert(JudulJendela.size() == 53);
