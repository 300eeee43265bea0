#include "VantrelRestoreObjectDlg.h"

#include "AppLog.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "ClWordList.h"
#include "ExplorerLinks.h"
#include "Quoting.h"
#include "RestoreIds.h"

IMPLEMENT_DYNAMIC(CVantrelRestoreObjectDlg, CVantrelRestoreDlg)

namespace
{
const CVantrelRestoreDlg::Family kRestoreObjectFamily = {
    IDD_RESTORE_OBJECTS, IDC_RESTORE_TO_OBJECTS_LIBRARY, false,
    "The save file is in the 'restore to' library.  Uncheck the 'Delete' option or specify a different library to "
    "restore to and try again."};

struct RestoreChoiceList
{
    UINT id;
    std::vector<const char*> items;
};
const RestoreChoiceList kRestoreLists[] = {
    {IDC_RESTORE_OPTION, {"*ALL", "*NEW", "*OLD", "*FREE"}},
    {IDC_RESTORE_MEMBER_OPTION, {"*MATCH", "*ALL", "*NEW", "*OLD"}},
    {IDC_RESTORE_DIFFERENCES, {"*NONE", "*ALL", "*FILELVL", "*COMPATIBLE"}},
};
} // namespace

CVantrelRestoreObjectDlg::CVantrelRestoreObjectDlg(const CString& system, const CString& savedLibrary,
                                                   const CString& saveFile, CWnd* parent)
    : CVantrelRestoreDlg(kRestoreObjectFamily, system, savedLibrary, saveFile, parent)
{
}

void CVantrelRestoreObjectDlg::Install()
{
    RestoreObjectsDialogLink().Set(
        [](CWnd* parent, const CString& system, const CString& savedLibrary, const CString& saveFile,
           RestoreChoice& choice)
        {
            VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelRestoreObjectDlg::Install");
            CVantrelRestoreObjectDlg dialog(system, savedLibrary, saveFile, parent);
            if (dialog.DoModal() != IDOK)
                return false;
            choice.command = dialog.GetRestoreCommand();
            choice.library = dialog.m_strRestoreLibrary;
            return true;
        });
}

// The edited lists go in item by item as CL words, so that no item adds a parameter.
CString CVantrelRestoreObjectDlg::GetRestoreCommand() const
{
    return "QSYS/RSTOBJ OBJ(" + ClWordList(m_strObjects) + ") SAVLIB(" + ClWord(m_strSavedLibrary) +
           ") DEV(*SAVF) OBJTYPE(" + ClWordList(m_strTypes) + ") SAVF(" + m_strSaveFile + ") " + " OPTION(" +
           m_strOption + ") MBROPT(" + m_strMemberOption + ") ALWOBJDIF(" + m_strDifferences + ") RSTLIB(" +
           m_strRestoreLibrary + ")" + RestoreAspPart(m_strASP);
}

BOOL CVantrelRestoreObjectDlg::OnInitDialog()
{
    for (const RestoreChoiceList& list : kRestoreLists)
        if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(list.id))))
            for (const char* item : list.items)
                combo->AddString(item);
    return CVantrelRestoreDlg::OnInitDialog();
}

void CVantrelRestoreObjectDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelRestoreDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_RESTORE_OBJECTS), m_strObjects);
    DDX_Text(dx, static_cast<int>(IDC_RESTORE_TYPES), m_strTypes);
    DDX_CBStringExact(dx, static_cast<int>(IDC_RESTORE_OPTION), m_strOption);
    DDX_CBStringExact(dx, static_cast<int>(IDC_RESTORE_MEMBER_OPTION), m_strMemberOption);
    DDX_CBStringExact(dx, static_cast<int>(IDC_RESTORE_DIFFERENCES), m_strDifferences);
}

std::vector<std::pair<UINT, UINT>> CVantrelRestoreObjectDlg::FieldRows() const
{
    return {{IDC_RESTORE_SAVED_LIBRARY_LABEL, IDC_RESTORE_SAVED_LIBRARY},
            {IDC_RESTORE_SAVE_FILE_LABEL, IDC_RESTORE_SAVE_FILE},
            {IDC_RESTORE_OBJECTS_LABEL, IDC_RESTORE_OBJECTS},
            {IDC_RESTORE_TYPES_LABEL, IDC_RESTORE_TYPES},
            {IDC_RESTORE_OPTION_LABEL, IDC_RESTORE_OPTION},
            {IDC_RESTORE_MEMBER_OPTION_LABEL, IDC_RESTORE_MEMBER_OPTION},
            {IDC_RESTORE_DIFFERENCES_LABEL, IDC_RESTORE_DIFFERENCES},
            {IDC_RESTORE_TO_LABEL, IDC_RESTORE_TO_OBJECTS_LIBRARY},
            {IDC_RESTORE_ASP_LABEL, IDC_RESTORE_ASP}};
}
