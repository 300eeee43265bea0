#include "DriverConnection.h"
#include "DriverStatement.h"
#include "AsciiText.h"

#include "SignonCache.h"
#include "SystemAddress.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{
SQLRETURN PutInfoText(const std::string& text, SQLPOINTER value, SQLSMALLINT length, SQLSMALLINT* outLength,
                      DriverDiagnostics& diagnostics, TextForm form)
{
    if (CopyText(text, value, length, outLength, form))
    {
        diagnostics.AddDriver("01004", 0, "String data, right truncated.");
        return SQL_SUCCESS_WITH_INFO;
    }
    return SQL_SUCCESS;
}

template <typename T> SQLRETURN PutInfoNumber(T number, SQLPOINTER value, SQLSMALLINT* outLength)
{
    if (value)
        std::memcpy(value, &number, sizeof number);
    if (outLength)
        *outLength = sizeof number;
    return SQL_SUCCESS;
}
} // namespace

DriverConnection::~DriverConnection()
{
    Disconnect();
}

SQLRETURN DriverConnection::Connect(const ConnectionString& settings)
{
    if (m_connected)
    {
        diagnostics.AddDriver("08002", 0, "Connection name in use.");
        return SQL_ERROR;
    }
    m_system = settings.Get("SYSTEM");
    SystemAddress address;
    std::string error;
    if (!ResolveSystemAddress(m_system, address, error))
    {
        diagnostics.AddDriver("08001", 8001, "FKLCO8001 - System " + m_system + " could not be found: " + error + ".");
        return SQL_ERROR;
    }
    if (settings.Get("SSL", "0") != "0")
    {
        diagnostics.AddDriver("08001", 8014,
                              "FKLCO8014 - Secure sockets are not available for system " + m_system + ".");
        return SQL_ERROR;
    }
    wire::SignOnRequest request;
    m_user = AsciiUpper(settings.Get("UID"));
    request.user = m_user;
    if (settings.Has("PWD"))
        request.password = settings.Get("PWD");
    else if (settings.Get("SIGNON") == "1" && !fklSignonCacheGetPassword(m_system, m_user, request.password))
    {
        diagnostics.AddDriver("28000", 8020,
                              "FKLCO8020 - No password is cached for user " + m_user + " on " + m_system + ".");
        return SQL_ERROR;
    }
    if (m_user.empty())
    {
        diagnostics.AddDriver("28000", 8021, "FKLCO8021 - A user ID is required.");
        return SQL_ERROR;
    }
    m_systemNaming = settings.Get("NAMING", "0") == "1";
    request.naming = m_systemNaming ? 1 : 0;
    request.defaultLibrary = settings.Get("DBQ");
    request.commitMode = static_cast<uint8_t>(std::clamp(std::atoi(settings.Get("CMT", "0").c_str()), 0, 4));
    // Under commitment control a unit of work lasts until SQLEndTran; without it every
    // statement commits itself.
    const SQLUINTEGER asked = m_autocommit;
    m_autocommit = request.commitMode == 0 ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF;
    request.bitData = settings.Get("TRANSLATE", "0") == "1" ? 1 : 0;
    request.extendedColumnInfo = settings.Get("EXTCOLINFO", "0") == "1" ? 1 : 0;
    // BLOCKSIZE in kilobytes; BLOCKFETCH=0 fetches the smallest blocks.
    const long blockSize = std::atol(settings.Get("BLOCKSIZE", "256").c_str());
    request.blockSize =
        settings.Get("BLOCKFETCH", "1") == "0" ? 1 : static_cast<uint32_t>(std::clamp(blockSize, 1L, 4096L));

    auto socket = std::make_unique<WireSocket>();
    if (!socket->Connect(address.host, address.port, error))
    {
        diagnostics.AddDriver("08001", 1047,
                              "FKLCO1047 - Communication error: system " + m_system + " is not reachable (" + error +
                                  ").");
        return SQL_ERROR;
    }
    WireWriter writer;
    writer.PutU8(wire::kSignOn);
    wire::PutSignOn(writer, request);
    std::vector<uint8_t> reply;
    if (socket->Send(writer.Take()) != WireStatus::Ok || socket->Receive(reply) != WireStatus::Ok || reply.empty())
    {
        diagnostics.AddDriver("08S01", kNativeLinkLost,
                              "FKLCO1047 - Communication error during sign-on to " + m_system + ".");
        return SQL_ERROR;
    }
    WireReader reader(reply);
    const uint8_t type = reader.GetU8();
    if (type == wire::kError)
    {
        const wire::ErrorReply failure = wire::GetError(reader);
        diagnostics.AddDriver(failure.sqlState.c_str(), failure.native, failure.text);
        return SQL_ERROR;
    }
    m_jobName = reader.GetText();
    if (type != wire::kSignedOn || reader.Failed())
    {
        diagnostics.AddDriver("08S01", kNativeLinkLost, "FKLCO1047 - Communication error: malformed answer.");
        return SQL_ERROR;
    }
    m_socket = std::move(socket);
    m_lost = false;
    m_connected = true;
    // An autocommit mode set before the connect holds over the commitment control's default.
    if (m_autocommitSet && asked != m_autocommit)
        return SetAttribute(SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(asked)), 0);
    return SQL_SUCCESS;
}

SQLRETURN DriverConnection::Disconnect()
{
    std::lock_guard<std::mutex> guard(m_requestLock);
    if (m_socket)
    {
        if (!m_lost)
        {
            WireWriter writer;
            writer.PutU8(wire::kEndSession);
            m_socket->Send(writer.Take());
        }
        m_socket->Close();
        m_socket.reset();
    }
    m_connected = false;
    return SQL_SUCCESS;
}

void DriverConnection::LinkLost(DriverDiagnostics& target, bool sent)
{
    m_lost = true;
    target.AddDriver("08S01", sent ? kNativeLinkLost : kNativeLinkLostNotSent,
                     "FKLCO1047 - Communication error: the link to system " + m_system + " ended.");
}

bool DriverConnection::Request(const std::vector<uint8_t>& payload, std::vector<uint8_t>& reply,
                               DriverDiagnostics& target, std::atomic<uint32_t>* sequence,
                               std::atomic<bool>* cancelRequested)
{
    std::lock_guard<std::mutex> guard(m_requestLock);
    if (!m_connected || !m_socket)
    {
        target.AddDriver("08003", 0, "Connection not open.");
        return false;
    }
    if (m_lost || m_socket->PeerClosed())
    {
        LinkLost(target, false);
        return false;
    }
    const uint32_t number = ++m_sequence;
    if (m_socket->Send(payload) != WireStatus::Ok)
    {
        m_socket->Shutdown();
        LinkLost(target, false);
        return false;
    }
    if (sequence)
    {
        sequence->store(number);
        if (cancelRequested && cancelRequested->load())
            SendCancel(number);
    }
    const WireStatus status = m_socket->Receive(reply);
    if (sequence)
        sequence->store(0);
    if (status != WireStatus::Ok || reply.empty())
    {
        m_socket->Shutdown();
        LinkLost(target, true);
        return false;
    }
    return true;
}

void DriverConnection::SendCancel(uint32_t number)
{
    WireWriter writer;
    writer.PutU8(wire::kCancel);
    writer.PutU32(number);
    // The socket's own send lock lets this pass beside a request that waits.
    if (m_socket)
        m_socket->Send(writer.Take());
}

SQLRETURN DriverConnection::SendTransaction(wire::TransactionAction action)
{
    WireWriter writer;
    writer.PutU8(wire::kTransaction);
    writer.PutU8(action);
    std::vector<uint8_t> reply;
    if (!Request(writer.Take(), reply, diagnostics))
        return SQL_ERROR;
    WireReader reader(reply);
    if (reader.GetU8() == wire::kError)
    {
        const wire::ErrorReply failure = wire::GetError(reader);
        diagnostics.AddHost(failure.sqlState, failure.native, failure.text);
        return SQL_ERROR;
    }
    return SQL_SUCCESS;
}

SQLRETURN DriverConnection::EndTransaction(SQLSMALLINT completion)
{
    if (completion != SQL_COMMIT && completion != SQL_ROLLBACK)
    {
        diagnostics.AddDriver("HY012", 0, "Invalid transaction operation code.");
        return SQL_ERROR;
    }
    return SendTransaction(completion == SQL_COMMIT ? wire::kCommit : wire::kRollback);
}

SQLRETURN DriverConnection::NativeSql(const std::string& text, SQLPOINTER out, SQLINTEGER length, SQLINTEGER* outLength,
                                      TextForm form)
{
    if (!m_connected)
    {
        diagnostics.AddDriver("08003", 0, "Connection does not exist.");
        return SQL_ERROR;
    }
    if (out && length < 0)
    {
        diagnostics.AddDriver("HY090", 0, "Invalid string or buffer length.");
        return SQL_ERROR;
    }
    if (CopyTextLen(text, out, length, outLength, form))
    {
        diagnostics.AddDriver("01004", 0, "String data, right truncated.");
        return SQL_SUCCESS_WITH_INFO;
    }
    return SQL_SUCCESS;
}

bool DriverConnection::CursorNameTaken(const DriverStatement* asking, const std::string& name)
{
    std::lock_guard<std::mutex> guard(m_statementsLock);
    for (DriverStatement* statement : m_statements)
        if (statement != asking && AsciiUpper(statement->CursorName()) == AsciiUpper(name))
            return true;
    return false;
}

void DriverConnection::ForgetDescriptor(const DriverDescriptor* descriptor)
{
    // A statement's call takes its lock before the list's: the list is copied first.
    std::set<DriverStatement*> statements;
    {
        std::lock_guard<std::mutex> guard(m_statementsLock);
        statements = m_statements;
    }
    for (DriverStatement* statement : statements)
    {
        std::lock_guard<std::mutex> statementGuard(statement->lock);
        statement->ForgetDescriptor(descriptor);
    }
}

void DriverConnection::AddStatement(DriverStatement* statement)
{
    std::lock_guard<std::mutex> guard(m_statementsLock);
    m_statements.insert(statement);
}

void DriverConnection::RemoveStatement(DriverStatement* statement)
{
    std::lock_guard<std::mutex> guard(m_statementsLock);
    m_statements.erase(statement);
}

SQLRETURN DriverConnection::SetAttribute(SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER)
{
    switch (attribute)
    {
    case SQL_ATTR_AUTOCOMMIT:
    {
        const auto wanted = static_cast<SQLUINTEGER>(reinterpret_cast<uintptr_t>(value));
        if (m_connected && wanted != m_autocommit)
        {
            const SQLRETURN rc =
                SendTransaction(wanted == SQL_AUTOCOMMIT_ON ? wire::kAutocommitOn : wire::kAutocommitOff);
            if (!SQL_SUCCEEDED(rc))
                return rc;
        }
        m_autocommit = wanted;
        m_autocommitSet = true;
        return SQL_SUCCESS;
    }
    case SQL_ATTR_LOGIN_TIMEOUT:
        m_loginTimeout = static_cast<SQLUINTEGER>(reinterpret_cast<uintptr_t>(value));
        return SQL_SUCCESS;
    case SQL_ATTR_CONNECTION_TIMEOUT:
    case SQL_ATTR_ACCESS_MODE:
    case SQL_ATTR_TXN_ISOLATION:
    case SQL_ATTR_QUIET_MODE:
    case SQL_ATTR_ODBC_CURSORS:
    case SQL_ATTR_TRACE:
    case SQL_ATTR_METADATA_ID:
        return SQL_SUCCESS;
    default:
        diagnostics.AddDriver("HY092", 0, "Invalid attribute/option identifier.");
        return SQL_ERROR;
    }
}

SQLRETURN DriverConnection::GetAttribute(SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length,
                                         SQLINTEGER* outLength, TextForm form)
{
    auto number = [&](SQLUINTEGER n)
    {
        if (value)
            *static_cast<SQLUINTEGER*>(value) = n;
        if (outLength)
            *outLength = sizeof n;
        return SQL_SUCCESS;
    };
    switch (attribute)
    {
    case kAttrServerJob:
        if (!m_connected)
        {
            diagnostics.AddDriver("08003", 0, "Connection not open.");
            return SQL_ERROR;
        }
        if (CopyTextLen(m_jobName, value, length, outLength, form))
        {
            diagnostics.AddDriver("01004", 0, "String data, right truncated.");
            return SQL_SUCCESS_WITH_INFO;
        }
        return SQL_SUCCESS;
    case SQL_ATTR_AUTOCOMMIT:
        return number(m_autocommit);
    case SQL_ATTR_LOGIN_TIMEOUT:
        return number(m_loginTimeout);
    case SQL_ATTR_CONNECTION_DEAD:
        return number(m_connected && !m_lost ? SQL_CD_FALSE : SQL_CD_TRUE);
    case SQL_ATTR_TXN_ISOLATION:
        return number(SQL_TXN_READ_UNCOMMITTED);
    case SQL_ATTR_ACCESS_MODE:
        return number(SQL_MODE_READ_WRITE);
    default:
        diagnostics.AddDriver("HY092", 0, "Invalid attribute/option identifier.");
        return SQL_ERROR;
    }
}

SQLRETURN DriverConnection::GetInfo(SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT length, SQLSMALLINT* outLength,
                                    TextForm form)
{
    switch (type)
    {
    case SQL_DRIVER_NAME:
        return PutInfoText("libfklodbc.so", value, length, outLength, diagnostics, form);
    case SQL_DRIVER_VER:
        return PutInfoText("01.38.0000", value, length, outLength, diagnostics, form);
    case SQL_DRIVER_ODBC_VER:
        return PutInfoText("03.51", value, length, outLength, diagnostics, form);
    case SQL_ODBC_VER:
        return PutInfoText("03.51.0000", value, length, outLength, diagnostics, form);
    case SQL_DBMS_NAME:
        return PutInfoText("Jovane for Halvos", value, length, outLength, diagnostics, form);
    case SQL_DBMS_VER:
        return PutInfoText("07.05.0000", value, length, outLength, diagnostics, form);
    case SQL_SERVER_NAME:
    case SQL_DATA_SOURCE_NAME:
        return PutInfoText(m_system, value, length, outLength, diagnostics, form);
    case SQL_USER_NAME:
        return PutInfoText(m_user, value, length, outLength, diagnostics, form);
    case SQL_DATABASE_NAME:
        return PutInfoText("", value, length, outLength, diagnostics, form);
    case SQL_IDENTIFIER_QUOTE_CHAR:
        return PutInfoText("\"", value, length, outLength, diagnostics, form);
    case SQL_CATALOG_NAME_SEPARATOR:
        return PutInfoText(m_systemNaming ? "/" : ".", value, length, outLength, diagnostics, form);
    case SQL_SEARCH_PATTERN_ESCAPE:
        return PutInfoText("\\", value, length, outLength, diagnostics, form);
    case SQL_DATA_SOURCE_READ_ONLY:
    case SQL_ACCESSIBLE_TABLES:
    case SQL_ACCESSIBLE_PROCEDURES:
    case SQL_NEED_LONG_DATA_LEN:
        return PutInfoText("N", value, length, outLength, diagnostics, form);
    case SQL_MULT_RESULT_SETS:
    case SQL_CATALOG_NAME:
        return PutInfoText("N", value, length, outLength, diagnostics, form);
    case SQL_COLUMN_ALIAS:
    case SQL_DESCRIBE_PARAMETER:
    case SQL_EXPRESSIONS_IN_ORDERBY:
    case SQL_ORDER_BY_COLUMNS_IN_SELECT:
        return PutInfoText("Y", value, length, outLength, diagnostics, form);
    case SQL_CATALOG_TERM:
        return PutInfoText("", value, length, outLength, diagnostics, form);
    case SQL_SCHEMA_TERM:
        return PutInfoText("Library", value, length, outLength, diagnostics, form);
    case SQL_TABLE_TERM:
        return PutInfoText("File", value, length, outLength, diagnostics, form);
    case SQL_PROCEDURE_TERM:
        return PutInfoText("Procedure", value, length, outLength, diagnostics, form);
    case SQL_MAX_CONCURRENT_ACTIVITIES:
    case SQL_MAX_DRIVER_CONNECTIONS:
        return PutInfoNumber<SQLUSMALLINT>(0, value, outLength);
    case SQL_GETDATA_EXTENSIONS:
        return PutInfoNumber<SQLUINTEGER>(SQL_GD_ANY_COLUMN | SQL_GD_ANY_ORDER | SQL_GD_BLOCK | SQL_GD_BOUND, value,
                                          outLength);
    case SQL_CURSOR_COMMIT_BEHAVIOR:
    case SQL_CURSOR_ROLLBACK_BEHAVIOR:
        return PutInfoNumber<SQLUSMALLINT>(SQL_CB_PRESERVE, value, outLength);
    case SQL_TXN_CAPABLE:
        return PutInfoNumber<SQLUSMALLINT>(SQL_TC_ALL, value, outLength);
    case SQL_SCROLL_OPTIONS:
        return PutInfoNumber<SQLUINTEGER>(SQL_SO_FORWARD_ONLY | SQL_SO_STATIC, value, outLength);
    case SQL_STATIC_CURSOR_ATTRIBUTES1:
        return PutInfoNumber<SQLUINTEGER>(SQL_CA1_NEXT | SQL_CA1_ABSOLUTE | SQL_CA1_RELATIVE, value, outLength);
    case SQL_FORWARD_ONLY_CURSOR_ATTRIBUTES1:
        return PutInfoNumber<SQLUINTEGER>(SQL_CA1_NEXT, value, outLength);
    case SQL_STATIC_CURSOR_ATTRIBUTES2:
    case SQL_FORWARD_ONLY_CURSOR_ATTRIBUTES2:
    case SQL_DYNAMIC_CURSOR_ATTRIBUTES1:
    case SQL_DYNAMIC_CURSOR_ATTRIBUTES2:
    case SQL_KEYSET_CURSOR_ATTRIBUTES1:
    case SQL_KEYSET_CURSOR_ATTRIBUTES2:
        return PutInfoNumber<SQLUINTEGER>(type == SQL_STATIC_CURSOR_ATTRIBUTES2 ? SQL_CA2_READ_ONLY_CONCURRENCY : 0,
                                          value, outLength);
    case SQL_SCROLL_CONCURRENCY:
        return PutInfoNumber<SQLUINTEGER>(SQL_SCCO_READ_ONLY, value, outLength);
    case SQL_BOOKMARK_PERSISTENCE:
    case SQL_POS_OPERATIONS:
    case SQL_POSITIONED_STATEMENTS:
    case SQL_LOCK_TYPES:
    case SQL_STATIC_SENSITIVITY:
        return PutInfoNumber<SQLUINTEGER>(0, value, outLength);
    case SQL_PARAM_ARRAY_ROW_COUNTS:
        return PutInfoNumber<SQLUINTEGER>(SQL_PARC_NO_BATCH, value, outLength);
    case SQL_PARAM_ARRAY_SELECTS:
        return PutInfoNumber<SQLUINTEGER>(SQL_PAS_NO_SELECT, value, outLength);
    case SQL_ODBC_INTERFACE_CONFORMANCE:
        return PutInfoNumber<SQLUINTEGER>(SQL_OIC_CORE, value, outLength);
    case SQL_SQL_CONFORMANCE:
        return PutInfoNumber<SQLUINTEGER>(SQL_SC_SQL92_ENTRY, value, outLength);
    case SQL_MAX_COLUMN_NAME_LEN:
    case SQL_MAX_TABLE_NAME_LEN:
    case SQL_MAX_SCHEMA_NAME_LEN:
    case SQL_MAX_CURSOR_NAME_LEN:
        return PutInfoNumber<SQLUSMALLINT>(128, value, outLength);
    case SQL_MAX_CATALOG_NAME_LEN:
        return PutInfoNumber<SQLUSMALLINT>(0, value, outLength);
    case SQL_IDENTIFIER_CASE:
    case SQL_QUOTED_IDENTIFIER_CASE:
        return PutInfoNumber<SQLUSMALLINT>(type == SQL_IDENTIFIER_CASE ? SQL_IC_UPPER : SQL_IC_SENSITIVE, value,
                                           outLength);
    case SQL_NULL_COLLATION:
        return PutInfoNumber<SQLUSMALLINT>(SQL_NC_HIGH, value, outLength);
    case SQL_CONCAT_NULL_BEHAVIOR:
        return PutInfoNumber<SQLUSMALLINT>(SQL_CB_NULL, value, outLength);
    case SQL_ASYNC_MODE:
        return PutInfoNumber<SQLUINTEGER>(SQL_AM_NONE, value, outLength);
    case SQL_GROUP_BY:
        return PutInfoNumber<SQLUSMALLINT>(SQL_GB_GROUP_BY_CONTAINS_SELECT, value, outLength);
    case SQL_NON_NULLABLE_COLUMNS:
        return PutInfoNumber<SQLUSMALLINT>(SQL_NNC_NON_NULL, value, outLength);
    case SQL_CATALOG_USAGE:
        return PutInfoNumber<SQLUINTEGER>(0, value, outLength);
    case SQL_SCHEMA_USAGE:
        return PutInfoNumber<SQLUINTEGER>(SQL_SU_DML_STATEMENTS | SQL_SU_TABLE_DEFINITION, value, outLength);
    case SQL_TXN_ISOLATION_OPTION:
    case SQL_DEFAULT_TXN_ISOLATION:
        return PutInfoNumber<SQLUINTEGER>(SQL_TXN_READ_UNCOMMITTED, value, outLength);
    default:
        diagnostics.AddDriver("HY096", 0, "Information type out of range.");
        return SQL_ERROR;
    }
}
