#include "VantrelObjectPageGen.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "ObjectDescriptionTexts.h"
#include "ObjectPropertiesIds.h"
#include "TextHelpers.h"
#include "VantrelObjectPropertiesSheet.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVantrelObjectPageGen, CVantrelObjectPage)

BEGIN_MESSAGE_MAP(CVantrelObjectPageGen, CVantrelObjectPage)
ON_BN_CLICKED(CVantrelObjectPageGen::kSourceSwitch, OnFillList)
END_MESSAGE_MAP()

namespace
{
// The attributes only the host's object statistics tell.
CString ObjectAttributes::*const kStatisticsOnly[] = {&ObjectAttributes::sqlName,
                                                      &ObjectAttributes::sqlType,
                                                      &ObjectAttributes::userAttribute,
                                                      &ObjectAttributes::allowChange,
                                                      &ObjectAttributes::changedByProgram,
                                                      &ObjectAttributes::compressed,
                                                      &ObjectAttributes::licensedProgram,
                                                      &ObjectAttributes::licensedProgramVersion,
                                                      &ObjectAttributes::compiler,
                                                      &ObjectAttributes::compilerVersion,
                                                      &ObjectAttributes::controlLevel,
                                                      &ObjectAttributes::ptf,
                                                      &ObjectAttributes::apar,
                                                      &ObjectAttributes::size,
                                                      &ObjectAttributes::freed,
                                                      &ObjectAttributes::creatingRelease,
                                                      &ObjectAttributes::createAuthority,
                                                      &ObjectAttributes::audit,
                                                      &ObjectAttributes::digitallySigned,
                                                      &ObjectAttributes::trustedSource,
                                                      &ObjectAttributes::multipleSignatures,
                                                      &ObjectAttributes::aspName,
                                                      &ObjectAttributes::associatedSpaceSize,
                                                      &ObjectAttributes::spaceAlignment,
                                                      &ObjectAttributes::journaled,
                                                      &ObjectAttributes::journalName,
                                                      &ObjectAttributes::journalLibrary,
                                                      &ObjectAttributes::journalImages,
                                                      &ObjectAttributes::omitJournalEntry,
                                                      &ObjectAttributes::remoteJournalFilter,
                                                      &ObjectAttributes::journalStart,
                                                      &ObjectAttributes::saveWhileActive,
                                                      &ObjectAttributes::lastUsed,
                                                      &ObjectAttributes::daysUsed,
                                                      &ObjectAttributes::lastReset};

// The statistics' columns and the attributes they fill.
struct StatisticsColumn
{
    const char* name;
    CString ObjectAttributes::*member;
};
const StatisticsColumn kStatisticsColumns[] = {
    {"OBJNAME", &ObjectAttributes::name},
    {"OBJLIB", &ObjectAttributes::library},
    {"OBJTYPE", &ObjectAttributes::type},
    {"OBJTEXT", &ObjectAttributes::text},
    {"OBJATTRIBUTE", &ObjectAttributes::attribute},
    {"OBJOWNER", &ObjectAttributes::owner},
    {"OBJDEFINER", &ObjectAttributes::creator},
    {"OBJCREATED", &ObjectAttributes::created},
    {"OBJLONGNAME", &ObjectAttributes::sqlName},
    {"SQL_OBJECT_TYPE", &ObjectAttributes::sqlType},
    {"SOURCE_FILE", &ObjectAttributes::sourceFile},
    {"SOURCE_LIBRARY", &ObjectAttributes::sourceLibrary},
    {"SOURCE_MEMBER", &ObjectAttributes::sourceMember},
    {"SOURCE_TIMESTAMP", &ObjectAttributes::sourceChanged},
    {"USER_DEFINED_ATTRIBUTE", &ObjectAttributes::userAttribute},
    {"ALLOW_CHANGE_BY_PROGRAM", &ObjectAttributes::allowChange},
    {"CHANGED_BY_PROGRAM", &ObjectAttributes::changedByProgram},
    {"COMPRESSED", &ObjectAttributes::compressed},
    {"LICENSED_PROGRAM", &ObjectAttributes::licensedProgram},
    {"LICENSED_PROGRAM_VERSION", &ObjectAttributes::licensedProgramVersion},
    {"COMPILER", &ObjectAttributes::compiler},
    {"COMPILER_VERSION", &ObjectAttributes::compilerVersion},
    {"OBJECT_CONTROL_LEVEL", &ObjectAttributes::controlLevel},
    {"PTF_NUMBER", &ObjectAttributes::ptf},
    {"APAR_ID", &ObjectAttributes::apar},
    {"OBJSIZE", &ObjectAttributes::size},
    {"STORAGE_FREED", &ObjectAttributes::freed},
    {"CREATED_SYSTEM", &ObjectAttributes::createdOnSystem},
    {"CREATED_SYSTEM_VERSION", &ObjectAttributes::creatingRelease},
    {"OBJECT_DOMAIN", &ObjectAttributes::domain},
    {"CHANGE_TIMESTAMP", &ObjectAttributes::changed},
    {"CREATE_AUTHORITY", &ObjectAttributes::createAuthority},
    {"OBJECT_AUDIT", &ObjectAttributes::audit},
    {"OBJECT_SIGNED", &ObjectAttributes::digitallySigned},
    {"SYSTEM_TRUSTED_SOURCE", &ObjectAttributes::trustedSource},
    {"MULTIPLE_SIGNATURES", &ObjectAttributes::multipleSignatures},
    {"IASP_NAME", &ObjectAttributes::aspName},
    {"IASP_NUMBER", &ObjectAttributes::asp},
    {"OVERFLOW_STORAGE", &ObjectAttributes::overflowed},
    {"ASSOCIATED_SPACE_SIZE", &ObjectAttributes::associatedSpaceSize},
    {"OPTIMUM_SPACE_ALIGNMENT", &ObjectAttributes::spaceAlignment},
    {"JOURNALED", &ObjectAttributes::journaled},
    {"JOURNAL_NAME", &ObjectAttributes::journalName},
    {"JOURNAL_LIBRARY", &ObjectAttributes::journalLibrary},
    {"JOURNAL_IMAGES", &ObjectAttributes::journalImages},
    {"OMIT_JOURNAL_ENTRY", &ObjectAttributes::omitJournalEntry},
    {"REMOTE_JOURNAL_FILTER", &ObjectAttributes::remoteJournalFilter},
    {"JOURNAL_START_TIMESTAMP", &ObjectAttributes::journalStart},
    {"SAVE_TIMESTAMP", &ObjectAttributes::saved},
    {"RESTORE_TIMESTAMP", &ObjectAttributes::restored},
    {"SAVE_WHILE_ACTIVE_TIMESTAMP", &ObjectAttributes::saveWhileActive},
    {"SAVE_DEVICE", &ObjectAttributes::device},
    {"SAVE_COMMAND", &ObjectAttributes::command},
    {"SAVE_LABEL", &ObjectAttributes::label},
    {"SAVE_FILE_NAME", &ObjectAttributes::saveFile},
    {"SAVE_FILE_LIBRARY", &ObjectAttributes::saveFileLibrary},
    {"SAVE_VOLUME", &ObjectAttributes::volume},
    {"SAVE_SEQUENCE_NUMBER", &ObjectAttributes::sequence},
    {"LAST_SAVE_SIZE", &ObjectAttributes::lastSaveSize},
    {"LAST_USED_TIMESTAMP", &ObjectAttributes::lastUsed},
    {"DAYS_USED_COUNT", &ObjectAttributes::daysUsed},
    {"LAST_RESET_TIMESTAMP", &ObjectAttributes::lastReset},
};
} // namespace

CVantrelObjectPageGen::CVantrelObjectPageGen(const CString& system, const CString& library, const CString& object,
                                             const CString& type, const CString& description)
    : CVantrelObjectPage(system, library, object, type), m_strDescription(description),
      m_strInitialDescription(description), m_iSize(CVantrelPreferences::GetInt(kSourcePreference, 0))
{
    m_nTemplateID = IDD_OBJECT_PAGE_GENERAL;
}

CVantrelObjectPageGen::~CVantrelObjectPageGen()
{
    CVantrelPreferences::SetInt(kSourcePreference, m_iSize, TRUE);
}

void CVantrelObjectPageGen::OnFillList()
{
    if (!GetSafeHwnd())
        return;
    if (IsBusy())
    {
        SetError("Interface already in use.CVantrelObjectPageGen::OnFillList", 0, 0, 0, FALSE, FALSE);
        VANTREL_LOG("Interface already in use.", LOG_ERROR, "CVantrelObjectPageGen::OnFillList");
        return;
    }
    CBusyGuard<CAppPropertyPage> busy(this, TRUE);
    Refresh();
}

std::vector<std::pair<CString, CString>> CVantrelObjectPageGen::BuildRows(const ObjectAttributes& a)
{
    std::vector<std::pair<CString, CString>> rows;
    const auto add = [&rows](const char* label, CString value)
    {
        value.TrimRight();
        if (value.IsEmpty())
            return;
        rows.emplace_back(label, value == "-1" ? CString("*NOMAX") : value);
    };
    const auto bytes = [](const CString& value)
    { return value.IsEmpty() ? CString() : FormatByteSize(TextToInt64(value), true, false, true); };
    add("Object", a.name);
    add("Library", a.library);
    add("Type", a.type);
    add("Atrribute", a.attribute);
    add("Owner", a.owner);
    if (a.sqlName != a.name)
        add("SQL name", a.sqlName);
    add("SQL object type", a.sqlType);
    add("------Creation information:------", kSeparator);
    add("Created on", a.created);
    add("Created by", a.creator + " on system " + a.createdOnSystem + " (" + a.creatingRelease + ")");
    add("Object domain", a.domain);
    add("------Change/Usage information:------", kSeparator);
    add("Changed on", a.changed);
    add("Last used", a.lastUsed);
    add("Days used", a.daysUsed);
    add("  Last reset of days used", a.lastReset);
    add("Allow change by program", a.allowChange);
    add("Changed by program", a.changedByProgram);
    if (!a.createAuthority.IsEmpty() || !a.audit.IsEmpty())
    {
        add("------Auditing/Integrity information:------", kSeparator);
        add("Create authority", a.createAuthority);
        add("Object auditing value", a.audit);
        add("Digitally signed", a.digitallySigned);
        if (a.digitallySigned == "YES")
        {
            add("  System-trusted source", a.trustedSource);
            add("  Multiple signatures", a.multipleSignatures);
        }
    }
    add("------Storage Information------", kSeparator);
    add("Size", bytes(a.size));
    add("Associated space size ", bytes(a.associatedSpaceSize));
    add("Optimum space alignment", a.spaceAlignment);
    add("Freed", a.freed);
    add("Compressed", a.compressed);
    add("Object ASP number", a.asp == "0" ? CString("*SYSBAS") : a.asp);
    add("  Overflowed", a.overflowed);
    add("IASP name", a.aspName);
    if (!a.sourceFile.IsEmpty() || !a.userAttribute.IsEmpty() || !a.compiler.IsEmpty() || !a.ptf.IsEmpty())
    {
        add("------Service ------", kSeparator);
        add("Source file", a.sourceFile);
        add("Source library", a.sourceLibrary);
        add("Source member", a.sourceMember);
        add("User-defined attribute", a.userAttribute);
        add("Source file date/time", a.sourceChanged);
        if (!a.compiler.IsEmpty())
            add("Compiler", a.compiler + "  " + a.compilerVersion);
        add("Object control level", a.controlLevel);
        if (!a.licensedProgram.IsEmpty())
            add("Licensed program", a.licensedProgram + "  " + a.licensedProgramVersion);
        add("PTF number", a.ptf);
        add("APAR ID", a.apar);
    }
    if (a.journaled == "YES")
    {
        add("------Journaling------", kSeparator);
        add("Journaled", a.journaled);
        add("Journal name", a.journalName);
        add("Journal library", a.journalLibrary);
        add("Journal images", a.journalImages);
        add("Omit journal entry", a.omitJournalEntry);
        add("Remote journal filter", a.remoteJournalFilter);
        add("Journal timestamp", a.journalStart);
    }
    if (!a.lastSaveSize.IsEmpty())
    {
        add("------Save/Restore------", kSeparator);
        add("Saved on", a.saved);
        add("Restored on", a.restored);
        add("Save while active", a.saveWhileActive);
        add("Device type", a.device);
        add("Save command", a.command);
        add("Save file", a.saveFile);
        add("Save file library", a.saveFileLibrary);
        add("Save volume", a.volume);
        add("Save label", a.label);
        add("Save sequence number", a.sequence);
        add("Last save size", bytes(a.lastSaveSize));
    }
    return rows;
}

CString CVantrelObjectPageGen::ChangeDescriptionCommand(const CString& library, const CString& object,
                                                        const CString& type, const CString& description)
{
    // Names from a listed row reach the command only as host names.
    if (!IsHostObjectName(library) || !IsHostObjectName(object) || type.Left(1) != "*" ||
        !IsHostObjectName(type.Mid(1)))
        return CString();
    CString text = description;
    text.Replace("'", "''");
    return "QSYS/CHGOBJD OBJ(" + library + "/" + object + ") OBJTYPE(" + type + ") TEXT('" + text +
           "') USECOUNT(*NORESET)";
}

BOOL CVantrelObjectPageGen::OnInitDialog()
{
    const BOOL result = CVantrelObjectPage::OnInitDialog();
    if (!GetDlgItem(IDC_OBJECT_DESCRIPTION) || !GetDlgItem(IDC_OBJECT_ATTRIBUTES))
    {
        SetError("Dialog resource error.", 0, 0, 0, FALSE, TRUE);
        return TRUE;
    }
    GetDlgItem(IDC_OBJECT_DESCRIPTION)->SendMessage(EM_LIMITTEXT, kDescriptionLimit, 0);
    if (!m_list.GetSafeHwnd() && AttachList())
    {
        m_list.Init(this);
        m_list.AddColumn("Description", LVCFMT_LEFT);
        m_list.AddColumn("Value", LVCFMT_LEFT);
        m_list.EndFill(FALSE);
    }
    return result;
}

void CVantrelObjectPageGen::DoDataExchange(CDataExchange* pDX)
{
    CVantrelObjectPage::DoDataExchange(pDX);
    DDX_Check(pDX, kSourceSwitch, m_iSize);
    DDX_Text(pDX, IDC_OBJECT_DESCRIPTION, m_strDescription);
}

void CVantrelObjectPageGen::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelObjectPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    // The source switch on the path's row.
    PlacePathRow(Break(13), bFirstPass);
    PlaceInRows(kSourceSwitch, Break(13), 1, row, row + 1, bFirstPass);
    PlaceInRows(IDC_OBJECT_DESCRIPTION_LABEL, 0, Break(3), row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_OBJECT_DESCRIPTION, Break(3), 1, row + 1, row + 2, bFirstPass);
    if (m_list.GetSafeHwnd())
        PlaceControl(IDC_OBJECT_ATTRIBUTES, 0, (row + 2) * m_grid.m_dRowFraction, 1, 1, bFirstPass, row + 2, &m_list);
}

BOOL CVantrelObjectPageGen::DoInit()
{
    FillAttributes();
    // An object made from source gets the Source page, once.
    if (auto* sheet = dynamic_cast<CVantrelObjectPropertiesSheet*>(GetPropertySheet()))
        sheet->AddSourcePage(m_attributes.sourceFile, m_attributes.sourceLibrary, m_attributes.sourceMember,
                             m_attributes.sourceChanged);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CVantrelObjectPageGen::DoInitEnd()
{
    CAppPropertyPage::DoInitEnd();
    // Until the initialisation ends the page's own line shows only wait texts.
    if (!m_strFailure.IsEmpty())
        SetError(m_strFailure, 0, 0, 0, FALSE, TRUE);
    return TRUE;
}

BOOL CVantrelObjectPageGen::Refresh()
{
    return FillAttributes() && CAppPropertyPage::Refresh();
}

BOOL CVantrelObjectPageGen::FillAttributes()
{
    m_strFailure.Empty();
    if (GetSafeHwnd())
        UpdateData(TRUE);
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    if (!session)
    {
        m_strFailure = "No connection";
        SetError(m_strFailure, 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    m_list.DeleteAllItems();
    if (!(m_iSize ? ReadStatistics() : ReadDescription(session)))
    {
        SetError(m_strFailure, 0, 0, 0, FALSE, TRUE);
        m_list.EndFill(FALSE);
        UpdateData(FALSE);
        return FALSE;
    }
    m_attributes.domain = ObjectDomainText(m_attributes.domain);
    m_attributes.device = SaveDeviceText(m_attributes.device);
    m_strDescription = m_attributes.text;
    for (const auto& [label, value] : BuildRows(m_attributes))
    {
        const int row = m_list.InsertItem(m_list.GetItemCount(), label.GetString());
        m_list.SetItemText(row, 1, value.GetString());
    }
    m_list.EndFill(TRUE);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CVantrelObjectPageGen::ReadDescription(CVantrelRPC* session)
{
    CString qualified = PadOrTruncate(m_strObjectName, 10) + m_strLibraryName;
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveObjectDescriptionWithReason(session, qualified.MakeUpper(), m_strObjectType, &text, &raw,
                                             m_strFailure))
        return FALSE;
    ObjectAttributes read = ReadObjectAttributes(text, raw);
    // What only the statistics tell stays from their last reading, and so does the last save
    // of an object the description says was never saved.
    for (CString ObjectAttributes::*member : kStatisticsOnly)
        read.*member = m_attributes.*member;
    if (read.saveSize <= 0)
    {
        read.lastSaveSize = m_attributes.lastSaveSize;
        read.sequence = m_attributes.sequence;
    }
    m_attributes = read;
    m_attributes.name = m_strObjectName;
    m_attributes.library = m_strLibraryName;
    m_attributes.type = m_strObjectType;
    return TRUE;
}

BOOL CVantrelObjectPageGen::ReadStatistics()
{
    // The definition and manager of an earlier reading go first.
    delete m_pDataManager;
    m_pDataManager = nullptr;
    delete m_pDefinition;
    m_pDefinition = new CVantrelQueryDefinition(m_strSystemName, CString(), CString(), CString());
    if (!SetReportSQL(StatisticsStatement(m_strLibraryName, m_strObjectName, m_strObjectType)))
        m_pDefinition->SetSQL(StatisticsStatement(m_strLibraryName, m_strObjectName, m_strObjectType));
    m_pDataManager =
        new CODBCDataManager(m_pDefinition, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    for (int attempt = 0;; ++attempt)
    {
        if (m_pDataManager->CreateConnectionHandles(TRUE) &&
            m_pDataManager->RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1))
            break;
        m_strFailure = m_pDataManager->GetLastErrorText();
        if (m_pDataManager->HasConnection() || attempt > 0)
            return FALSE;
        // A lost connection is made again once and the statement run once more.
        m_pDataManager->Reset();
        m_pDataManager->ReconnectIfLost();
    }
    if (!m_pDataManager->IsEOF())
        ReadStatisticsRow(*m_pDataManager, m_attributes);
    return TRUE;
}

CString CVantrelObjectPageGen::StatisticsStatement(const CString& library, const CString& object, const CString& type)
{
    const auto literal = [](CString text)
    {
        text.Replace("'", "''");
        return text;
    };
    CString kind = type;
    kind.Remove('*');
    CString sql = "SELECT * FROM TABLE (QSYS2/OBJECT_STATISTICS('" + literal(library) + "','" + literal(kind) + "', '" +
                  literal(object) + "')) AS A";
    return sql.MakeUpper();
}

void CVantrelObjectPageGen::ReadStatisticsRow(CVirtualDataManager& manager, ObjectAttributes& a)
{
    for (const StatisticsColumn& column : kStatisticsColumns)
    {
        CString value;
        if (manager.GetFieldValue(column.name, value))
            a.*column.member = value.TrimRight();
    }
}

BOOL CVantrelObjectPageGen::SaveChanges()
{
    if (GetSafeHwnd())
        UpdateData(TRUE);
    m_strDescription.TrimRight();
    if (m_strDescription == m_strInitialDescription)
        return TRUE;
    const CString command =
        ChangeDescriptionCommand(m_strLibraryName, m_strObjectName, m_strObjectType, m_strDescription);
    if (command.IsEmpty())
    {
        MsgBoxAppWnd("Save changes failed: " + m_strLibraryName + "/" + m_strObjectName + " is not a valid object name",
                     MB_ICONERROR);
        return FALSE;
    }
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    if (!session)
        return FALSE;
    if (session->RunCommand(m_strSystemName, command) == 0)
        return TRUE;
    session->DisplayHostError("Save changes failed", FALSE);
    return FALSE;
}
