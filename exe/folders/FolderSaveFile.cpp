// folderSaveFile: a save file of the product's save-file records.
#include "FolderSaveFile.h"

#include "AppLog.h"
#include "FolderKinds.h"
#include "FolderLinks.h"
#include "MonitorResourceIds.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CFolderSaveFile, CFolder)

CFolderSaveFile::CFolderSaveFile(CFolder* parent, CString library, CString name, CString savedLibrary,
                                 CString command)
    : CFolder(parent, CString()), m_strSavfLibrary(std::move(library)), m_strSavfName(std::move(name)),
      m_strSavedLibrary(std::move(savedLibrary)), m_strSaveCommand(std::move(command))
{
    m_iFolderType = kFolderType;
    m_bHasChildren = FALSE;
    SetValue(0, CapitalizeFirst(m_strSavfName));
    SetValue(1, m_strSavfLibrary);
    SetValue(2, m_strSavedLibrary);
    SetValue(3, m_strSaveCommand);
}

CFolderSaveFile::~CFolderSaveFile() = default;

CString CFolderSaveFile::GetListTitle()
{
    CFolder* parent = GetParent();
    return (parent ? parent->GetListTitle() : CString()) + "\\" + GetValue(0);
}

UINT CFolderSaveFile::GetMenuId()
{
    return IDR_FOLDER_SAVE_FILE_MENU;
}

int CFolderSaveFile::DisplayProperties(IVantrelWindow* window)
{
    (void)window;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderSaveFile::DisplayProperties");
    OpenObjectProperties(m_strSavfLibrary, m_strSavfName, "*FILE", "SAVF", CString());
    return 0;
}

int CFolderSaveFile::Display()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderSaveFile::Display");
    if (const auto show = SaveFileContentsDialogLink().Get())
        show(m_strSystem, m_strSavfLibrary, m_strSavfName, m_strSaveCommand, GetOwnerWindow());
    return 0;
}

int CFolderSaveFile::Delete()
{
    if (!IsValid())
        return FALSE;
    CRemoteCommand::AddCommand(m_strSystem, "QSYS/DLTF " + ClWord(m_strSavfLibrary) + "/" + ClWord(m_strSavfName),
                               "Deleted " + m_strSavfName + " in library " + m_strSavfLibrary);
    return TRUE;
}

BOOL CFolderSaveFile::DeleteRecord()
{
    CVantrelQueryDefinition definition(m_strSystem, "QUSRSYS", "QAZKMSF1", CString());
    CODBCDataManager manager(&definition, GetOwnerWindow(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.CreateConnectionHandles(TRUE))
        return FALSE;
    return manager.ExecuteSQLStatement("DELETE FROM QUSRSYS/QAZKMSF1 WHERE SAVFNAME = " + SqlLiteral(m_strSavfName) +
                                           " AND LIB = " + SqlLiteral(m_strSavfLibrary),
                                       FALSE);
}

bool SaveFileOfFolder(CFolder* folder, CString& library, CString& name)
{
    if (auto* saveFile = dynamic_cast<CFolderSaveFile*>(folder))
    {
        library = saveFile->m_strSavfLibrary;
        name = saveFile->m_strSavfName;
        return true;
    }
    if (auto* object = dynamic_cast<IHostObjectFolder*>(folder))
    {
        library = object->GetObjectLibrary();
        name = object->GetObjectName();
        return true;
    }
    return false;
}
