#include "VantrelSaveDlg.h"

#include "BusyGuard.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CoreMessages.h"
#include "GridPlacement.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "SaveLibraryIds.h"
#include "TextHelpers.h"
#include "TreeLinks.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

IMPLEMENT_DYNAMIC(CVantrelSaveDlg, CVantrelDlg)

namespace
{
constexpr const char* kPrefSaveFile = "SaveFile";
constexpr const char* kPrefSaveLibrary = "SaveLib";
constexpr const char* kPrefTargetRelease = "TGTRLS";
constexpr const char* kPrefCompression = "DTACPR";

const char* const kCompressions[] = {"*NO", "*YES", "*LOW", "*MEDIUM", "*HIGH"};
} // namespace

CVantrelSaveDlg::CVantrelSaveDlg(const Family& family, const CString& system, const CString& library, CWnd* parent)
    : CVantrelDlg(family.templateId, system, parent, FALSE), m_strLibrary(library),
      m_strSaveFile(CVantrelPreferences::GetString(kPrefSaveFile, "A")),
      m_strSaveFileLibrary(CVantrelPreferences::GetString(kPrefSaveLibrary, "QZKMTMP")),
      m_strTargetRelease(CVantrelPreferences::GetString(kPrefTargetRelease, "*CURRENT")),
      m_strDataCompression(CVantrelPreferences::GetString(kPrefCompression, "*LOW")), m_family(family)
{
}

CString CVantrelSaveDlg::SaveFileAndOptions() const
{
    return "SAVF(" + m_strSaveFileLibrary + "/" + m_strSaveFile + ") TGTRLS(" + TargetRelease() + ") DTACPR(" +
           m_strDataCompression + ")";
}

CString CVantrelSaveDlg::TargetRelease() const
{
    return m_strTargetRelease.IsEmpty() ? CString("*CURRENT") : m_strTargetRelease;
}

BOOL CVantrelSaveDlg::OnInitDialog()
{
    SetSmallIcon(m_family.icon);
    CVantrelDlg::OnInitDialog();
    AddTips();
    if (m_family.firstRelease)
        m_strTargetRelease = m_family.firstRelease;
    FillReleaseCombo(static_cast<int>(IDC_SAVELIB_RELEASE), m_strTargetRelease);
    // A stored release this host's list lacks would leave the box empty and the command's
    // TGTRLS without a value.
    auto* releases = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_SAVELIB_RELEASE)));
    if (!releases || releases->FindStringExact(-1, m_strTargetRelease.GetString()) < 0)
        m_strTargetRelease = "*CURRENT";
    if (auto* compression = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_SAVELIB_COMPRESSION))))
        for (const char* item : kCompressions)
            compression->AddString(item);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelSaveDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_SAVELIB_SAVF_LIBRARY), m_strSaveFileLibrary);
    DDX_Text(dx, static_cast<int>(IDC_SAVELIB_SAVF), m_strSaveFile);
    DDX_CBStringExact(dx, static_cast<int>(IDC_SAVELIB_RELEASE), m_strTargetRelease);
    DDX_CBStringExact(dx, static_cast<int>(IDC_SAVELIB_COMPRESSION), m_strDataCompression);
}

BOOL CVantrelSaveDlg::PrepareSaveFile(CVantrelRPC* session)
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

bool CVantrelSaveDlg::ChooseSave(SaveChoice& choice)
{
    if (DoModal() != IDOK)
        return false;
    choice.command = GetSaveCommand();
    choice.saveFileLibrary = m_strSaveFileLibrary;
    choice.saveFile = m_strSaveFile;
    return true;
}

void CVantrelSaveDlg::OnOK()
{
    if (IsBusy())
        return;
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    BOOL ready = FALSE;
    {
        CBusyGuard<CVantrelSaveDlg> busy(this, FALSE);
        UpdateData(TRUE);
        if (m_family.upperCaseNames)
        {
            TrimUpper(m_strSaveFile);
            TrimUpper(m_strSaveFileLibrary);
        }
        else
        {
            m_strSaveFile.TrimRight();
            m_strSaveFileLibrary.TrimRight();
        }
        m_strLibrary.Trim();
        // The base's OK reads the controls again: they show the names as they are used.
        UpdateData(FALSE);
        // The names go into CL commands: only object names, lower case where the dialog keeps it.
        const bool lower = !m_family.upperCaseNames;
        const auto valid = [lower](const CString& name)
        { return lower ? IsValidObjectName(name, true) && name.GetLength() <= 10 : IsHostObjectName(name); };
        if (!valid(m_strSaveFileLibrary) || !valid(m_strSaveFile))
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
    if (m_family.storesPreferences)
    {
        CVantrelPreferences::SetString(kPrefSaveFile, m_strSaveFile, TRUE);
        CVantrelPreferences::SetString(kPrefSaveLibrary, m_strSaveFileLibrary, TRUE);
        CVantrelPreferences::SetString(kPrefTargetRelease, m_strTargetRelease, TRUE);
        CVantrelPreferences::SetString(kPrefCompression, m_strDataCompression, TRUE);
    }
    CVantrelDlg::OnOK();
}

// One row a field, its label beside it; OK and Cancel on the last row.
void CVantrelSaveDlg::InitResizeLayout(BOOL bFirstPass)
{
    const std::vector<std::pair<UINT, UINT>> rows = FieldRows();
    m_grid.m_dRows = static_cast<double>(rows.size() + 1);
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceLabelledRows(*this, rows, 2.5, 8, r, bFirstPass);
    const double last = r + static_cast<double>(rows.size());
    PlaceInColumns(*this, static_cast<int>(IDOK), 4, 6, last, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6, 8, last, bFirstPass);
}
