#pragma once
// A host's integrated file system through its SQL: the statements over the host's IFS
// table functions and its CLOB reader, the run of one such statement on a data manager
// of its own, and the reader of a host text file that falls back to the system's file
// transfer. Paths enter the statements as string literals.
#include "CString.h"
#include "DataManagerLink.h"
#include "VantrelWindow.h"

#include <memory>

// Host files below this size are read through SQL; for statements that bring file
// content this is also the field size of their data manager.
constexpr int kIFSFileSizeLimit = 500000;
constexpr int kIFSRowLimit = 10000;

// The file's content (LINE), last data change and size, for files below the size limit.
CString BuildIFSCopySQL(const CString& path);
// The last data change, size and content of the file, whatever its size.
CString BuildIFSFileInfoSQL(const CString& path);
// TOT: the objects of the directory and the directory itself, the root "/" left out.
CString BuildIFSCountSQL(const CString& directory);
// PATH2 and the statistics of the same objects, the size in KB.
CString BuildIFSListSQL(const CString& directory);
// One unnamed column: the host text file as a CLOB.
CString BuildReadHostFileSQL(const CString& path);

// Runs the statement for the system on a new ad-hoc query owned by the window (at most
// kIFSRowLimit rows, on the calling thread; with wholeContent the field size is the size
// limit). Null when there is no SQL layer or the statement failed (the data manager has
// reported why).
std::unique_ptr<IAdHocQuery> RunIFSQuery(HWND owner, const CString& system, const CString& sql, BOOL wholeContent);

// The content of a host text file, "" when it cannot be read: through SQL unless the
// system's file transfer is plain FTP, then through the transfer. A window that is null
// or gone leaves the main window as the owner; the option goes to the main window's
// file-transfer test unchanged.
CString ReadHostFileViaSQL(IVantrelWindow* window, const CString& system, const CString& path, int option = 0);
// Longest text a transfer read gives back; a longer file is cut there.
constexpr int kRemoteTextLimit = 10000000;
// The same for a host's or, with nonHost, a partition's file (a partition has no SQL: its
// file comes by the transfer alone); cut says whether the text stops short of the file's end
// (the SQL fetch's limit or the transfer read's).
CString ReadHostFileViaSQL(IVantrelWindow* window, const CString& system, const CString& path, int option,
                           BOOL nonHost, bool* cut);
