#include "FolderBaseObject.h"

#include "AppLog.h"
#include "CMenu.h"
#include "FolderLinks.h"
#include "FoldersResourceIds.h"
#include "HostApi.h"
#include "HostNames.h"
#include "HostRename.h"
#include "NotAvailable.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "TextHelpers.h"
#include "VantrelAddMbrDlg.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CFolderBaseObject, CFolder)

namespace
{
constexpr UINT kRestoreFromSaveFile = 33044;

struct TypeRow
{
    const char* type;
    int folderType;
};
const TypeRow kTypeRows[] = {
    {"*DTAARA", 756}, {"*DTAQ", 757},   {"*USRSPC", 758}, {"*USRIDX", 759}, {"*JOBQ", 762},
    {"*OUTQ", 763},   {"*PGM", 768},    {"*SRVPGM", 769}, {"*CMD", 770},    {"*MSGF", 771},
    {"*MSGQ", 772},   {"*MODULE", 773}, {"*CLS", 774},    {"*DEVD", 775},   {"*JRN", 776},
    {"*JRNRCV", 777}, {"*MENU", 778},   {"*MGTCOL", 779}, {"*PNLGRP", 780}, {"*SQLPKG", 781},
};
} // namespace

platform::Hook<ObjectGraphEditor>& ObjectGraphEditorLink()
{
    static platform::Hook<ObjectGraphEditor> link;
    return link;
}

CFolderBaseObject::CFolderBaseObject(CFolder* parent, const CString& library, const CString& object,
                                     const CString& type, const CString& attribute, const CString& description,
                                     const CString& sqlName, const CString& members, const CString& rows)
    : CFolder(parent, CString()), m_strObjectName(object), m_strSQLName(sqlName), m_strObjectType(type),
      m_strAttribute(attribute), m_strDescription(description), m_strMemberCount(members), m_strRowCount(rows),
      m_bSQLProcedure(attribute == "SQLPROC"), m_bSQLFunction(attribute == "SQLFUNC")
{
    m_strLibrary = library;
    m_iFolderType = FolderTypeOf(type, attribute);
    // Message queues bring their own fields.
    if (type != "*MSGQ")
    {
        RegisterFieldLists();
        InitFieldDefinitions();
    }
}

CString CFolderBaseObject::GetColumnSetVersion() const
{
    // The rows of a list ask one after another with the same code, folder type and object
    // type: the key is made once for them.
    struct LastKey
    {
        CString code;
        int folderType = -1;
        CString objectType;
        CString key;
    };
    thread_local LastKey last;
    const CString& code = m_doc->m_strComponentCode;
    if (last.folderType != m_iFolderType || last.objectType != m_strObjectType || last.code != code ||
        last.key.IsEmpty())
    {
        last.key = CFolder::GetColumnSetVersion() + m_strObjectType + "_05_05_2025";
        last.code = code;
        last.folderType = m_iFolderType;
        last.objectType = m_strObjectType;
    }
    return last.key;
}

int CFolderBaseObject::FolderTypeOf(const CString& type, const CString& attribute)
{
    for (const TypeRow& row : kTypeRows)
        if (type == row.type)
            return row.folderType;
    if (attribute == "PF" || attribute == "TABLE" || attribute == "Physical file" || attribute.Left(5) == "ALIAS")
        return kPhysicalFileType;
    if (attribute == "LF" || attribute == "VIEW" || attribute == "Logical file" || attribute == "INDEX")
        return kLogicalFileType;
    if (attribute == "SAVF" || attribute == "Save file")
        return kSaveFileType;
    return kOtherType;
}

CString CFolderBaseObject::CopyCommand(const CString& library, const CString& object, const CString& type,
                                       const CString& target, const CString& newName, CString& completion)
{
    CString command =
        "QSYS/CRTDUPOBJ OBJ(" + object + ") FROMLIB(" + library + ") OBJTYPE(" + type + ") TOLIB(" + target + ") ";
    command += newName.IsEmpty() ? CString("NEWOBJ(*OBJ) ") : "NEWOBJ(" + newName + ") ";
    if (type == "*FILE")
        command += "DATA(*YES) ";
    completion = "Created duplicate object " + (newName.IsEmpty() ? object : newName) + " in library " + target;
    return command;
}

CString CFolderBaseObject::MoveCommand(const CString& library, const CString& object, const CString& type,
                                       const CString& target, CString& completion)
{
    completion = "Moved object " + object + " to " + target;
    return "QSYS/MOVOBJ OBJ(" + library + "/" + object + ") OBJTYPE(" + type + ") TOLIB(" + target + ") ";
}

CString CFolderBaseObject::AddMemberCommand(const CString& library, const CString& file, const CString& member,
                                            const CString& text)
{
    CString plain = text;
    plain.Remove('\'');
    return "QSYS/ADDPFM FILE(" + library + "/" + file + ") MBR(" + member + ") TEXT(" + ClQuotedValue(plain) + ")";
}

bool CFolderBaseObject::CanCopyMove()
{
    return m_strAttribute != "VIEW" && m_strAttribute != "TABLE" && m_strAttribute.Find("ALIAS") < 0;
}

BOOL CFolderBaseObject::CopyObject(const CString& library, const CString& newName)
{
    if (!CanCopyMove())
    {
        SetMessage("Copy option is not available for " + KindText(), 0);
        return FALSE;
    }
    CString completion;
    const CString command = CopyCommand(m_strLibrary, m_strObjectName, m_strObjectType, library, newName, completion);
    CRemoteCommand::AddCommand(m_strSystem, command, completion);
    return TRUE;
}

BOOL CFolderBaseObject::MoveObject(const CString& library)
{
    CString completion;
    const CString command = MoveCommand(m_strLibrary, m_strObjectName, m_strObjectType, library, completion);
    CRemoteCommand::AddCommand(m_strSystem, command, completion);
    return TRUE;
}

bool CFolderBaseObject::CanClear()
{
    return m_strObjectType == "*MSGQ" || m_strObjectType == "*JOBQ" || m_strObjectType == "*OUTQ" ||
           (m_strObjectType == "*FILE" && m_strAttribute == "SAVF");
}

int CFolderBaseObject::Rename(const CString& /*name*/)
{
    if (!CanRename())
    {
        SetMessage("Rename option is not available for " + KindText(), 0);
        return 0;
    }
    const CString newName = RenameOnHost(
        *this, m_strLibrary, m_strObjectName, m_strObjectType,
        [this](const CString& name)
        {
            return "QSYS/RNMOBJ OBJ(" + m_strLibrary + "/" + m_strObjectName + ") OBJTYPE(" + m_strObjectType +
                   ") NEWOBJ(" + name + ")";
        },
        "Unable to rename object");
    if (newName.IsEmpty())
        return FALSE;
    m_strObjectName = newName;
    SetValue(0, newName);
    return TRUE;
}

int CFolderBaseObject::Clear()
{
    struct ClearRow
    {
        const char* type;
        const char* command;
        const char* keyword;
        const char* kind;
    };
    static const ClearRow kRows[] = {
        {"*JOBQ", "CLRJOBQ", "JOBQ", "Job queue"},
        {"*MSGQ", "CLRMSGQ", "MSGQ", "Message queue"},
        {"*OUTQ", "CLROUTQ", "OUTQ", "Output queue"},
    };
    const ClearRow* row = nullptr;
    for (const ClearRow& candidate : kRows)
        if (m_strObjectType == candidate.type)
            row = &candidate;
    static const ClearRow kSaveFile = {"*FILE", "CLRSAVF", "FILE", "Save file"};
    if (m_strObjectType == "*FILE" && m_strAttribute == "SAVF")
        row = &kSaveFile;
    if (!row)
    {
        SetMessage("Clear option not available for " + KindText(), 0);
        return 0;
    }
    CRemoteCommand::AddCommand(m_strSystem,
                               CString("QSYS/") + row->command + " " + row->keyword + "(" + m_strLibrary + "/" +
                                   m_strObjectName + ")",
                               CString(row->kind) + " " + m_strObjectName + " in library " + m_strLibrary + " cleared");
    return 3;
}

CString CFolderBaseObject::DeleteCommandOf(const CString& type)
{
    if (type == "*FILE")
        return "DLTF";
    if (type == "*QRYDFN")
        return "DLTQRY";
    if (type == "*MODULE")
        return "DLTMOD";
    return "DLT" + type.Mid(1);
}

int CFolderBaseObject::Delete()
{
    if (m_strAttribute == "TABLE" || m_strAttribute.Find("ALIAS") == 0 || m_strAttribute == "VIEW" ||
        m_strAttribute == "INDEX")
    {
        const CString kind = m_strAttribute.Find("ALIAS") == 0 ? CString("ALIAS") : m_strAttribute;
        CRemoteDBCommand::AddCommand(m_strSystem, "DROP " + kind + " " + m_strLibrary + "/" + m_strObjectName,
                                     kind + " dropped", 0, FALSE);
        return 0;
    }
    const CString command = DeleteCommandOf(m_strObjectType);
    CVantrelRPC* session = GetRPCConnection();
    if (!session || !CheckObject_CHKOBJ(session, "QSYS", command, "*CMD", CString(), FALSE))
    {
        SetMessage("Unable to locate command to delete objects of type " + m_strObjectType, 0);
        return 0;
    }
    CRemoteCommand::AddCommand(m_strSystem, "QSYS/" + command + " " + m_strLibrary + "/" + m_strObjectName,
                               "Deleted " + m_strObjectName + " in library " + m_strLibrary);
    return 0;
}

BOOL CFolderBaseObject::AddMember()
{
    static const char* const kFunction = "CFolderBaseObject::AddMember";
    if (m_strAttribute != "PF")
    {
        SetMessage("Add Member option is not available for " + KindText(), 0);
        return FALSE;
    }
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, kFunction);
    CVantrelAddMbrDlg dialog(dynamic_cast<CWnd*>(GetOwnerWindow()));
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // The dialog takes only host names; anything else never reaches a command.
    const CString member = dialog.GetMemberName();
    if (!IsHostObjectName(member) || !IsHostObjectName(m_strLibrary) || !IsHostObjectName(m_strObjectName))
        return FALSE;
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    if (session->RunCommand(m_strSystem,
                            AddMemberCommand(m_strLibrary, m_strObjectName, member, dialog.GetMemberText())) != 0)
    {
        session->DisplayHostError("Unable to add new member", FALSE);
        return FALSE;
    }
    return TRUE;
}

void CFolderBaseObject::CreateGraph()
{
    if (const auto editor = ObjectGraphEditorLink().Get())
        editor(*this);
    else
        SetMessage(NotAvailableText("The graph editor"), 0);
}

void CFolderBaseObject::FillMemberCount()
{
    if (m_strMemberCount.IsEmpty())
        m_strMemberCount = GetValueByName("NUMBER_PARTITIONS");
}

bool CFolderBaseObject::IsExplorable()
{
    FillMemberCount();
    if (m_strAttribute.Find("ALIAS") == 0 || m_strAttribute == "VIEW" || m_strAttribute == "INDEX")
        return false;
    return m_iFolderType == kPhysicalFileType || m_iFolderType == kLogicalFileType || m_iFolderType == kJobQueueType ||
           m_iFolderType == kOutputQueueType;
}

int CFolderBaseObject::DisplayProperties(IVantrelWindow* /*window*/)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderBaseObject::DisplayProperties");
    OpenObjectProperties(m_strLibrary, m_strObjectName, m_strObjectType, m_strAttribute, m_strDescription);
    return 0;
}

void SetViewInfoKey(CString& text, CString& title, const char* key, const char* appended, CString value)
{
    value.MakeUpper();
    const CString old = GetViewInfoValue(text, key);
    text.Replace("," + CString(key) + "=" + old, "," + CString(key) + "=" + value);
    if (!old.IsEmpty() && title.Find(old) >= 0)
        title.Replace(old, value);
    else
        title += appended + value;
}

CString CFolderBaseObject::ObjectViewInfo(CString text, CString& title, const CString& library, const CString& object,
                                          const CString& type, const CString& attribute)
{
    if (text.Find(",lib=") < 0)
        return text;
    SetViewInfoKey(text, title, "lib", ", lib=", library);
    SetViewInfoKey(text, title, "obj", ", obj=", object);
    SetViewInfoKey(text, title, "objtype", ", type=", type);
    CString kind = type + " " + attribute;
    kind.Remove('*');
    title.Replace("Objects Pane - ", "Objects Pane " + kind + " - ");
    return text;
}

CString CFolderBaseObject::GetViewInfo(CString& title)
{
    const auto& pane = FolderReportLinks().objectsPaneViewInfo;
    CString text;
    if (!pane || !pane(text, title))
        return CFolder::GetViewInfo(title);
    return ObjectViewInfo(text, title, m_strLibrary, m_strObjectName, m_strObjectType, m_strAttribute);
}

UINT CFolderBaseObject::GetMenuId()
{
    if (m_strAttribute.Find("ALIAS") == 0)
        return IDR_OBJECT_ALIAS_MENU;
    if (m_strAttribute == "TABLE")
        return IDR_OBJECT_TABLE_MENU;
    if (m_strAttribute == "INDEX")
        return IDR_OBJECT_INDEX_MENU;
    if (m_strAttribute == "VIEW")
        return IDR_OBJECT_VIEW_MENU;
    if (m_bSQLProcedure || m_bSQLFunction)
        return IDR_OBJECT_ROUTINE_MENU;
    switch (m_iFolderType)
    {
    case kPhysicalFileType:
        return IDR_OBJECT_PF_MENU;
    case kLogicalFileType:
        return IDR_OBJECT_LF_MENU;
    case kDataAreaType:
        return IDR_OBJECT_DATA_AREA_MENU;
    case kSaveFileType:
        return IDR_OBJECT_SAVE_FILE_MENU;
    case kOutputQueueType:
        return IDR_OBJECT_OUTPUT_QUEUE_MENU;
    default:
        return IDR_OBJECT_MENU;
    }
}

UINT CFolderBaseObject::DefaultMenuCommand(UINT defaultCommand)
{
    if (m_iFolderType != kPhysicalFileType && m_iFolderType != kLogicalFileType)
        return defaultCommand;
    FillMemberCount();
    return TextToInt(m_strMemberCount) <= 1 ? ID_FOLDER_OPEN_IN_FIRST_VIEWER : defaultCommand;
}

void CFolderBaseObject::BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand)
{
    CFolder::BuildPopupMenu(asker, fromTree, DefaultMenuCommand(defaultCommand));
}

int CFolderBaseObject::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    const int result = CFolder::EnableMenuItems(menu, fromTree);
    if (menu)
    {
        // A native physical file only: an SQL table's members are the database's.
        EnableContextMenuItem(menu, ID_FOLDER_ADD_MEMBER,
                              m_strObjectType == "*FILE" && m_strAttribute == "PF" &&
                                  GetValueByName("SQL_OBJECT_TYPE").IsEmpty());
        // Only a save file has something to restore.
        EnableContextMenuItem(menu, kRestoreFromSaveFile, m_strAttribute == "SAVF");
    }
    return result;
}
