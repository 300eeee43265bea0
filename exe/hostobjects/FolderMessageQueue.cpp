#include "FolderMessageQueue.h"

#include "Clock.h"
#include "FolderMessage.h"
#include "HostObjectLists.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderMessageQueue, CFolderBaseObject)

namespace
{
std::shared_ptr<FolderFieldList> MessageFields()
{
    static const HostListColumn columns[] = {
        {"FROM_USER", "From user", false},
        {"MESSAGE_TYPE", "Type", false},
        {"MESSAGE_TEXT", "Message Text", false},
        {"MESSAGE_TIMESTAMP", "Message timestamp", false},
        {"MESSAGE_SUBTYPE", "Subtype", false},
        {"SEVERITY", "Severity", false},
        {"MESSAGE_KEY_HEX", "Message key", false},
        {"ASSOCIATED_MESSAGE_KEY_HEX", "Associated message key", false},
        {"FROM_JOB", "From job", false},
        {"FROM_PROGRAM", "From program", false},
        {"MESSAGE_QUEUE_NAME", "Message queue", false},
        {"MESSAGE_QUEUE_LIBRARY", "Message queue library", false},
        {"MESSAGE_FILE_NAME", "Message file", false, false},
        {"MESSAGE_FILE_LIBRARY", "Message file library", false, false},
        {"MESSAGE_TOKENS", "Tokens", false, false},
        {"MESSAGE_SECOND_LEVEL_TEXT", "Secondary level text", false, false},
    };
    static const std::shared_ptr<FolderFieldList> fields = HostListFields(columns);
    return fields;
}

struct MessageQueueOperation
{
    const char* command;
    const char* verb;
};

const MessageQueueOperation& MessageQueueOperationOf(CFolderMessageQueue::Operation operation)
{
    static const MessageQueueOperation operations[] = {{"CLRMSGQ", "cleared"}, {"DLTMSGQ", "deleted"}};
    return operations[static_cast<int>(operation)];
}

CString Cleaned(CString text)
{
    return TrimUpper(text);
}
} // namespace

CFolderMessageQueue::CFolderMessageQueue(CFolder* parent, const CString& name, const CString& library,
                                         const CString& description)
    : CFolderBaseObject(parent, library, name, "*MSGQ", CString(), description, name, CString(), CString())
{
    m_iFolderType = kFolderType;
    SetValue(0, name);
    SetDefaultSort(*this, "MESSAGE_TIMESTAMP", false);
    InitFieldDefinitions();
}

CString CFolderMessageQueue::QueueCommand(Operation operation, const CString& name, const CString& library)
{
    return CString("QSYS/") + MessageQueueOperationOf(operation).command + " MSGQ(" + Cleaned(library) + "/" +
           Cleaned(name) + ") ";
}

CString CFolderMessageQueue::QueueDescription(Operation operation, const CString& name)
{
    return "Message queue " + Cleaned(name) + " " + MessageQueueOperationOf(operation).verb;
}

CString CFolderMessageQueue::Statement(const CString& library, const CString& name, const CString& orderBy)
{
    return "SELECT X.*, CHAR(HEX(MESSAGE_KEY)) AS MESSAGE_KEY_HEX, CHAR(HEX(ASSOCIATED_MESSAGE_KEY)) AS "
           "ASSOCIATED_MESSAGE_KEY_HEX FROM QSYS2/MESSAGE_QUEUE_INFO X WHERE MESSAGE_QUEUE_LIBRARY=" +
           SqlLiteral(library) + " AND  MESSAGE_QUEUE_NAME=" + SqlLiteral(name) + "  order by " + orderBy;
}

UINT CFolderMessageQueue::GetMenuId()
{
    return IDR_MESSAGE_QUEUE_MENU;
}

FolderFieldList* CFolderMessageQueue::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = MessageFields();
    return m_pFieldDefs.get();
}

BOOL CFolderMessageQueue::RunQueueCommand(Operation operation)
{
    CRemoteCommand::AddCommand(m_strSystem, QueueCommand(operation, m_strObjectName, m_strLibrary),
                               QueueDescription(operation, m_strObjectName));
    return TRUE;
}

BOOL CFolderMessageQueue::BuildList()
{
    GetFieldDefinitions();
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager)
        return FALSE;
    SetDefaultSort(*this, "MESSAGE_TIMESTAMP", false);
    const ULONGLONG started = GetTickCount64();
    if (!RunPagedList(*this, *manager, Statement(m_strLibrary, m_strObjectName, GetOrderBy()), kFirstBlock))
        return FALSE;
    LogListTook(*manager, GetKindText(), started, "CFolderMessageQueue::BuildList");
    return TRUE;
}

int CFolderMessageQueue::LoadNewRows()
{
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString id = row.Value("MESSAGE_ID");
            if (id.IsEmpty())
                return RowStep::Next;
            auto* message = new CFolderMessage(this, id, m_strObjectName, m_strLibrary);
            FillValuesFrom(row.manager, message);
            message->SetValue(0, id);
            // The keys as the statement spells them: 8 hexadecimal digits.
            for (const char* key : {"MESSAGE_KEY_HEX", "ASSOCIATED_MESSAGE_KEY_HEX"})
                message->SetValueByName(key, CFolderMessage::KeyHexFromCell(message->GetValueByName(key)));
            AddChild(message, row);
            return RowStep::Next;
        });
}
