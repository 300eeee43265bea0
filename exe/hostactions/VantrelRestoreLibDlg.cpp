#include "VantrelRestoreLibDlg.h"

#include "AppLog.h"
#include "ExplorerLinks.h"
#include "Quoting.h"
#include "RestoreIds.h"

IMPLEMENT_DYNAMIC(CVantrelRestoreLibDlg, CVantrelRestoreDlg)

namespace
{
const CVantrelRestoreDlg::Family kRestoreLibraryFamily = {
    IDD_RESTORE_LIBRARY, IDC_RESTORE_TO_LIBRARY, true,
    "The save file library is the same as the restore to library.  Uncheck the 'Delete' option or specify a "
    "different library to restore to and try again."};
} // namespace

CVantrelRestoreLibDlg::CVantrelRestoreLibDlg(const CString& system, const CString& savedLibrary,
                                             const CString& saveFile, CWnd* parent)
    : CVantrelRestoreDlg(kRestoreLibraryFamily, system, savedLibrary, saveFile, parent)
{
}

void CVantrelRestoreLibDlg::Install()
{
    RestoreLibraryDialogLink().Set(
        [](CWnd* parent, const CString& system, const CString& savedLibrary, const CString& saveFile,
           RestoreChoice& choice)
        {
            VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelRestoreLibDlg::Install");
            CVantrelRestoreLibDlg dialog(system, savedLibrary, saveFile, parent);
            if (dialog.DoModal() != IDOK)
                return false;
            choice.command = dialog.GetRestoreCommand();
            choice.library = dialog.m_strRestoreLibrary;
            return true;
        });
}

CString CVantrelRestoreLibDlg::GetRestoreCommand() const
{
    return "QSYS/RSTLIB SAVLIB(" + ClWord(m_strSavedLibrary) + ") DEV(*SAVF) SAVF(" + m_strSaveFile + ")  RSTLIB(" +
           m_strRestoreLibrary + ")" + RestoreAspPart(m_strASP);
}

std::vector<std::pair<UINT, UINT>> CVantrelRestoreLibDlg::FieldRows() const
{
    return {{IDC_RESTORE_SAVED_LIBRARY_LABEL, IDC_RESTORE_SAVED_LIBRARY},
            {IDC_RESTORE_SAVE_FILE_LABEL, IDC_RESTORE_SAVE_FILE},
            {IDC_RESTORE_TO_LABEL, IDC_RESTORE_TO_LIBRARY},
            {IDC_RESTORE_ASP_LABEL, IDC_RESTORE_ASP}};
}
