#include "VantrelSaveLibDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CoreMessages.h"
#include "FieldTips.h"
#include "GridPlacement.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "Quoting.h"
#include "SaveLibraryIds.h"
#include "TextHelpers.h"
#include "TreeLinks.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

IMPLEMENT_DYNAMIC(CVantrelSaveLibDlg, CVantrelDlg)

namespace
{
constexpr const char* kPrefSaveFile = "SaveFile";
constexpr const char* kPrefSaveLibrary = "SaveLib";
constexpr const char* kPrefTargetRelease = "TGTRLS";
constexpr const char* kPrefCompression = "DTACPR";

const char* const kCompressions[] = {"*NO", "*YES", "*LOW", "*MEDIUM", "*HIGH"};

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
    : CVantrelDlg(IDD_SAVE_LIBRARY, system, parent, FALSE), m_strLibrary(library),
      m_strSaveFile(CVantrelPreferences::GetString(kPrefSaveFile, "A")),
      m_strSaveFileLibrary(CVantrelPreferences::GetString(kPrefSaveLibrary, "QZKMTMP")),
      m_strTargetRelease(CVantrelPreferences::GetString(kPrefTargetRelease, "*CURRENT")),
      m_strDataCompression(CVantrelPreferences::GetString(kPrefCompression, "*LOW"))
{
}

void CVantrelSaveLibDlg::Install()
{
    SaveLibraryDialogLink().Set(
        [](CWnd* parent, const SaveRequest& request, SaveChoice& choice)
        {
            VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelSaveLibDlg::Install");
            CVantrelSaveLibDlg dialog(request.system, request.library, parent);
            if (dialog.DoModal() != IDOK)
                return false;
            choice.command = dialog.GetSaveCommand();
            choice.saveFileLibrary = dialog.m_strSaveFileLibrary;
            choice.saveFile = dialog.m_strSaveFile;
            return true;
        });
}

CString CVantrelSaveLibDlg::GetSaveCommand() const
{
    return "QSYS/SAVLIB LIB(" + ClWord(m_strLibrary) + ") DEV(*SAVF) SAVF(" + m_strSaveFileLibrary + "/" +
           m_strSaveFile + ") TGTRLS(" + m_strTargetRelease + ") DTACPR(" + m_strDataCompression + ")";
}

BOOL CVantrelSaveLibDlg::OnInitDialog()
{
    SetSmallIcon(IDI_SAVE_LIBRARY);
    CVantrelDlg::OnInitDialog();
    AddFieldTips(*this, kSaveLibTips);
    FillReleaseCombo(static_cast<int>(IDC_SAVELIB_RELEASE), m_strTargetRelease);
    if (auto* compression = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_SAVELIB_COMPRESSION))))
        for (const char* item : kCompressions)
            compression->AddString(item);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelSaveLibDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_SAVELIB_LIBRARY), m_strLibrary);
    DDX_Text(dx, static_cast<int>(IDC_SAVELIB_SAVF_LIBRARY), m_strSaveFileLibrary);
    DDX_Text(dx, static_cast<int>(IDC_SAVELIB_SAVF), m_strSaveFile);
    DDX_CBStringExact(dx, static_cast<int>(IDC_SAVELIB_RELEASE), m_strTargetRelease);
    DDX_CBStringExact(dx, static_cast<int>(IDC_SAVELIB_COMPRESSION), m_strDataCompression);
}

BOOL CVantrelSaveLibDlg::PrepareSaveFile(CVantrelRPC* session)
{
    const CString qualified = m_strSaveFileLibrary + "/" + m_strSaveFile;
    const CString where = m_strSaveFile + " in library " + m_strSaveFileLibrary + ".";
    if (!FileExists(session, m_strSaveFileLibrary, m_strSaveFile))
    {
        if (session->RunCommand(m_strSystemName, "QSYS/CRTSAVF FILE(" + qualified + ")") != 0)
        {
            session->DisplayHostError("Unable to create save file " + where, FALSE);
            return FALSE;
        }
        // The check said it was missing; the next one must ask the host again.
        ForgetObjectCheck(m_strSystemName, m_strSaveFileLibrary, m_strSaveFile, "*FILE");
        return TRUE;
    }
    CString attribute;
    if (!GetFileExtendedAttribute_QUSLOBJ(session, m_strSaveFileLibrary, m_strSaveFile, attribute))
    {
        SetError("Unable to determine the type of file specified", 0, static_cast<int>(IDC_SAVELIB_SAVF), 0, FALSE,
                 FALSE);
        return FALSE;
    }
    attribute.Trim();
    if (attribute != "SAVF")
    {
        SetError("The file specified is not a save file.", 0, static_cast<int>(IDC_SAVELIB_SAVF), 0, FALSE, FALSE);
        return FALSE;
    }
    if (SetError("The save file has data.  Clear it?", 0, 0, MB_YESNO, TRUE, TRUE) != ID_MESSAGE_BAR_YES)
        return FALSE;
    if (session->RunCommand(m_strSystemName, "QSYS/CLRSAVF FILE(" + qualified + ")") != 0)
    {
        session->DisplayHostError("Unable to clear save file " + where, FALSE);
        return FALSE;
    }
    return TRUE;
}

void CVantrelSaveLibDlg::OnOK()
{
    if (IsBusy())
        return;
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    BOOL ready = FALSE;
    {
        CBusyGuard<CVantrelSaveLibDlg> busy(this, FALSE);
        UpdateData(TRUE);
        TrimUpper(m_strSaveFile);
        TrimUpper(m_strSaveFileLibrary);
        m_strLibrary.Trim();
        // The base's OK reads the controls again: they show the names as they are used.
        UpdateData(FALSE);
        if (!IsHostObjectName(m_strSaveFileLibrary) || !IsHostObjectName(m_strSaveFile))
        {
            SetError("The save file specified is not correct.", 0, static_cast<int>(IDC_SAVELIB_SAVF), 0, FALSE, FALSE);
            return;
        }
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
        if (!session)
            return;
        ready = PrepareSaveFile(session);
    }
    if (!ready)
        return;
    CVantrelPreferences::SetString(kPrefSaveFile, m_strSaveFile, TRUE);
    CVantrelPreferences::SetString(kPrefSaveLibrary, m_strSaveFileLibrary, TRUE);
    CVantrelPreferences::SetString(kPrefTargetRelease, m_strTargetRelease, TRUE);
    CVantrelPreferences::SetString(kPrefCompression, m_strDataCompression, TRUE);
    CVantrelDlg::OnOK();
}

// One row a field, its label beside it; OK and Cancel on the last row.
void CVantrelSaveLibDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 6;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const std::pair<UINT, UINT> rows[] = {{IDC_SAVELIB_LIBRARY_LABEL, IDC_SAVELIB_LIBRARY},
                                          {IDC_SAVELIB_SAVF_LIBRARY_LABEL, IDC_SAVELIB_SAVF_LIBRARY},
                                          {IDC_SAVELIB_SAVF_LABEL, IDC_SAVELIB_SAVF},
                                          {IDC_SAVELIB_RELEASE_LABEL, IDC_SAVELIB_RELEASE},
                                          {IDC_SAVELIB_COMPRESSION_LABEL, IDC_SAVELIB_COMPRESSION}};
    for (int i = 0; i < 5; ++i)
    {
        PlaceInColumns(*this, static_cast<int>(rows[i].first), 0, 2.5, r + i, bFirstPass);
        PlaceInColumns(*this, static_cast<int>(rows[i].second), 2.5, 8, r + i, bFirstPass);
    }
    PlaceInColumns(*this, static_cast<int>(IDOK), 4, 6, r + 5, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6, 8, r + 5, bFirstPass);
}
