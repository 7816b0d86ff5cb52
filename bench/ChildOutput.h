#pragma once

#include <QString>

#include <cstdio>

namespace vornika {

// A benchmark child reports one "key value..." line per figure on stdout, at once, so that a
// parent that has to kill it still has what it said.
inline void report(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

} // namespace vornika
