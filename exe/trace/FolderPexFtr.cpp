#include "FolderPexFtr.h"

#include "CWnd.h"
#include "FolderPexDefinitions.h"
#include "PexDfnSheet.h"
#include "PexFtrData.h"
#include "Quoting.h"
#include "TraceIds.h"
#include "TraceResourceIds.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CFolderPexFtr, CFolder)

CFolderPexFtr::CFolderPexFtr(CFolder* parent, const CString& name) : CFolder(parent, CString()), m_strFilterName(name)
{
    SetFolderType(TraceIds::kFilterFolderType);
    m_pFieldDefs = TraceMemberFields();
    m_pFieldIndex = TraceMemberFieldIndex();
}

UINT CFolderPexFtr::GetMenuId()
{
    return IDR_MENU_PEX_FILTER;
}

CString CFolderPexFtr::RemoveCommand() const
{
    return "QSYS/RMVPEXFTR FTR(" + ClWord(m_strFilterName) + ") ";
}

int CFolderPexFtr::Delete()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    if (session->RunCommand(m_strSystem, RemoveCommand()) != 0)
    {
        session->DisplayHostError("Unable to remove the filter.", FALSE);
        return FALSE;
    }
    return TRUE;
}

int CFolderPexFtr::DisplayProperties(IVantrelWindow* owner)
{
    IVantrelWindow* window = owner ? owner : GetOwnerWindow();
    CPexFtrData filter;
    filter.m_strFilterName = m_strFilterName;
    if (!filter.ReadFilter(m_strSystem, m_strFilterName, window))
    {
        MsgBox(window, "An unexpected error occurred while trying to load PEX filter '" + m_strFilterName + "'",
               MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return FALSE;
    }
    filter.m_strSystemName = m_strSystem;
    CPexDfnSheet sheet(&filter, dynamic_cast<CWnd*>(window));
    sheet.DoModal();
    return TRUE;
}
