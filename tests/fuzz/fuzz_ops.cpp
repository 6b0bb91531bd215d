// A sequence of record operations (save an entry, delete an entry, add and delete a signer,
// save the taxpayer, store and delete a tax code) on a fuzzed starting file, checked after
// every step against a plain in-memory model of what the file must hold.
#include "FuzzFiles.h"

#include "data/SSPFile.h"
#include "data/TaxCodeFile.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Input {
    const std::uint8_t* p;
    std::size_t n;
    bool empty() const { return n == 0; }
    std::uint8_t byte() {
        if (!n)
            return 0;
        --n;
        return *p++;
    }
    std::uint16_t word() { return static_cast<std::uint16_t>(byte() | (byte() << 8)); }
    std::string text(std::size_t maxLen) {
        std::size_t len = byte() % (maxLen + 1);
        std::string s;
        for (std::size_t i = 0; i < len && n; ++i)
            s.push_back(static_cast<char>(byte()));
        return s;
    }
};

// What the model keeps of a data-file record.
struct ModelRecord {
    std::uint8_t kind = 0;
    std::uint16_t no = 0;
    std::string text; // Uraian1 of an entry, NamaTTD of a signer, NamaWP of the taxpayer
};

struct ModelCode {
    std::uint8_t kind = 0;
    std::string account, deposit, description;
};

void check(bool ok) {
    if (!ok)
        __builtin_trap();
}

std::string stored(const std::string& s, std::size_t cap) {
    return std::string(cutUtf8(s, cap));
}

void compareData(const std::string& path, const std::vector<ModelRecord>& model) {
    std::string bytes = readWhole(path);
    std::size_t count = bytes.size() / sizeof(TSSP);
    check(count == model.size());
    for (std::size_t i = 0; i < count; ++i) {
        TSSP r;
        std::memcpy(&r, bytes.data() + i * sizeof(TSSP), sizeof r);
        const ModelRecord& m = model[i];
        check(r.Jenis == m.kind);
        if (m.kind == kind::Entry)
            check(r.NoSSP == m.no && r.Uraian1.str() == m.text);
        if (m.kind == kind::Signer)
            check(r.NamaTTD.str() == m.text);
        if (m.kind == kind::Taxpayer)
            check(r.NamaWP.str() == m.text);
    }
}

void compareCodes(const std::string& path, const std::vector<ModelCode>& model) {
    std::string bytes = readWhole(path);
    std::size_t count = bytes.size() / sizeof(TMAP);
    check(count == model.size());
    for (std::size_t i = 0; i < count; ++i) {
        TMAP r;
        std::memcpy(&r, bytes.data() + i * sizeof(TMAP), sizeof r);
        check(r.Jenis == model[i].kind);
        if (r.Jenis == kind::CodeEntry)
            check(r.KodeAkun.str() == model[i].account && r.KodeSetor.str() == model[i].deposit &&
                  r.Uraian1.str() == model[i].description);
    }
}

std::size_t firstOf(const std::vector<ModelRecord>& model, std::uint8_t kind) {
    for (std::size_t i = 0; i < model.size(); ++i)
        if (model[i].kind == kind)
            return i;
    return model.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};

    // Starting data file: up to 8 records described by kind, number and text.
    std::vector<std::uint8_t> start;
    std::vector<ModelRecord> model;
    int records = in.byte() % 9;
    for (int i = 0; i < records; ++i) {
        TSSP r{};
        r.Jenis = in.byte() % 8; // includes kinds the program never writes
        r.NoSSP = in.word();
        std::string t = in.text(40);
        r.Uraian1.assign(t);
        r.NamaTTD.assign(t);
        r.NamaWP.assign(t);
        auto* b = reinterpret_cast<const std::uint8_t*>(&r);
        start.insert(start.end(), b, b + sizeof r);
        model.push_back({r.Jenis, r.NoSSP, r.Jenis == kind::Signer ? r.NamaTTD.str() : t});
    }
    // A broken tail is ignored and covered by the next append.
    int tail = in.byte() % 4 == 0 ? in.byte() % 100 : 0;
    start.insert(start.end(), static_cast<std::size_t>(tail), std::uint8_t{0xAB});
    std::string path = writeScratch("ops.dssp", start.data(), start.size());
    std::string kset = writeScratch("ops.kset", nullptr, 0);
    std::vector<ModelCode> codes;

    SSPFile file;
    file.open(path);
    for (int step = 0; step < 32 && !in.empty(); ++step) {
        switch (in.byte() % 7) {
        case 0: { // save an entry under a number: replace it when it exists, else new
            std::uint16_t no = static_cast<std::uint16_t>(in.byte() % 12);
            std::string t = in.text(60);
            std::size_t at = model.size();
            for (std::size_t i = 0; i < model.size(); ++i)
                if (model[i].kind == kind::Entry && model[i].no == no) {
                    at = i;
                    break;
                }
            if (at == model.size())
                at = firstOf(model, kind::Free);
            if (file.findEntry(no))
                check(static_cast<std::size_t>(file.PosRec) == at);
            else
                file.positionForNewEntry();
            check(static_cast<std::size_t>(file.PosRec) == at);
            file.RecSSP.Jenis = kind::Entry;
            file.RecSSP.NoSSP = no;
            file.RecSSP.Uraian1.assign(t);
            file.write();
            if (at == model.size())
                model.push_back({});
            model[at] = {kind::Entry, no, stored(t, 50)};
            break;
        }
        case 1: { // delete an entry
            std::uint16_t no = static_cast<std::uint16_t>(in.byte() % 12);
            bool expect = false;
            for (auto& m : model)
                if (m.kind == kind::Entry && m.no == no) {
                    m.kind = kind::Free;
                    expect = true;
                    break;
                }
            check(file.deleteEntry(no) == expect);
            break;
        }
        case 2: { // add a signer, once per stored name
            std::string name = in.text(40);
            bool exists = false;
            for (const auto& m : model)
                exists = exists || (m.kind == kind::Signer && m.text == stored(name, 30));
            check(file.addSigner(name) == !exists);
            if (!exists)
                model.push_back({kind::Signer, 0, stored(name, 30)});
            break;
        }
        case 3: {                                       // delete a signer
            std::string name = stored(in.text(40), 30); // as the signer list shows it
            bool expect = false;
            for (auto& m : model)
                if (m.kind == kind::Signer && m.text == name) {
                    m.kind = kind::Free;
                    expect = true;
                    break;
                }
            check(file.deleteSigner(name) == expect);
            break;
        }
        case 4: { // save the taxpayer: first kind-1 record, else append
            std::string name = in.text(80);
            std::size_t at = firstOf(model, kind::Taxpayer);
            file.positionForTaxpayer();
            check(static_cast<std::size_t>(file.PosRec) == at);
            file.RecSSP.Jenis = kind::Taxpayer;
            file.RecSSP.NamaWP.assign(name);
            file.write();
            if (at == model.size())
                model.push_back({});
            model[at] = {kind::Taxpayer, model[at].no, stored(name, 75)};
            break;
        }
        case 5: { // store a tax code: same pair, else first free slot, else append
            std::string account = in.text(8), deposit = in.text(4), description = in.text(55);
            std::string a = stored(account, 6), s = stored(deposit, 3);
            std::size_t at = codes.size();
            for (std::size_t i = 0; i < codes.size(); ++i)
                if (codes[i].kind == kind::CodeEntry && codes[i].account == a &&
                    codes[i].deposit == s) {
                    at = i;
                    break;
                }
            if (at == codes.size())
                for (std::size_t i = 0; i < codes.size(); ++i)
                    if (codes[i].kind == kind::Free) {
                        at = i;
                        break;
                    }
            storeCode(account, deposit, description, "", "", kset);
            if (at == codes.size())
                codes.push_back({});
            codes[at] = {kind::CodeEntry, a, s, stored(description, 50)};
            break;
        }
        case 6: { // delete a tax code
            if (codes.empty())
                break;
            const ModelCode c = codes[in.byte() % codes.size()];
            bool expect = false;
            for (auto& m : codes)
                if (m.kind == kind::CodeEntry && m.account == c.account && m.deposit == c.deposit) {
                    m.kind = kind::Free;
                    expect = true;
                    break;
                }
            check(deleteCode(c.account, c.deposit, kset) == expect);
            break;
        }
        }
        compareData(path, model);
        compareCodes(kset, codes);
    }
    return 0;
}
