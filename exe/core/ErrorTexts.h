#pragma once
// Failures as the program logs and shows them: the diagnostics of a failed ODBC call
// and the calling thread's last Windows or WinINet error.
#include "CString.h"

class IDataManagerLink;

// Reads every diagnostic record of the handle (ODBC handle type and handle), strips
// the drivers' prefixes, logs each line through the main window and returns the
// lines, each with "\r\n". A lost link (native 8002, 8011, 8405, 10038, 10053 or
// SQLSTATE 08S01) stops the reading and resets the data manager when one is given.
// A local catalogue ("local_" in the name) adds the line that names its file.
CString DisplaySQLError(const CString& dataSourceName, short handleType, void* handle, const CString& summary,
                        const CString& statementDetail, int reserved, const CString& logDetail,
                        IDataManagerLink* dataManager, HWND window);

// The database file of a data source: the one registered for a DSN-less connection,
// else the "Database" of its entry in the user's or the system's odbc.ini; "" when
// neither names one.
CString GetDataSourceFile(const CString& dataSourceName);
// Remembers the file of a DSN-less connection under its data source name (an empty
// file forgets it).
void RegisterDataSourceFile(const CString& dataSourceName, const CString& file);

// Reads one diagnostic record, as SQLGetDiagRec does. Tests install their own to
// produce records no local driver gives (a lost link); null restores the real one.
using DiagnosticReader = short (*)(short handleType, void* handle, short record, unsigned char* state, int* native,
                                   unsigned char* message, short bufferLength, short* textLength);
void SetDiagnosticReader(DiagnosticReader reader);

// The text of the calling thread's last error (GetLastError).
CString GetLastErrorText();
