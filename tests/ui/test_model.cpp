// The SSP table's model under Qt's own model checker while it fills, sorts and empties: every
// signal, row count, index and persistent index must stay consistent for any view.
#include "RecordBytes.h"
#include "ui/SspTableModel.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QtTest>
#include <cstring>

namespace {

TSSP recording(const testutil::ssp::Fields& f) {
    const testutil::Bytes b = testutil::ssp::entry(f).b;
    TSSP r;
    std::memcpy(&r, b.data(), sizeof r);
    return r;
}

// Entries in file order, numbers and years mixed, two with the same number.
std::vector<TSSP> sampleEntries() {
    return {recording({.no = 3, .year = 2013, .amount = 5}),
            recording({.no = 10, .year = 2014, .amount = 2500}),
            recording({.no = 1, .year = 2012, .amount = 1000000}),
            recording({.no = 3, .year = 2011, .amount = 7}),
            recording({.no = 7, .year = 2014, .amount = 12.5})};
}

std::vector<int> number(const SspTableModel& m) {
    std::vector<int> out;
    for (int r = 0; r < m.rowCount(); ++r)
        out.push_back(m.entryAt(r).NoSSP);
    return out;
}

} // namespace

class TestModel : public QObject {
    Q_OBJECT
private slots:
    void fillSortEmpty() {
        SspTableModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.contents(sampleEntries());
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.columnCount(), EntryColumnCount);
        QCOMPARE(number(model), (std::vector<int>{10, 7, 3, 3, 1}));

        // A persistent index (a view's current cell) stays on its record through each sort.
        const QPersistentModelIndex seven(model.index(1, ColYear));
        model.sort(ColYear, Qt::AscendingOrder);
        QCOMPARE(number(model), (std::vector<int>{3, 1, 3, 10, 7}));
        QCOMPARE(model.entryAt(seven.row()).NoSSP, 7);
        model.sort(ColNo, Qt::DescendingOrder);
        QCOMPARE(model.entryAt(seven.row()).NoSSP, 7);
        model.sort(ColAmount, Qt::AscendingOrder);
        model.sort(-1); // no column: nothing changes
        QCOMPARE(model.entryAt(seven.row()).NoSSP, 7);

        model.contents(sampleEntries()); // filled again over the old rows
        QCOMPARE(model.rowCount(), 5);
        model.clearAll();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!seven.isValid());
        model.sort(ColNo); // sorting an empty table is harmless
        model.contents({});
        QCOMPARE(model.rowCount(), 0);
    }

    // An entry saved into the table shows as filling it again from the file would: an
    // overwritten record in its place, a new one in file order (a free record in the middle
    // or the end), and equal numbers kept in file order.
    void aSavedEntryShowsAsARefill() {
        SspTableModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        std::vector<TSSP> file = sampleEntries();
        std::vector<std::int32_t> positions = {0, 1, 3, 4, 6}; // records 2 and 5 are free
        model.contents(file, positions);

        const TSSP edited = recording({.no = 10, .year = 2015, .amount = 1});
        const TSSP inTheGap = recording({.no = 3, .year = 2010, .amount = 2});
        const TSSP atTheEnd = recording({.no = 12, .year = 2016, .amount = 3});
        QVERIFY(model.putEntry(1, edited));
        QVERIFY(model.putEntry(2, inTheGap));
        QVERIFY(model.putEntry(7, atTheEnd));

        file[1] = edited;
        file.insert(file.begin() + 2, inTheGap);
        file.push_back(atTheEnd);
        SspTableModel refilled;
        refilled.contents(file, {0, 1, 2, 3, 4, 6, 7});
        QCOMPARE(model.rowCount(), refilled.rowCount());
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = ColNo; c < EntryColumnCount; ++c)
                QCOMPARE(model.text(r, c), refilled.text(r, c));
        QCOMPARE(number(model), (std::vector<int>{12, 10, 7, 3, 3, 3, 1}));

        // Rows filled without their record positions cannot take an entry.
        SspTableModel unplaced;
        unplaced.contents(sampleEntries());
        QVERIFY(!unplaced.putEntry(1, edited));
        QCOMPARE(unplaced.rowCount(), 5);
    }
};

QTEST_MAIN(TestModel)
#include "test_model.moc"
