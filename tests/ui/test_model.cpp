// The SSP table's model under Qt's own model checker while it fills, sorts and empties: every
// signal, row count, index and persistent index must stay consistent for any view.
#include "RecordBytes.h"
#include "ui/ModelTabelSSP.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QtTest>
#include <cstring>

namespace {

TSSP rekaman(const testutil::ssp::Fields& f) {
    const testutil::Bytes b = testutil::ssp::entry(f).b;
    TSSP r;
    std::memcpy(&r, b.data(), sizeof r);
    return r;
}

// Entries in file order, numbers and years mixed, two with the same number.
std::vector<TSSP> contoh() {
    return {rekaman({.no = 3, .tahun = 2013, .nilai = 5}),
            rekaman({.no = 10, .tahun = 2014, .nilai = 2500}),
            rekaman({.no = 1, .tahun = 2012, .nilai = 1000000}),
            rekaman({.no = 3, .tahun = 2011, .nilai = 7}),
            rekaman({.no = 7, .tahun = 2014, .nilai = 12.5})};
}

std::vector<int> nomor(const ModelTabelSSP& m) {
    std::vector<int> out;
    for (int r = 0; r < m.rowCount(); ++r)
        out.push_back(m.entri(r).NoSSP);
    return out;
}

} // namespace

class TestModel : public QObject {
    Q_OBJECT
private slots:
    void isiUrutKosongkan() {
        ModelTabelSSP model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.isi(contoh());
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.columnCount(), ModelTabelSSP::JumlahKolom);
        QCOMPARE(nomor(model), (std::vector<int>{10, 7, 3, 3, 1}));

        // A persistent index (a view's current cell) stays on its record through each sort.
        const QPersistentModelIndex tujuh(model.index(1, ModelTabelSSP::KTahun));
        model.sort(ModelTabelSSP::KTahun, Qt::AscendingOrder);
        QCOMPARE(nomor(model), (std::vector<int>{3, 1, 3, 10, 7}));
        QCOMPARE(model.entri(tujuh.row()).NoSSP, 7);
        model.sort(ModelTabelSSP::KNo, Qt::DescendingOrder);
        QCOMPARE(model.entri(tujuh.row()).NoSSP, 7);
        model.sort(ModelTabelSSP::KNilai, Qt::AscendingOrder);
        model.sort(-1); // no column: nothing changes
        QCOMPARE(model.entri(tujuh.row()).NoSSP, 7);

        model.isi(contoh()); // filled again over the old rows
        QCOMPARE(model.rowCount(), 5);
        model.kosongkan();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!tujuh.isValid());
        model.sort(ModelTabelSSP::KNo); // sorting an empty table is harmless
        model.isi({});
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_MAIN(TestModel)
#include "test_model.moc"
