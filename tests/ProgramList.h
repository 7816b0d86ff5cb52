#pragma once

// The built programs, one QTest row each, from the list the build writes for the tests.

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

inline void addProgramRows(const char *column)
{
    QTest::addColumn<QString>(column);
    const QString listPath = QStringLiteral(VORNIKA_PROGRAM_LIST);
    QFile list(listPath);
    QVERIFY2(list.open(QIODevice::ReadOnly), qPrintable(listPath));
    const QStringList paths = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!paths.isEmpty());
    for (const QString &path : paths)
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}
