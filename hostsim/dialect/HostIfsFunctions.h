#pragma once
// The host's integrated file system as its SQL sees it: QSYS2.IFS_OBJECT_STATISTICS and
// QSYS2.IFS_READ_BINARY, filled into the temporary table that a statement reads in the
// function's place, over an IFS folder. Host paths are taken below that folder; a path
// that would leave it ("..", a symbolic link out of it) is refused.
#include <QtCore/QString>

#include <string>

struct sqlite3;
struct HostTableFunctionCall;

// The local path of a host path ("/QKVD/x.txt") that exists below the IFS root; false for
// a path that is not absolute, does not exist or resolves outside the root.
bool IfsLocalPath(const QString& ifsRoot, const QString& hostPath, QString& local);

// IFS_OBJECT_STATISTICS(START_PATH_NAME [, SUBTREE_DIRECTORIES]): a row for the start
// object, then one for each object below it ('NO': only a directory's own entries). A
// start path that does not exist gives no rows. The simulated host keeps no owners:
// QSYS owns every object.
bool FillIfsObjectStatistics(sqlite3* db, const HostTableFunctionCall& call, const std::string& tempTable,
                             const QString& ifsRoot, std::string& failure);
// IFS_READ_BINARY(PATH_NAME): one row (LINE_NUMBER 1, LINE) with the whole stream file;
// no rows for a file that does not exist or is empty.
bool FillIfsReadBinary(sqlite3* db, const HostTableFunctionCall& call, const std::string& tempTable,
                       const QString& ifsRoot, std::string& failure);
