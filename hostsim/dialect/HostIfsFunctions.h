#pragma once
// The host's integrated file system as its SQL sees it: QSYS2.IFS_OBJECT_STATISTICS and
// QSYS2.IFS_READ_BINARY, filled into the temporary table that a statement reads in the
// function's place, over an IFS folder. Host paths are taken below that folder; a path
// that would leave it ("..", a symbolic link out of it) is refused.
#include <QtCore/QString>

#include <map>
#include <string>
#include <tuple>

struct sqlite3;
struct HostTableFunctionCall;

// The local path of a host path ("/QKVD/x.txt") that exists below the IFS root; false for
// a path that is not absolute, does not exist or resolves outside the root.
bool IfsLocalPath(const QString& ifsRoot, const QString& hostPath, QString& local);

// The recorded owners of IFS objects by the object's identity (device, inode, birth time).
using IfsOwners = std::map<std::tuple<long long, long long, long long>, std::string>;
// The owners recorded in the host's state file.
IfsOwners ReadIfsOwners(sqlite3* state);
// Records the profile as the owner of the object at the local path (not followed when a
// link) in the state file; false when the object or the record cannot be had.
bool SetIfsOwner(sqlite3* state, const std::string& local, const std::string& owner);

// IFS_OBJECT_STATISTICS(START_PATH_NAME [, SUBTREE_DIRECTORIES]): a row for the start
// object, then one for each object below it ('NO': only a directory's own entries). A
// start path that does not exist gives no rows. An object's owner is its recorded one,
// else QSYS.
bool FillIfsObjectStatistics(sqlite3* db, const HostTableFunctionCall& call, const std::string& tempTable,
                             const QString& ifsRoot, const IfsOwners& owners, std::string& failure);
// IFS_READ_BINARY(PATH_NAME): one row (LINE_NUMBER 1, LINE) with the whole stream file;
// no rows for a file that does not exist or is empty.
bool FillIfsReadBinary(sqlite3* db, const HostTableFunctionCall& call, const std::string& tempTable,
                       const QString& ifsRoot, std::string& failure);
