#pragma once

// The fixtures of one test folder's Qt Quick Test runner (velmora_add_quicktest_runner()).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

class QQmlEngine;

// Once, before any engine exists: files the tests read, environment the library reads.
void velmoraSetUpFixtures();
// For every engine the runner makes: what the tests reach from QML, as context properties.
void velmoraSetUpEngine(QQmlEngine *engine);

// A folder for the fixtures that lasts as long as the runner.
inline const QTemporaryDir &velmoraFixtureFolder()
{
    static QTemporaryDir folder;
    if (!folder.isValid()) {
        qCritical("No temporary folder for the fixtures");
        std::abort();
    }
    return folder;
}

// An empty file at path, with the folders above it: a fixture that cannot be made stops the run.
inline void velmoraWriteEmptyFixture(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCritical("Cannot write the fixture %s", qPrintable(path));
        std::abort();
    }
}
