#pragma once
// The drawing surface of one printed page, in plain C++ so that the page layout can be drawn
// onto a recording canvas in tests and onto a printer or PDF page by the Qt back end.
//
// Coordinates are whole device pixels with the origin at the page canvas's top-left corner.
#include <memory>
#include <string>

// A rectangle given by its edges; right and bottom lie just outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Rect&) const = default;
};

// A raster picture held by the back end (a loaded bitmap or a rendered picture holder).
class Picture {
public:
    virtual ~Picture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

// Line, text and picture operations of one page.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setFontFamily(const std::string& family) = 0;
    virtual void setFontSize(int points) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void setItalic(bool italic) = 0;
    // Pen width in device pixels; a width below 1 draws as 1.
    virtual void setPenWidth(int pixels) = 0;

    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // Draws `text` (UTF-8) with the top-left corner of its text cell at (x, y).
    virtual void text(int x, int y, const std::string& text) = 0;
    // Width of `text` in pixels in the current font.
    virtual int textWidth(const std::string& text) = 0;

    // Draws `picture` scaled to fill `dest`.
    virtual void stretchDraw(const Rect& dest, const Picture& picture) = 0;
    // Copies the `source` area of `picture` scaled into `dest`.
    virtual void copyRect(const Rect& dest, const Picture& picture, const Rect& source) = 0;
};

// A printer as the page layout sees it: picture loading, one print job per page, and the
// canvas of that page.
class PageDevice : public Canvas {
public:
    // Loads a BMP picture; throws std::runtime_error naming the file when it is missing or
    // not a readable BMP picture.
    virtual std::unique_ptr<Picture> loadBitmap(const std::string& fileName) = 0;
    // The stamp-and-signature picture holder: a white 211 x 118 raster with the PNG picture
    // `fileName` stretched over its left 193 x 118 pixels. Null when the file is missing or
    // not a readable PNG picture.
    virtual std::unique_ptr<Picture> renderStampHolder(const std::string& fileName) = 0;

    // Sets portrait orientation and begins the one-page job.
    virtual void beginJob() = 0;
    // Ends the job and hands it to the printing system.
    virtual void endJob() = 0;
};

// Size of the stamp-and-signature picture holder and of the picture inside it, in pixels.
constexpr int Panel3Width = 211;
constexpr int Panel3Height = 118;
constexpr int Image2Width = 193;
constexpr int Image2Height = 118;
