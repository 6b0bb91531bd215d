#pragma once
// Scratch files for fuzz targets: one folder per process, on tmpfs where there is one, so the
// flushes of the record writes stay cheap.
#include <cstddef>
#include <cstdint>
#include <string>

// Path of a scratch file named `name` in this process's scratch folder.
std::string scratchPath(const std::string& name);
// Replaces the scratch file `name` with exactly these bytes and returns its path.
std::string writeScratch(const std::string& name, const std::uint8_t* data, std::size_t size);
// The file's bytes.
std::string readWhole(const std::string& path);
