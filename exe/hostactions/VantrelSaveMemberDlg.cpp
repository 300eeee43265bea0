#include "VantrelSaveMemberDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "ClWordList.h"
#include "ExplorerLinks.h"
#include "Quoting.h"
#include "SaveLibraryIds.h"

IMPLEMENT_DYNAMIC(CVantrelSaveMemberDlg, CVantrelSaveDlg)

namespace
{
const CVantrelSaveDlg::Family kSaveMemberFamily = {IDD_SAVE_MEMBERS, IDI_SAVE_OBJECTS, false, false, "*CURRENT"};
} // namespace

CVantrelSaveMemberDlg::CVantrelSaveMemberDlg(const CString& system, const CString& library, const CString& file,
                                             const CString& members, CWnd* parent)
    : CVantrelSaveDlg(kSaveMemberFamily, system, library, parent), m_strFile(file), m_strMembers(members)
{
}

void CVantrelSaveMemberDlg::Install()
{
    SaveMembersDialogLink().Set(
        [](CWnd* parent, const SaveRequest& request, SaveChoice& choice)
        {
            VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelSaveMemberDlg::Install");
            CVantrelSaveMemberDlg dialog(request.system, request.library, request.file, request.names, parent);
            return dialog.ChooseSave(choice);
        });
}

// The edited member list goes in item by item as CL words, so that no item adds a parameter.
CString CVantrelSaveMemberDlg::GetSaveCommand() const
{
    return "QSYS/SAVOBJ OBJ(" + ClWord(m_strFile) + ") OBJTYPE(*FILE) LIB(" + ClWord(m_strLibrary) +
           ") DEV(*SAVF) SAVF(" + m_strSaveFileLibrary + "/" + m_strSaveFile + ") FILEMBR((*ALL (" +
           ClWordList(m_strMembers) + "))) TGTRLS(" + TargetRelease() + ") DTACPR(" + m_strDataCompression + ") ";
}

void CVantrelSaveMemberDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelSaveDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_SAVEMBR_FILE), m_strFile);
    DDX_Text(dx, static_cast<int>(IDC_SAVEMBR_MEMBERS), m_strMembers);
}

std::vector<std::pair<UINT, UINT>> CVantrelSaveMemberDlg::FieldRows() const
{
    return {{IDC_SAVEMBR_FILE_LABEL, IDC_SAVEMBR_FILE},
            {IDC_SAVEMBR_MEMBERS_LABEL, IDC_SAVEMBR_MEMBERS},
            {IDC_SAVELIB_SAVF_LIBRARY_LABEL, IDC_SAVELIB_SAVF_LIBRARY},
            {IDC_SAVELIB_SAVF_LABEL, IDC_SAVELIB_SAVF},
            {IDC_SAVELIB_RELEASE_LABEL, IDC_SAVELIB_RELEASE},
            {IDC_SAVELIB_COMPRESSION_LABEL, IDC_SAVELIB_COMPRESSION}};
}
