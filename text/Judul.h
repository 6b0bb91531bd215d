#pragma once
// The program's three fixed texts: the title (caption prefix of the main window and of every
// print job title), the link target, and the caption of the tax-code and report windows.
#include <string_view>

inline constexpr std::string_view JudulAplikasi = "Temboraya SSP v4";
inline constexpr std::string_view AlamatTautan = "http://temboraya.web.id";
inline constexpr std::string_view JudulJendela =
    "Temboraya SSP v4 :: Surat Setoran Pajak - F.2.0.32.01";

static_assert(JudulAplikasi.size() == 16);
static_assert(AlamatTautan.size() == 23 && AlamatTautan.starts_with("http://"));
static_assert(JudulJendela.size() == 53);
