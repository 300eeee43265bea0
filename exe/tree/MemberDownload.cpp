#include "MemberDownload.h"

#include "AppLog.h"
#include "DocumentOpener.h"
#include "FolderBaseMember.h"
#include "HostNames.h"
#include "ODBCDataManager.h"
#include "ProgramRunner.h"
#include "VantrelPaths.h"
#include "VantrelClipboard.h"
#include "VantrelQueryDefinition.h"
#include "Workstation.h"

MemberDownload DownloadMemberText(const CString& system, const CFolderBaseMember& member, IVantrelWindow* owner)
{
    const CString library = member.m_strLibName;
    const CString file = member.m_strFileName;
    const CString name = member.m_strMemberName;
    MemberDownload result;
    // The names go into the statement's text: host object names only.
    if (!IsHostObjectName(library) || !IsHostObjectName(file) || !IsHostObjectName(name))
        return result;
    const CString alias = library + "_" + file + "_" + name;
    const CString columns = member.m_strSourceType == "RPG" ? "*" : "SRCSEQ, SRCDAT, SRCDTA";
    CVantrelQueryDefinition definition(system, CString(), CString(), CString());
    definition.SetSQL("SELECT " + columns + " FROM QTEMP/" + alias + " ORDER BY SRCSEQ");
    CODBCDataManager manager(&definition, owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    CString text;
    BOOL fetched = manager.ExecuteSQLStatement("CREATE OR REPLACE ALIAS QTEMP/" + alias + " for " + library + "/" +
                                                   file + "(" + name + ")",
                                               TRUE);
    // Every line: the member's length sets no limit.
    fetched = fetched && manager.RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, -1);
    if (fetched)
    {
        const long rows = manager.GetRecordCount();
        manager.MoveFirstRow();
        for (long row = 0; row < rows; ++row, manager.MoveNextRow())
        {
            CString line;
            manager.GetFieldValue("SRCDTA", line);
            text += line + "\r\n";
        }
    }
    manager.CloseCursor();
    result.path = CVantrelPaths::JoinPath(GetAppDataDir(), file + "_" + name + "." + member.m_strSourceType);
    result.written = fetched && WriteTextFile(result.path, text);
    if (!result.written)
        VANTREL_LOG("Download of " + library + "/" + file + "(" + name + ") to " + result.path + " failed", LOG_ERROR,
                    "DownloadMemberText");
    return result;
}

bool OpenInTextEditor(const CString& path)
{
    const CString editor = GetTextEditorProgram();
    return !editor.IsEmpty() && RunProcess(editor, {path}, CString(), SW_SHOW, nullptr);
}
