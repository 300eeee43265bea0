#include "VantrelStartTmpStgCollectionDlg.h"

#include "HostApiWrappers.h"
#include "HostNames.h"
#include "NumberText.h"
#include "StoredProcedureMgrLink.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"

#include <climits>

IMPLEMENT_DYNAMIC(CVantrelStartTmpStgCollectionDlg, CVantrelDlg)

namespace
{
constexpr const char* kRoutine = "QZKMSYSTMP";
constexpr const char* kPrefix = "CVantrelStartTmpStgCollectionDlg_";

CString Preference(const char* member)
{
    return CString(kPrefix) + member;
}
} // namespace

CVantrelStartTmpStgCollectionDlg::CVantrelStartTmpStgCollectionDlg(const CString& system, CWnd* parent)
    : CVantrelDlg(kTemplate, system, parent, FALSE)
{
    m_strOutputLibrary = CVantrelPreferences::GetString(Preference("m_strOutputLibrary"), "QZKMDATA");
    m_strJobFilter = CVantrelPreferences::GetString(Preference("m_strJobFilter"), "");
    m_strIntervalDuration = CVantrelPreferences::GetString(Preference("m_strIntervalDuration"), "10");
    m_strMaxIntervals = CVantrelPreferences::GetString(Preference("m_strMaxIntervals"), "6");
    m_iSubmitJob = CVantrelPreferences::GetInt(Preference("m_iSubmitJob"), 1);
}

BOOL CVantrelStartTmpStgCollectionDlg::OnInitDialog()
{
    SetSmallIcon(kIcon);
    CString title;
    GetWindowText(title);
    SetTitleWithSystem(title);
    return CVantrelDlg::OnInitDialog();
}

void CVantrelStartTmpStgCollectionDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TS_LIBRARY, m_strOutputLibrary);
    DDX_Text(pDX, IDC_TS_NAME, m_strCollectionName);
    DDX_Text(pDX, IDC_TS_FILTER, m_strJobFilter);
    DDX_Text(pDX, IDC_TS_DURATION, m_strIntervalDuration);
    DDX_Text(pDX, IDC_TS_INTERVALS, m_strMaxIntervals);
    DDX_Text(pDX, IDC_TS_DESCRIPTION, m_strDescription);
    DDX_Check(pDX, IDC_TS_SUBMIT, m_iSubmitJob);
}

void CVantrelStartTmpStgCollectionDlg::Request::Clean()
{
    for (CString* each : {&library, &name, &filter, &duration, &intervals})
        TrimUpper(*each);
    description = RemoveApostrophes(description);
}

int CVantrelStartTmpStgCollectionDlg::ReadWhole(const CString& text)
{
    const QString digits = text.Q().trimmed();
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : INT_MIN;
}

CVantrelStartTmpStgCollectionDlg::Refusal CVantrelStartTmpStgCollectionDlg::CheckLibrary(const Request& request)
{
    if (!request.library.IsEmpty() && !IsValidObjectName(request.library, false))
        return {IDC_TS_LIBRARY, "The output library name provided is not valid."};
    return {};
}

CVantrelStartTmpStgCollectionDlg::Refusal CVantrelStartTmpStgCollectionDlg::CheckValues(const Request& request)
{
    if (request.name.IsEmpty() || !IsValidObjectName(request.name, false))
        return {IDC_TS_NAME, "The collection name value is not valid."};
    const int duration = ReadWhole(request.duration);
    if (duration < 1 || duration > 1440)
        return {IDC_TS_DURATION, "The interval duration value of " + request.duration + " minute(s) is not valid."};
    const int intervals = ReadWhole(request.intervals);
    if (intervals < 0 || intervals > 9999)
        return {IDC_TS_INTERVALS, "The maximum intervals value of " + request.intervals + " is not valid."};
    if (request.description.GetLength() > 128)
        return {IDC_TS_DESCRIPTION, "The description exceeds 128 characters."};
    return {};
}

CString CVantrelStartTmpStgCollectionDlg::ParameterText(const Request& request)
{
    CString filter = request.filter;
    filter.Replace("'", "''");
    return "'" + filter + "', '" + request.library + "', '" + request.name + "', " +
           IntToString(ReadWhole(request.intervals)) + ", " + IntToString(ReadWhole(request.duration) * 60) + ", '" +
           request.description + "'";
}

void CVantrelStartTmpStgCollectionDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    Request request{m_strOutputLibrary, m_strCollectionName, m_strJobFilter,
                    m_strIntervalDuration, m_strMaxIntervals, m_strDescription};
    request.Clean();
    m_strDescription = request.description;
    if (const Refusal refusal = CheckLibrary(request); refusal.IsRefused())
        return ShowRefusal(*this, refusal);
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return;
    if (!CreateLibrary_CRTLIB(session, request.library, "1", TRUE, this))
        return;
    if (const Refusal refusal = CheckValues(request); refusal.IsRefused())
        return ShowRefusal(*this, refusal);

    CVantrelPreferences::SetString(Preference("m_strIntervalDuration"), request.duration, TRUE);
    CVantrelPreferences::SetString(Preference("m_strMaxIntervals"), request.intervals, TRUE);
    CVantrelPreferences::SetString(Preference("m_strOutputLibrary"), request.library, TRUE);
    CVantrelPreferences::SetString(Preference("m_strJobFilter"), request.filter, TRUE);
    CVantrelPreferences::SetInt(Preference("m_iSubmitJob"), m_iSubmitJob, TRUE);

    StoredProcedureMgrRequest ask;
    ask.owner = this;
    ask.ownerHandle = GetSafeHwnd();
    ask.system = GetSystemName();
    ask.componentType = kComponentType;
    const std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(ask);
    if (!manager)
        return;
    const BOOL submit = m_iSubmitJob ? TRUE : FALSE;
    manager->SetBatchMode(submit, FALSE);
    if (!manager->CreateRoutine(kRoutine) || !manager->BeginBatch())
        return;
    // The collector runs for its intervals: submitted, in a batch job of its name; otherwise
    // in the host job of the SQL statement queue, which keeps this window free meanwhile.
    const CString parameters = ParameterText(request);
    const BOOL called = submit ? manager->SubmitProcedureCall(kRoutine, parameters, kRoutine)
                               : manager->QueueProcedureCall(kRoutine, parameters,
                                                             "Temporary storage collection " + request.library + "/" +
                                                                 request.name + " ended.",
                                                             TRUE);
    if (called)
        CVantrelDlg::OnOK();
}
