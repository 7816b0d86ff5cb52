#pragma once

#include <QString>

namespace vornika {

// The user-interface thread while the player lets go of a pipeline that makes no progress.
// "vornika-bench --let-go" runs it alone; each case plays in a child started with a mode below.
int letGoBenchmark(int argc, char **argv);

bool isLetGoChild(const QString &mode);
int letGoChild(int argc, char **argv);

} // namespace vornika
