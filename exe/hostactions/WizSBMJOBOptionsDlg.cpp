#include "WizSBMJOBOptionsDlg.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "GridPlacement.h"
#include "HostApi.h"
#include "SubmitOptionsIds.h"
#include "TextHelpers.h"
#include "WizardLinks.h"

#include <vector>

IMPLEMENT_DYNAMIC(CWizSBMJOBOptionsDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CWizSBMJOBOptionsDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_SBMJOB_RESET, OnResetDefaults)
END_MESSAGE_MAP()

namespace
{
constexpr int kErrorKind = 0;
constexpr const char* kDefaultJobQueue = "QZKMVK";
constexpr const char* kDefaultJobQueueLibrary = "QGPL";

// The editable lists and the values they offer; the defaults are among them.
struct ListEntries
{
    UINT id;
    std::vector<const char*> entries;
};
const ListEntries kLists[] = {
    {IDC_SBMJOB_USER, {"*CURRENT", "*JOBD"}},
    {IDC_SBMJOB_SYSLIBL, {"*CURRENT", "*SYSVAL"}},
    {IDC_SBMJOB_CURLIB, {"*CURRENT", "*USRPRF", "*CRTDFT"}},
    {IDC_SBMJOB_INLLIBL, {"*CURRENT", "*JOBD", "*SYSVAL", "*NONE"}},
    {IDC_SBMJOB_ALWMLTTHD, {"*JOBD", "*YES", "*NO"}},
    {IDC_SBMJOB_SPLFACN, {"*CURRENT", "*JOBD", "*SYSVAL", "*KEEP", "*DETACH"}},
};

// The fields in the order of the dialog's rows.
const UINT kRows[] = {IDC_SBMJOB_USER,    IDC_SBMJOB_JOBD,    IDC_SBMJOB_JOBD_LIB, IDC_SBMJOB_JOBQ,
                      IDC_SBMJOB_JOBQ_LIB, IDC_SBMJOB_SYSLIBL, IDC_SBMJOB_CURLIB,   IDC_SBMJOB_INLLIBL,
                      IDC_SBMJOB_ALWMLTTHD, IDC_SBMJOB_SPLFACN};

bool IsLibraryListValue(const CString& library)
{
    return library == "*LIBL" || library == "*CURLIB";
}
} // namespace

CWizSBMJOBOptionsDlg::CWizSBMJOBOptionsDlg(CWnd* parent, CVantrelWizData* data)
    : CVantrelDlg(IDD_SBMJOB_OPTIONS, data ? data->m_strSystem : CString(), parent, FALSE), m_pData(data)
{
    if (!m_pData)
        return;
    if (!m_pData->GetOwnerWnd())
        m_pData->SetOwnerWnd(parent);
    m_strSubmit = m_pData->m_strSubmit;
    m_strJobQueue = m_pData->m_strJobQueue;
    m_strJobQueueLibrary = m_pData->m_strJobQueueLibrary;
}

void CWizSBMJOBOptionsDlg::Install()
{
    SubmitOptionsDialogLink().Set(
        [](CWnd* parent, CVantrelWizData& data)
        {
            CWizSBMJOBOptionsDlg dialog(parent, &data);
            return dialog.DoModal();
        });
}

BOOL CWizSBMJOBOptionsDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    for (const ListEntries& list : kLists)
        if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(list.id))))
            for (const char* entry : list.entries)
                combo->AddString(entry);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CWizSBMJOBOptionsDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    if (!m_pData)
        return;
    using Option = CVantrelWizData::SubmitOption;
    const auto text = [&](UINT id, CString& value)
    {
        DDX_Text(dx, static_cast<int>(id), value);
        value.MakeUpper();
    };
    const auto list = [&](UINT id, CString& value)
    {
        DDX_CBString(dx, static_cast<int>(id), value);
        value.MakeUpper();
    };
    list(IDC_SBMJOB_USER, m_strSubmit[Option::kUser]);
    text(IDC_SBMJOB_JOBD, m_strSubmit[Option::kJobDescription]);
    text(IDC_SBMJOB_JOBD_LIB, m_strSubmit[Option::kJobDescriptionLibrary]);
    text(IDC_SBMJOB_JOBQ, m_strJobQueue);
    text(IDC_SBMJOB_JOBQ_LIB, m_strJobQueueLibrary);
    list(IDC_SBMJOB_SYSLIBL, m_strSubmit[Option::kSysLibl]);
    list(IDC_SBMJOB_CURLIB, m_strSubmit[Option::kCurLib]);
    list(IDC_SBMJOB_INLLIBL, m_strSubmit[Option::kInlLibl]);
    list(IDC_SBMJOB_ALWMLTTHD, m_strSubmit[Option::kAllowMultipleThreads]);
    list(IDC_SBMJOB_SPLFACN, m_strSubmit[Option::kSpooledFileAction]);
}

void CWizSBMJOBOptionsDlg::OnResetDefaults()
{
    if (!m_pData)
        return;
    using Option = CVantrelWizData::SubmitOption;
    // The wizard's queue as its host gives it, into the copy only.
    CVantrelWizData& data = *m_pData;
    const CString keptQueue = data.m_strJobQueue;
    const CString keptQueueLibrary = data.m_strJobQueueLibrary;
    data.ReloadJobQueue();
    m_strJobQueue = data.m_strJobQueue;
    m_strJobQueueLibrary = data.m_strJobQueueLibrary;
    data.m_strJobQueue = keptQueue;
    data.m_strJobQueueLibrary = keptQueueLibrary;
    m_strSubmit[Option::kJob] = "*JOBD";
    m_strSubmit[Option::kUser] = "*CURRENT";
    m_strSubmit[Option::kJobDescription] = "RUZEDUD";
    m_strSubmit[Option::kJobDescriptionLibrary] = "QZKMGUI";
    if (m_strJobQueue.IsEmpty() || m_strJobQueueLibrary.IsEmpty())
    {
        m_strJobQueue = kDefaultJobQueue;
        m_strJobQueueLibrary = kDefaultJobQueueLibrary;
    }
    for (const Option option : {Option::kSysLibl, Option::kCurLib, Option::kInlLibl, Option::kSpooledFileAction})
        m_strSubmit[option] = "*CURRENT";
    m_strSubmit[Option::kAllowMultipleThreads] = "*JOBD";
    UpdateData(FALSE);
}

BOOL CWizSBMJOBOptionsDlg::Refuse(const CString& text, UINT control)
{
    SetError(text, kErrorKind, static_cast<int>(control), 0, FALSE, FALSE);
    if (CWnd* field = GetDlgItem(static_cast<int>(control)))
        field->SetFocus();
    return FALSE;
}

// A check that fails for any reason reads as the object missing.
BOOL CWizSBMJOBOptionsDlg::ObjectExists(CVantrelRPC* session, const CString& library, const CString& name,
                                        const char* type)
{
    return CheckObject_CHKOBJ(session, library, name, type, CString(), FALSE);
}

void CWizSBMJOBOptionsDlg::OnOK()
{
    SetError("", kErrorKind, 0, 0, FALSE, FALSE);
    if (!m_pData)
        return;
    UpdateData(TRUE);
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
    {
        Refuse("No connection", IDC_SBMJOB_USER);
        return;
    }
    using Option = CVantrelWizData::SubmitOption;
    // The checks run on the copy; the wizard's data takes it once they all pass.
    struct Edited
    {
        std::array<CString, CVantrelWizData::kSubmitOptionCount>& m_strSubmit;
        CString& m_strJobQueue;
        CString& m_strJobQueueLibrary;
        CString& Option(CVantrelWizData::SubmitOption option) { return m_strSubmit[option]; }
    } data{m_strSubmit, m_strJobQueue, m_strJobQueueLibrary};
    for (const Option option : {Option::kUser, Option::kJobDescription, Option::kJobDescriptionLibrary,
                                Option::kSysLibl, Option::kCurLib, Option::kInlLibl, Option::kAllowMultipleThreads,
                                Option::kSpooledFileAction})
        TrimUpper(data.Option(option));
    TrimUpper(data.m_strJobQueue);
    TrimUpper(data.m_strJobQueueLibrary);

    const CString& user = data.Option(Option::kUser);
    if (user.IsEmpty())
        return (void)Refuse("User cannot be blank", IDC_SBMJOB_USER);
    if (user != "*CURRENT" && user != "*JOBD" && user.Find('*') >= 0)
        return (void)Refuse("Special values for User must be either *CURRENT or *JOBD", IDC_SBMJOB_USER);
    if (user.Find('*') < 0 && !ObjectExists(session, "QSYS", user, "*USRPRF"))
        return (void)Refuse("User profile " + user + " does not exist", IDC_SBMJOB_USER);

    if (data.m_strJobQueue == "*JOBD")
        data.m_strJobQueueLibrary.Empty();
    else
    {
        if (data.m_strJobQueue.IsEmpty())
            return (void)Refuse("Job queue cannot be blank", IDC_SBMJOB_JOBQ);
        if (!IsLibraryListValue(data.m_strJobQueueLibrary) &&
            !ObjectExists(session, data.m_strJobQueueLibrary, data.m_strJobQueue, "*JOBQ"))
            return (void)Refuse("Job queue " + data.m_strJobQueueLibrary + "/" + data.m_strJobQueue +
                                    " does not exist",
                                IDC_SBMJOB_JOBQ);
    }

    CString& description = data.Option(Option::kJobDescription);
    CString& descriptionLibrary = data.Option(Option::kJobDescriptionLibrary);
    if (description == "*USRPRF")
        descriptionLibrary.Empty();
    else
    {
        if (description.IsEmpty())
            return (void)Refuse("Job description cannot be blank", IDC_SBMJOB_JOBD);
        if (!IsLibraryListValue(descriptionLibrary) &&
            !ObjectExists(session, descriptionLibrary, description, "*JOBD"))
            return (void)Refuse("Job description " + descriptionLibrary + "/" + description + " does not exist",
                                IDC_SBMJOB_JOBD);
    }
    if (data.Option(Option::kCurLib).IsEmpty())
        return (void)Refuse("Current library cannot be blank", IDC_SBMJOB_CURLIB);
    if (data.Option(Option::kInlLibl).IsEmpty())
        return (void)Refuse("Initial library cannot be blank", IDC_SBMJOB_INLLIBL);
    // The base's OK reads the controls again: they show the checked values first.
    UpdateData(FALSE);
    m_pData->m_strSubmit = m_strSubmit;
    m_pData->m_strJobQueue = m_strJobQueue;
    m_pData->m_strJobQueueLibrary = m_strJobQueueLibrary;
    CVantrelDlg::OnOK();
}

// A label and its field a row, in the order of the fields; OK and Cancel beside the first
// rows, the reset button under them.
void CWizSBMJOBOptionsDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr int rows = static_cast<int>(std::size(kRows));
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    for (int i = 0; i < rows; ++i)
    {
        PlaceInColumns(*this, static_cast<int>(IDC_SBMJOB_LABEL_FIRST) + i, 0, 2.5, r + i, bFirstPass);
        PlaceInColumns(*this, static_cast<int>(kRows[i]), 2.5, 6.25, r + i, bFirstPass);
    }
    PlaceInColumns(*this, static_cast<int>(IDOK), 6.5, 8, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6.5, 8, r + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_SBMJOB_RESET), 6.5, 8, r + 2, bFirstPass);
}
