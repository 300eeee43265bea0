#pragma once
// One connection of the Ferrolink ODBC driver: the link to the host's database server
// job. Requests from the connection's statements go one at a time, whatever thread they
// come from; a cancel is written beside a request that waits.
#include "ConnectionString.h"
#include "DriverDiagnostics.h"
#include "WireProtocol.h"
#include "WireSocket.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>

constexpr SQLINTEGER kAttrServerJob = 2110;

class DriverEnvironment
{
public:
    DriverDiagnostics diagnostics;
    std::mutex lock;
    SQLINTEGER odbcVersion = SQL_OV_ODBC3;
};

class DriverStatement;

class DriverConnection
{
public:
    explicit DriverConnection(DriverEnvironment& environment) : m_environment(environment) {}
    ~DriverConnection();

    DriverDiagnostics diagnostics;
    std::mutex lock; // the handle's own calls

    SQLRETURN Connect(const ConnectionString& settings);
    SQLRETURN Disconnect();
    bool IsConnected() const { return m_connected; }
    bool IsLost() const { return m_lost; }
    bool SystemNaming() const { return m_systemNaming; }
    const std::string& JobName() const { return m_jobName; }
    uint32_t NextStatementId() { return ++m_statementIds; }

    // Sends a request and waits for its answer. False when the link is gone or was lost
    // now (08S01 with native 10053 in diagnostics) or the connection is closed (08003).
    // sequence receives the request's number while it runs, for a cancel.
    bool Request(const std::vector<uint8_t>& payload, std::vector<uint8_t>& reply, DriverDiagnostics& diagnostics,
                 std::atomic<uint32_t>* sequence = nullptr, std::atomic<bool>* cancelRequested = nullptr);
    void SendCancel(uint32_t sequence);

    SQLRETURN SetAttribute(SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length);
    // SQLEndTran on the connection: SQL_COMMIT or SQL_ROLLBACK of the server job's unit of work.
    SQLRETURN EndTransaction(SQLSMALLINT completion);
    SQLRETURN GetAttribute(SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length, SQLINTEGER* outLength,
                           TextForm form = TextForm::Narrow);
    SQLRETURN GetInfo(SQLUSMALLINT type, SQLPOINTER value, SQLSMALLINT length, SQLSMALLINT* outLength,
                      TextForm form = TextForm::Narrow);

    // SQLNativeSql: the driver sends statements as the application wrote them, so the text
    // the host runs is the text given.
    SQLRETURN NativeSql(const std::string& text, SQLPOINTER out, SQLINTEGER length, SQLINTEGER* outLength,
                        TextForm form = TextForm::Narrow);
    // Whether another statement of the connection has the cursor name (names compare
    // without regard to case).
    bool CursorNameTaken(const DriverStatement* asking, const std::string& name);

    // The statements that use the descriptor as theirs go back to their own.
    void ForgetDescriptor(const class DriverDescriptor* descriptor);
    void AddStatement(DriverStatement* statement);
    void RemoveStatement(DriverStatement* statement);

private:
    void LinkLost(DriverDiagnostics& diagnostics, bool sent);
    SQLRETURN SendTransaction(wire::TransactionAction action);

    DriverEnvironment& m_environment;
    std::unique_ptr<WireSocket> m_socket;
    std::mutex m_requestLock;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_lost{false};
    bool m_systemNaming = false;
    std::string m_jobName;
    std::string m_system;
    std::string m_user;
    uint32_t m_sequence = 0;
    std::atomic<uint32_t> m_statementIds{0};
    SQLUINTEGER m_autocommit = SQL_AUTOCOMMIT_ON;
    bool m_autocommitSet = false;
    SQLUINTEGER m_loginTimeout = 0;
    std::mutex m_statementsLock;
    std::set<DriverStatement*> m_statements;
};
