#pragma once
// A local catalogue file opened writable for one step on a connection of its own, closed when
// the step ends. The program's LOCAL_VANTREL_ sources open the catalogues read-only; a step
// that changes one goes through this. A file missing on the workstation gives no connection.
#include "CodeLookups.h"
#include "Win32Types.h"

class CODBCConnection;
class IVantrelWindow;

class CWritableCatalogue
{
public:
    // The folder of the catalogue files changed this way; empty (the default) is the
    // program's folder.
    static constexpr const char* kFolderSetting = "ColumnDescriptionsFolder";

    // The data source names the step's own connection: "LOCAL_VANTREL_" + code + suffix.
    CWritableCatalogue(HWND owner, const CString& code, const CString& suffix);
    ~CWritableCatalogue();
    CWritableCatalogue(const CWritableCatalogue&) = delete;
    CWritableCatalogue& operator=(const CWritableCatalogue&) = delete;

    // The catalogue file of a two-letter component code.
    static CString File(const CString& code);

    bool IsOpen() const { return m_pConnection != nullptr; }
    bool Query(const CString& sql, IVantrelWindow* owner, LookupRows& rows) const;
    // Errors are shown by the data manager unless quiet.
    bool Execute(const CString& sql, IVantrelWindow* owner, bool quiet) const;

private:
    CString m_strSource;
    CODBCConnection* m_pConnection = nullptr;
    bool m_bMapped = false;
};
