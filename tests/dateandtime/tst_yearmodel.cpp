/*
 * Each case gets a fresh YearModel from init(), watched by a QAbstractItemModelTester that reports
 * a breach of the model rules as a test failure. The cases check the year it starts on, the month
 * names, the empty answers, and which signals a change of year sends. The process-wide default
 * locale is shared state: init() sets it to en_US, and cleanup() sets the C locale even after a
 * case that chose another.
 */
#include "testsupport.h"

#include <yearmodel.h>

#include <QAbstractItemModelTester>
#include <QDate>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class YearModelTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<YearModel> m_model;
    // Declared after the model it watches, so it is also destroyed before it.
    std::unique_ptr<QAbstractItemModelTester> m_tester;

private Q_SLOTS:
    void init()
    {
        failOnUnexpectedWarnings();
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        m_model = std::make_unique<YearModel>();
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup()
    {
        m_tester.reset();
        m_model.reset();
        QLocale::setDefault(QLocale::c());
    }

    void startsOnThisYear()
    {
        QCOMPARE(m_model->year(), QDate::currentDate().year());
        QCOMPARE(m_model->rowCount(), 12);
        // The base class's names: "display" and the other standard roles.
        QCOMPARE(m_model->roleNames(), m_model->QAbstractListModel::roleNames());
        QCOMPARE(m_model->roleNames().value(Qt::DisplayRole), QByteArrayLiteral("display"));
    }

    void shortMonthNames_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << QStringLiteral("en_US");
        QTest::newRow("de_DE") << QStringLiteral("de_DE");
        QTest::newRow("ar_EG") << QStringLiteral("ar_EG");
    }

    // The names follow the default locale of the moment they are read.
    void shortMonthNames()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        // Rows count from 0 and months from 1, so row 0 is compared with month 1, January.
        for (int row = 0; row < m_model->rowCount(); ++row)
            QCOMPARE(m_model->index(row).data().toString(), QLocale(locale).monthName(row + 1, QLocale::ShortFormat));
    }

    void otherRolesAndIndexesAreEmpty()
    {
        const QModelIndex first = m_model->index(0);
        QVERIFY(!m_model->data(first, Qt::EditRole).isValid());
        QVERIFY(!m_model->data(first, Qt::UserRole).isValid());
        QVERIFY(!m_model->data(QModelIndex()).isValid());
        QCOMPARE(m_model->rowCount(first), 0);
    }

    void yearWithSameMonthCountKeepsRows()
    {
        // A known start, set before the spies: if the current year were 2024, the first call below
        // would change nothing.
        m_model->setYear(2023);
        QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(m_model.get(), &YearModel::yearChanged);
        m_model->setYear(2024);
        // Setting the same year again must stay silent, which keeps the yearChanged count at one.
        m_model->setYear(2024);
        QCOMPARE(m_model->year(), 2024);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(m_model->rowCount(), 12);
    }

    // The calendar has no year zero: no months, and the rows go and come back by resets.
    void yearZeroHasNoMonths()
    {
        m_model->setYear(2026);
        QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(m_model.get(), &YearModel::yearChanged);
        m_model->setYear(0);
        QCOMPARE(m_model->rowCount(), 0);
        QCOMPARE(reset.size(), 1);
        // The rows go from 12 to 0 and back to 12, so the second change brings the second reset.
        m_model->setYear(-1);
        QCOMPARE(m_model->rowCount(), 12);
        QCOMPARE(reset.size(), 2);
        QCOMPARE(changed.size(), 2);
    }
};

QTEST_GUILESS_MAIN(YearModelTest)
#include "tst_yearmodel.moc"
