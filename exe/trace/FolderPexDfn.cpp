#include "FolderPexDfn.h"

#include "AppLog.h"
#include "CWnd.h"
#include "FolderPexDefinitions.h"
#include "PexDfnData.h"
#include "PexDfnSheet.h"
#include "Quoting.h"
#include "TraceIds.h"
#include "TraceResourceIds.h"
#include "VantrelRPC.h"

IMPLEMENT_DYNAMIC(CFolderPexDfn, CFolder)

CFolderPexDfn::CFolderPexDfn(CFolder* parent, const CString& name)
    : CFolder(parent, CString()), m_strDefinitionName(name)
{
    SetFolderType(TraceIds::kDefinitionFolderType);
    m_pFieldDefs = TraceMemberFields();
    m_pFieldIndex = TraceMemberFieldIndex();
}

UINT CFolderPexDfn::GetMenuId()
{
    return IDR_MENU_PEX_DEFINITION;
}

CString CFolderPexDfn::RemoveCommand() const
{
    return "QSYS/RMVPEXDFN DFN(" + ClWord(m_strDefinitionName) + ") ";
}

int CFolderPexDfn::Delete()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    if (session->RunCommand(m_strSystem, RemoveCommand()) != 0)
    {
        session->DisplayHostError("Unable to remove the definition.", FALSE);
        return FALSE;
    }
    return TRUE;
}

int CFolderPexDfn::DisplayProperties(IVantrelWindow* owner)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderPexDfn::DisplayProperties");
    auto* parent = dynamic_cast<CWnd*>(owner ? owner : GetOwnerWindow());
    CPexDfnData definition(parent, m_strSystem);
    // The read says why when the definition cannot be read.
    if (!definition.ReadDefinition(m_strSystem, m_strDefinitionName))
        return FALSE;
    definition.m_strSystem = m_strSystem;
    CPexDfnSheet sheet(&definition, parent);
    sheet.DoModal();
    return TRUE;
}
