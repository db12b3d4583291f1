// A configuration file of 50 MB: reading it, a sync that changed one entry (the file is as
// this object left it, so nothing needs reading again), and a sync after someone else changed
// the file (which reads it again). The sync of one change should cost no more than the read.

#include <yconfig.h>
#include <yconfiggroup.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class ConfigBenchmark : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_directory;
    QString m_path;
    int m_counter = 0;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_directory.isValid());
        m_path = m_directory.filePath(QStringLiteral("bigrc"));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const qint64 target = 50 * 1024 * 1024;
        QByteArray block;
        for (int group = 0; file.size() + block.size() < target; ++group) {
            block += "[Group " + QByteArray::number(group) + "]\n";
            for (int key = 0; key < 1000; ++key) {
                block += "key-" + QByteArray::number(key) + '='
                    + QByteArray("a value of some forty bytes, number ") + QByteArray::number(group * 1000 + key) + '\n';
            }
            block += '\n';
            if (block.size() > 1024 * 1024) {
                QVERIFY(file.write(block) == block.size());
                block.clear();
            }
        }
        QVERIFY(file.write(block) == block.size());
        file.close();
        qInfo("%s: %lld bytes", qPrintable(m_path), QFile(m_path).size());
    }

    void read()
    {
        QBENCHMARK {
            YConfig config(m_path, YConfig::SimpleConfig);
            QCOMPARE(YConfigGroup(&config, QStringLiteral("Group 7")).readEntry("key-7", QString()).size(), 40);
        }
    }

    void syncOneChange()
    {
        YConfig config(m_path, YConfig::SimpleConfig);
        YConfigGroup group(&config, QStringLiteral("Group 7"));
        QBENCHMARK {
            group.writeEntry("key-7", ++m_counter);
            QVERIFY(config.sync());
        }
    }

    void syncAfterAnotherWriter()
    {
        YConfig config(m_path, YConfig::SimpleConfig);
        YConfigGroup group(&config, QStringLiteral("Group 7"));
        QFile file(m_path);
        QBENCHMARK {
            // A later modification time is all another writer needs to leave behind.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(++m_counter), QFileDevice::FileModificationTime));
            file.close();
            group.writeEntry("key-7", m_counter);
            QVERIFY(config.sync());
        }
    }
};

QTEST_GUILESS_MAIN(ConfigBenchmark)
#include "bench_config.moc"
