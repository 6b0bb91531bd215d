#pragma once
// A page device that records every operation, with a text width of a fixed number of pixels
// per byte (or a given width for chosen texts), and pictures that exist or not as told.
#include "print/PrintCommands.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

struct Op {
    enum Kind { LoadBitmap, LoadStamp, Begin, End, Family, Pen, Line, Text, Stretch, Copy };
    Op(Kind kind, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0, std::string text = {},
       int size = 0, bool bold = false, bool italic = false)
        : kind(kind), x1(x1), y1(y1), x2(x2), y2(y2), text(std::move(text)), size(size), bold(bold),
          italic(italic) {}
    Kind kind;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text; // text, family or file name
    int size = 0;
    bool bold = false, italic = false;
    Rect dest{}, src{};
};

struct FakePicture : Picture {
    FakePicture(int w, int h) : w(w), h(h) {}
    int width() const override { return w; }
    int height() const override { return h; }
    int w, h;
};

class RecordingCanvas : public PageDevice {
public:
    std::vector<Op> ops;
    int charWidthOf = 20;                    // pixels per byte of text
    std::map<std::string, int> specialWidth; // widths of chosen texts
    int logoLeft = 1000;                     // loads of the logo that still succeed
    bool stampReadable = true;               // the stamp picture can be read

    std::unique_ptr<Picture> loadBitmap(const std::string& fileName) override {
        ops.push_back(Op{Op::LoadBitmap, 0, 0, 0, 0, fileName});
        if (logoLeft <= 0)
            throw std::runtime_error("Gambar \"" + fileName + "\" tidak ada");
        --logoLeft;
        return std::make_unique<FakePicture>(120, 120);
    }
    std::unique_ptr<Picture> renderStampHolder(const std::string& fileName) override {
        ops.push_back(Op{Op::LoadStamp, 0, 0, 0, 0, fileName});
        if (!stampReadable)
            return nullptr;
        return std::make_unique<FakePicture>(211, 118);
    }
    void beginJob() override { ops.push_back(Op{Op::Begin}); }
    void endJob() override { ops.push_back(Op{Op::End}); }
    void setFontFamily(const std::string& family) override {
        ops.push_back(Op{Op::Family, 0, 0, 0, 0, family});
    }
    void setFontSize(int points) override { size_ = points; }
    void setBold(bool bold) override { bold_ = bold; }
    void setItalic(bool italic) override { italic_ = italic; }
    void setPenWidth(int pixels) override { ops.push_back(Op{Op::Pen, pixels}); }
    void line(int x1, int y1, int x2, int y2) override {
        ops.push_back(Op{Op::Line, x1, y1, x2, y2});
    }
    void text(int x, int y, const std::string& t) override {
        ops.push_back(Op{Op::Text, x, y, 0, 0, t, size_, bold_, italic_});
    }
    int textWidth(const std::string& t) override {
        auto it = specialWidth.find(t);
        return it != specialWidth.end() ? it->second : static_cast<int>(t.size()) * charWidthOf;
    }
    void stretchDraw(const Rect& dest, const Picture&) override {
        Op op{Op::Stretch};
        op.dest = dest;
        ops.push_back(op);
    }
    void copyRect(const Rect& dest, const Picture&, const Rect& source) override {
        Op op{Op::Copy};
        op.dest = dest;
        op.src = source;
        ops.push_back(op);
    }

    // The recorded texts equal to `t`.
    std::vector<Op> texts(const std::string& t) const {
        std::vector<Op> out;
        for (const Op& op : ops)
            if (op.kind == Op::Text && op.text == t)
                out.push_back(op);
        return out;
    }
    // The one text equal to `t` (fails the test through an exception otherwise).
    Op text1(const std::string& t) const {
        auto v = texts(t);
        if (v.size() != 1)
            throw std::logic_error("text \"" + t + "\" found " + std::to_string(v.size()) +
                                   " times");
        return v[0];
    }
    // Index of the first operation of this kind (and text, when given); -1 when none.
    int indexOf(Op::Kind kind, const std::string& t = {}) const {
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == kind && (t.empty() || ops[i].text == t))
                return static_cast<int>(i);
        return -1;
    }
    bool hasLine(int x1, int y1, int x2, int y2) const {
        for (const Op& op : ops)
            if (op.kind == Op::Line && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2)
                return true;
        return false;
    }
    // Texts drawn at row y, in drawing order.
    std::vector<Op> textsAtRow(int y) const {
        std::vector<Op> out;
        for (const Op& op : ops)
            if (op.kind == Op::Text && op.y1 == y)
                out.push_back(op);
        return out;
    }

private:
    int size_ = 0;
    bool bold_ = false, italic_ = false;
};

// A printer for the print commands: records job titles and draws onto a RecordingCanvas.
class FakePrinter : public PrinterPort {
public:
    RecordingCanvas canvas;
    bool confirmation = true;
    int dialogShown = 0;
    int dpi = 300, height = 3508, width = 2480;
    std::vector<std::string> title; // the job titles set, in order

    bool choosePrinter() override {
        ++dialogShown;
        return confirmation;
    }
    int resolutionX() override { return dpi; }
    int printableHeight() override { return height; }
    int printableWidth() override { return width; }
    void setTitle(const std::string& j) override { title.push_back(j); }
    PageDevice& page() override { return canvas; }
};
