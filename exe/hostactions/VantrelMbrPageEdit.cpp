#include "VantrelMbrPageEdit.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CopyOptions.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "ListFormats.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "ResourceIds.h"
#include "TextHelpers.h"
#include "VantrelClipboard.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <cmath>


IMPLEMENT_DYNAMIC(CVantrelMbrPageEdit, CVantrelMbrPage)

BEGIN_MESSAGE_MAP(CVantrelMbrPageEdit, CVantrelMbrPage)
ON_EN_CHANGE(IDC_MEMBER_EDIT_SOURCE, OnSourceChange)
ON_EN_VSCROLL(IDC_MEMBER_EDIT_SOURCE, OnSourceScroll)
END_MESSAGE_MAP()

namespace
{
bool IsClSource(const CString& type)
{
    return type == "CLP" || type == "CLLE";
}

// Sources the host compiles only from their own members' text: written back whole.
bool IsAlwaysWritten(const CString& type)
{
    return type == "CMD" || type == "C" || type == "SQLC" || type == "SQLCPP";
}

// The text right-aligned in a field of the width (no padding when it is as wide or wider).
CString PadLeft(const CString& text, int width)
{
    CString padded = text;
    while (padded.GetLength() < width)
        padded = " " + padded;
    return padded;
}

// Neither a ":" (a label) nor a "/" (a library) before the first blank of the text.
bool NamesBareCommand(const CString& text)
{
    const CString probe = text + " ";
    const int blank = probe.Find(' ');
    const int slash = probe.Find('/');
    const int colon = probe.Find(':');
    return !(slash >= 0 && slash < blank) && !(colon >= 0 && colon < blank);
}
} // namespace

CVantrelMbrPageEdit::CVantrelMbrPageEdit(const CString& system, const CString& library, const CString& file,
                                         const CString& member, const CString& sourceType, int saveAtOnce)
    : CVantrelMbrPage(system, library, file, member, sourceType, CString(), IDD_MEMBER_PAGE_EDIT,
                      "CVantrelMbrPage"),
      m_iSaveAtOnce(saveAtOnce), m_strAlias(library + "_" + file + "_" + member),
      m_strEditPath("/QSYS.LIB/" + library + ".LIB/" + file + ".FILE/" + member + ".MBR"),
      m_iQualify(CVantrelPreferences::GetInt(kQualifyPreference, 0))
{
    m_pDefinition = new CVantrelQueryDefinition(system, CString(), CString(), CString());
}

CString CVantrelMbrPageEdit::AliasStatement(const CString& alias, const CString& library, const CString& file,
                                            const CString& member)
{
    return "CREATE OR REPLACE ALIAS QTEMP/" + alias + " for " + library + "/" + file + "(" + member + ")";
}

CString CVantrelMbrPageEdit::SourceQuery(const CString& alias, const CString& sourceType)
{
    if (sourceType.Find("RPG") >= 0)
        return "SELECT SRCSEQ, SRCDAT, SUBSTR(SRCDTA, 6) AS SRCDTA FROM QTEMP/" + alias;
    return "SELECT * FROM QTEMP/" + alias;
}

CString CVantrelMbrPageEdit::QualifyLine(const CString& text, int lineNumber, CString& previous, CString& problems)
{
    const bool continued = previous.Right(1) == "+" || previous.Right(1) == "-";
    CString g = text;
    g.TrimRight();
    CString t = g;
    t.Trim();
    if (g.GetLength() > 75)
        g.TrimLeft();
    if (g.GetLength() <= 75)
    {
        const int indent = g.GetLength() - t.GetLength();
        const int qualified = t.Find("QSYS/");
        CString result = text;
        if (!((qualified >= 0 && qualified <= indent) || t.Left(1) == "/" || t.IsEmpty() || continued))
        {
            result = g.Mid(indent);
            if (NamesBareCommand(result))
                result = (indent <= 5 ? CString("QSYS/") : PadLeft("QSYS/", indent)) + result;
        }
        previous = t;
        return result;
    }
    const bool candidate = g.Find("QSYS/") < 0 && g.Left(1) != "/" && !g.IsEmpty() && !continued;
    if (candidate)
    {
        const bool bare = NamesBareCommand(g);
        const int open = g.Find("/*");
        const int close = g.Find("*/");
        if (open >= 0 && close >= 0)
        {
            const CString piece = g.Mid(open, close);
            CString shorter = piece;
            shorter.Replace("  ", "");
            CString result = g;
            result.Replace(piece, shorter);
            // A label or a library before the command keeps the line as it stands.
            if (result.GetLength() < 75 && bare)
                result = "QSYS/" + result;
            g = result;
        }
        if (bare && g.GetLength() >= 75)
            problems += IntToString(lineNumber) + " - " + g + "\r\n";
    }
    previous = g;
    return g;
}

std::vector<CString> CVantrelMbrPageEdit::SplitLines(const CString& text)
{
    std::vector<CString> lines;
    int start = 0;
    while (start < text.GetLength())
    {
        const int end = text.Find("\r\n", start);
        if (end < 0)
        {
            lines.push_back(text.Mid(start));
            break;
        }
        lines.push_back(text.Mid(start, end - start));
        start = end + 2;
    }
    return lines;
}

double CVantrelMbrPageEdit::DateOfTimestamp(const CString& timestamp)
{
    if (timestamp.GetLength() <= 20)
        return 240216;
    return TextToInt(timestamp.Mid(2, 2) + timestamp.Mid(5, 2) + timestamp.Mid(8, 2));
}

CString CVantrelMbrPageEdit::InsertStatement(const CString& alias, const SourceLine& line)
{
    CString text = line.text;
    text.Replace("'", "''");
    return "INSERT INTO QTEMP/" + alias + " VALUES(" + FormatDouble(line.sequence, 1) + ", " +
           IntToString(static_cast<int>(line.date)) + ", '" + text + "')";
}

void CVantrelMbrPageEdit::DoDataExchange(CDataExchange* pDX)
{
    CVantrelMbrPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_MEMBER_EDIT_QUALIFY, m_iQualify);
    DDX_Text(pDX, IDC_MEMBER_EDIT_PATH, m_strEditPath);
    DDX_Control(pDX, IDC_MEMBER_EDIT_SOURCE, m_editSource);
    DDX_Text(pDX, IDC_MEMBER_EDIT_SOURCE, m_strSource);
    DDX_Control(pDX, IDC_MEMBER_EDIT_LINES, m_editLines);
    DDX_Text(pDX, IDC_MEMBER_EDIT_LINES, m_strLineNumbers);
}

void CVantrelMbrPageEdit::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dColumns = 20;
    m_grid.m_dRows = 12;
    CVantrelMbrPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInRows(IDC_MEMBER_EDIT_PATH, 0, Break(14), row, row + 1, bFirstPass);
    PlaceInRows(IDC_MEMBER_EDIT_QUALIFY, Break(14), 1, row, row + 1, bFirstPass);
    const double top = (row + 1) * m_grid.m_dRowFraction;
    // The template's panes: the first pass runs before the page subclasses them.
    PlaceControl(IDC_MEMBER_EDIT_LINES, 0, top, Break(2), 1, bFirstPass, row + 1);
    PlaceControl(IDC_MEMBER_EDIT_SOURCE, Break(2), top, 1, 1, bFirstPass, row + 1);
}

void CVantrelMbrPageEdit::OnSourceChange()
{
    if (m_bFilling || !m_editSource.GetSafeHwnd())
        return;
    CString shown;
    m_editSource.GetWindowText(shown);
    if (shown != m_strSource)
        m_bChanged = TRUE;
}

void CVantrelMbrPageEdit::OnSourceScroll()
{
    if (!m_editSource.GetSafeHwnd() || !m_editLines.GetSafeHwnd())
        return;
    const int difference = m_editSource.GetFirstVisibleLine() - m_editLines.GetFirstVisibleLine();
    if (difference != 0)
        m_editLines.LineScroll(difference);
}

BOOL CVantrelMbrPageEdit::OnInitDialog()
{
    CVantrelMbrPage::OnInitDialog();
    LoadSource();
    return TRUE;
}

BOOL CVantrelMbrPageEdit::Fetch(int limit)
{
    // One connection for the alias and every statement over it: QTEMP is its job's.
    if (!m_pDataManager->HasConnection() && !m_pDataManager->CreateConnectionHandles(TRUE))
        return FALSE;
    return m_pDataManager->RetrieveAllRecordsIntoCache(limit <= 0, limit, FALSE, FALSE, FALSE, -1);
}

void CVantrelMbrPageEdit::LoadSource()
{
    if (!m_editSource.GetSafeHwnd())
        m_editSource.SubclassDlgItem(IDC_MEMBER_EDIT_SOURCE, this);
    if (!m_editLines.GetSafeHwnd())
        m_editLines.SubclassDlgItem(IDC_MEMBER_EDIT_LINES, this);
    if (CVantrelFont* font = CVantrelPreferences::GetFixedFont())
    {
        m_editSource.SetFont(font, FALSE);
        m_editLines.SetFont(font, FALSE);
    }
    m_editSource.SendMessage(EM_LIMITTEXT, kSourceLimit, 0);
    if (m_strSourceType.Find("RPG") >= 0)
        m_editSource.SetReadOnly(TRUE);
    if (CWnd* qualify = GetDlgItem(IDC_MEMBER_EDIT_QUALIFY))
        qualify->ShowWindow(IsClSource(m_strSourceType) ? SW_SHOW : SW_HIDE);

    m_pDefinition->SetSQL(SourceQuery(m_strAlias, m_strSourceType));
    delete m_pDataManager;
    m_pDataManager =
        new CODBCDataManager(m_pDefinition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    // The alias goes first, on the connection that then reads and writes through it.
    m_pDataManager->m_vecPreSQLStatements = {
        AliasStatement(m_strAlias, m_strLibraryName, m_strFileName, m_strMemberName)};
    m_lines.clear();
    m_written.clear();
    m_original.clear();
    m_bTooLarge = false;
    m_strLineNumbers.Empty();
    m_strSource.Empty();
    // Every line: a member cut short here would lose its rest when written back.
    if (Fetch(0))
    {
        for (m_pDataManager->MoveFirstRow(); !m_pDataManager->IsEOF(); m_pDataManager->MoveNextRow())
        {
            CString text;
            CString sequence;
            CString date;
            m_pDataManager->GetFieldValue("SRCDTA", text);
            m_pDataManager->GetFieldValue("SRCSEQ", sequence);
            m_pDataManager->GetFieldValue("SRCDAT", date);
            text.Replace("\t", " ");
            m_lines.push_back({TextToDouble(sequence), TextToDouble(date), text, 0});
            m_strLineNumbers += sequence + "\r\n";
        }
        m_written = m_lines;
        m_original = m_lines;
    }
    else
        VANTREL_LOG("Member source not loaded: " + m_pDataManager->GetLastErrorText(), LOG_ERROR,
                    "CVantrelMbrPageEdit::OnInitDialog");
    if (m_pDataManager->HasConnection())
    {
        m_pDataManager->CloseCursor();
        CString previous;
        CString problems;
        for (size_t i = 0; i < m_lines.size(); ++i)
        {
            SourceLine& line = m_lines[i];
            if (IsAlwaysWritten(m_strSourceType))
                m_bChanged = TRUE;
            else if (m_iQualify && IsClSource(m_strSourceType))
            {
                m_bChanged = TRUE;
                line.text = QualifyLine(line.text, static_cast<int>(i) + 1, previous, problems);
            }
            m_strSource += line.text + "\r\n";
        }
        if (m_strSource.GetLength() > kSourceLimit)
        {
            m_bTooLarge = true;
            ShowPageError(kTooMuchData);
            m_editSource.SetReadOnly(TRUE);
        }
        if (!problems.IsEmpty())
            ReportProblems(problems);
    }
    ShowMembers();
}

void CVantrelMbrPageEdit::ReportProblems(const CString& problems)
{
    CCopyOptions options;
    CString format;
    format.LoadString(IDS_FORMAT_TSV);
    CVantrelPreferences::GetOutputFormat(options, format);
    const BOOL copied = CopyTextToClipboard(GetSafeHwnd(), options.m_strDocumentStart + problems + options.m_strDocumentEnd,
                                            options.m_nClipboardFormat);
    ShowPageError(copied ? "Unable to qualify all commands to QSYS.  Bad lines have been copied to the clipboard but "
                           "include the following: \r\n " + problems
                         : "Unable to qualify all commands to QSYS.  They were the following:\r\n " + problems);
}

int CVantrelMbrPageEdit::SourceDataLength()
{
    // The record length of the file's one format, less the sequence number and date.
    constexpr int kSequenceAndDate = 12;
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    UserSpaceList list;
    CString qualified = PadOrTruncate(m_strFileName, 10) + m_strLibraryName;
    qualified.MakeUpper();
    int length = 0;
    if (ListRecordFormats_QUSLRCD(session, list, qualified, "RCDL0200") && list.m_iSize > 0)
    {
        BYTE* raw = nullptr;
        if (RetrieveUserSpace_QUSRTVUS(session, list.m_strSpace, list.m_iStart, list.m_iSize, nullptr, &raw) && raw)
            length = ReadInt(raw, hostfmt::RCDL0200::RecordLength) - kSequenceAndDate;
    }
    if (!list.m_strSpace.IsEmpty())
        DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    return std::max(length, 0);
}

CString CVantrelMbrPageEdit::LongLineError(const std::vector<SourceLine>& lines, int dataLength)
{
    if (dataLength <= 0)
        return CString();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text.GetLength() > dataLength)
            return "Line " + IntToString(static_cast<int>(i) + 1) + " is longer than the member's " +
                   IntToString(dataLength) + " characters: nothing was saved.";
    return CString();
}

bool CVantrelMbrPageEdit::WriteLines(const std::vector<SourceLine>& lines)
{
    if (!m_pDataManager->ExecuteSQLStatement("DELETE FROM QTEMP/" + m_strAlias, TRUE))
        return false;
    for (const SourceLine& line : lines)
        if (!m_pDataManager->ExecuteSQLStatement(InsertStatement(m_strAlias, line), TRUE))
            return false;
    return true;
}

BOOL CVantrelMbrPageEdit::SaveChanges()
{
    // The edit holds only part of a member over its limit: nothing is written back.
    if (!m_bChanged || m_bTooLarge)
        return TRUE;
    CBusyGuard<CAppPropertyPage> busy(this, TRUE);
    if (GetSafeHwnd())
        UpdateData(TRUE);
    CVantrelPreferences::SetInt(kQualifyPreference, m_iQualify, TRUE);
    if (m_strSourceType == "RPGLE" || m_strSourceType == "SQLRPGLE")
    {
        ShowPageError(kRpgRefused);
        return TRUE;
    }
    CString type = m_strSourceType;
    TrimUpper(type);
    if (!GetRPCConnection(m_strSystemName) || !m_pDataManager)
        return FALSE;
    SetError(kUpdating, 0, 0, 0, FALSE, TRUE);

    const double today = DateOfTimestamp(FormatLocalTimestamp());
    m_written.clear();
    const std::vector<CString> texts = SplitLines(m_strSource);
    // Sequence numbers fit the column's 9999.99: a member of more lines is numbered in tenths.
    const double step = texts.size() <= 9999 ? 1.0 : std::floor(99999.0 / static_cast<double>(texts.size())) / 10.0;
    if (step < 0.1)
    {
        SetError(kTooMuchData, 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    int number = 0;
    for (const CString& text : texts)
        m_written.push_back({std::round(++number * step * 10.0) / 10.0, today, text, 1});

    // A line the member's data column cannot hold refuses the save before anything is deleted.
    const CString tooLong = LongLineError(m_written, SourceDataLength());
    if (!tooLong.IsEmpty())
    {
        SetError(tooLong, 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }

    m_pDefinition->SetSQL("SELECT COUNT(*) AS ROWS FROM QTEMP/" + m_strAlias);
    int rows = 0;
    if (Fetch(1) && !m_pDataManager->IsEOF())
    {
        CString count;
        m_pDataManager->MoveFirstRow();
        m_pDataManager->GetFieldValue("ROWS", count);
        rows = TextToInt(count);
    }
    if (!m_pDataManager->HasConnection())
        return FALSE;
    m_pDataManager->CloseCursor();
    if (rows > 0 && !m_pDataManager->ExecuteSQLStatement("DELETE FROM QTEMP/" + m_strAlias, TRUE))
    {
        SetError(kClearFailed, 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    for (const SourceLine& line : m_written)
        if (!m_pDataManager->ExecuteSQLStatement(InsertStatement(m_strAlias, line), TRUE))
        {
            // The member as it was loaded, written again; only when that fails too is it lost.
            SetError(WriteLines(m_original) ? kInsertFailedRestored : kInsertFailed, 0, 0, 0, FALSE, TRUE);
            return FALSE;
        }
    m_bChanged = FALSE;
    ShowReadyMessage(this);
    return TRUE;
}
