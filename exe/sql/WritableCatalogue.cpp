#include "WritableCatalogue.h"

#include "AppWndLink.h"
#include "ODBCConnection.h"
#include "TextHelpers.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

CWritableCatalogue::CWritableCatalogue(HWND owner, const CString& code, const CString& suffix)
    : m_strSource("LOCAL_VANTREL_" + code + suffix)
{
    constexpr int kLocalSource = 5;
    const CString file = File(code);
    if (!LocalFileExists(file))
        return;
    CString error;
    m_bMapped = true;
    m_pConnection = CVantrelDBConnectionMap::ODBCConnectMulti(GetAppWndHwnd(), owner, m_strSource, error, kLocalSource,
                                                              CString(), CString(), 0,
                                                              "Driver=SQLite3;Database=" + file + ";NoCreat=1;", FALSE);
    if (m_pConnection && !m_pConnection->IsConnected())
        m_pConnection = nullptr;
}

CWritableCatalogue::~CWritableCatalogue()
{
    if (m_bMapped)
        CVantrelDBConnectionMap::DisconnectAll(m_strSource);
}

CString CWritableCatalogue::File(const CString& code)
{
    CString folder = CVantrelPreferences::GetString(kFolderSetting, "");
    folder.Trim();
    return CVantrelPaths::JoinPath(folder.IsEmpty() ? GetExeDir() : folder, "Kelv" + code + ".mdb");
}

bool CWritableCatalogue::Query(const CString& sql, IVantrelWindow* owner, LookupRows& rows) const
{
    LookupFetchSettings fetch;
    fetch.connection = m_pConnection;
    return m_pConnection && RunLookupQueryOnDataManager(m_strSource, sql, {}, 0, owner, rows, fetch);
}

bool CWritableCatalogue::Execute(const CString& sql, IVantrelWindow* owner, bool quiet) const
{
    return m_pConnection && RunStatementOnDataManager(m_strSource, sql, owner, quiet, m_pConnection);
}
