#include "VantrelSaveLibDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "FieldTips.h"
#include "Quoting.h"
#include "SaveLibraryIds.h"
#include "TreeLinks.h"

IMPLEMENT_DYNAMIC(CVantrelSaveLibDlg, CVantrelSaveDlg)

namespace
{
const CVantrelSaveDlg::Family kSaveLibraryFamily = {IDD_SAVE_LIBRARY, IDI_SAVE_LIBRARY, true, true, nullptr};
const FieldTip kSaveLibTips[] = {
    {IDC_SAVELIB_LIBRARY, IDC_SAVELIB_LIBRARY_LABEL, "The name of the library to be saved."},
    {IDC_SAVELIB_SAVF_LIBRARY, IDC_SAVELIB_SAVF_LIBRARY_LABEL,
     "The name of the library containing the save file.  If the save file doesn't exist it is created.  If the "
     "save file does exist, it will be cleared."},
    {IDC_SAVELIB_SAVF, IDC_SAVELIB_SAVF_LABEL, "The name of the save file."},
    {IDC_SAVELIB_RELEASE, IDC_SAVELIB_RELEASE_LABEL,
     "Specifies the release of the operating system on which you intend to restore and use the object."},
    {IDC_SAVELIB_COMPRESSION, IDC_SAVELIB_COMPRESSION_LABEL,
     "Specifies the data compression (DTACPR) parameter from the SAVLIB command."},
};
} // namespace

CVantrelSaveLibDlg::CVantrelSaveLibDlg(const CString& system, const CString& library, CWnd* parent)
    : CVantrelSaveDlg(kSaveLibraryFamily, system, library, parent)
{
}

void CVantrelSaveLibDlg::Install()
{
    SaveLibraryDialogLink().Set(
        [](CWnd* parent, const SaveRequest& request, SaveChoice& choice)
        {
            VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelSaveLibDlg::Install");
            CVantrelSaveLibDlg dialog(request.system, request.library, parent);
            return dialog.ChooseSave(choice);
        });
}

CString CVantrelSaveLibDlg::GetSaveCommand() const
{
    return "QSYS/SAVLIB LIB(" + ClWord(m_strLibrary) + ") DEV(*SAVF) " + SaveFileAndOptions();
}

void CVantrelSaveLibDlg::AddTips()
{
    AddFieldTips(*this, kSaveLibTips);
}

void CVantrelSaveLibDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelSaveDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_SAVELIB_LIBRARY), m_strLibrary);
}

std::vector<std::pair<UINT, UINT>> CVantrelSaveLibDlg::FieldRows() const
{
    return {{IDC_SAVELIB_LIBRARY_LABEL, IDC_SAVELIB_LIBRARY},
            {IDC_SAVELIB_SAVF_LIBRARY_LABEL, IDC_SAVELIB_SAVF_LIBRARY},
            {IDC_SAVELIB_SAVF_LABEL, IDC_SAVELIB_SAVF},
            {IDC_SAVELIB_RELEASE_LABEL, IDC_SAVELIB_RELEASE},
            {IDC_SAVELIB_COMPRESSION_LABEL, IDC_SAVELIB_COMPRESSION}};
}
