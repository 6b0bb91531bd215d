#pragma once
// A failed file operation: which file, and the system's reason.
#include <stdexcept>
#include <string>

class FileError : public std::runtime_error {
public:
    FileError(std::string fileName, std::string reason)
        : std::runtime_error(fileName + ": " + reason), fileName_(std::move(fileName)),
          reason_(std::move(reason)) {}
    const std::string& fileName() const { return fileName_; }
    const std::string& reason() const { return reason_; }

private:
    std::string fileName_;
    std::string reason_;
};

// The SSP numbers are used up: the next number would not fit the 16-bit field.
class NumbersExhausted : public std::runtime_error {
public:
    NumbersExhausted()
        : std::runtime_error("Nomor SSP sudah habis: nomor tertinggi 65535 sudah dipakai.") {}
};
