#pragma once
// What the base layer asks of a data manager (the virtual data manager and its ODBC
// subclass, which derive from this): activity flags, cancel, system and reset. The
// SQL subsystem registers the factory that makes the helper object's own manager.
#include "CString.h"

#include <QtCore/QByteArray>

#include <functional>
#include <memory>

class IDataManagerLink
{
public:
    virtual ~IDataManagerLink() = default;
    // The manager carries its signature and so does its query definition.
    virtual bool IsValidDataManager() const = 0;
    // The atomic activity flags, each read once.
    virtual bool IsRunning() const = 0;
    virtual bool IsCanceling() const = 0;
    virtual bool IsCanceled() const = 0;
    // TRUE cancels the running statement on a worker; FALSE clears the cancel state.
    virtual void CancelSQL(BOOL cancel) = 0;
    virtual void SetCanceled(BOOL canceled) = 0;
    // Also the system of the manager's query definition, when it has one.
    virtual void SetSystem(const CString& system) = 0;
    virtual CString GetSystemName() const = 0;
    // Clears the run state and the statement, so that the next run reconnects.
    virtual void Reset() = 0;
};

// An ad-hoc host query: a query definition and an ODBC data manager over it, owned
// together; destroying it deletes the definition, then the manager.
class IAdHocQuery
{
public:
    virtual ~IAdHocQuery() = default;
    virtual IDataManagerLink* GetDataManager() = 0;
    // The statement of the query's definition.
    virtual void SetSQL(const CString& sql) = 0;
    // Runs the statement and caches at most rowLimit rows (below 1: 10000); with viaWorker
    // it runs on the manager's worker while the caller waits, events pumped. TRUE when
    // the rows are in the cache.
    virtual BOOL RetrieveAllRecordsIntoCache(int rowLimit, BOOL viaWorker) = 0;
    // The cached rows, read on the calling thread after the run.
    virtual BOOL IsEOF() = 0;
    virtual void MoveNextRow() = 0;
    // FALSE, with the value empty, when no column has that name.
    virtual BOOL GetFieldValue(const CString& column, CString& value) = 0;
    // The bytes of the column in the current row as they were fetched; FALSE, with the
    // bytes empty, for an unknown column, a null value or a row no longer in the buffers.
    virtual BOOL GetFieldBytes(const CString& column, QByteArray& bytes) = 0;
    // The bytes one column of one row may bring ("265" unless set), before the run.
    virtual void SetMaxFieldBytes(const CString& bytes) = 0;
    // Column 1 of the first row of the run's result, read in pieces (at most 5 MB); cut, when
    // given, says whether the limit stopped the read.
    virtual CString DownloadIFSFile(bool* cut = nullptr) = 0;
};

class IDataManagerFactory
{
public:
    virtual ~IDataManagerFactory() = default;
    // A definition for the system with empty library, file and member, and a data
    // manager over it whose messages go to the owner window.
    virtual std::unique_ptr<IAdHocQuery> CreateAdHocQuery(const CString& system, HWND owner) = 0;
    // Takes over a query whose statement still runs and frees it once the worker ends.
    virtual void ReleaseWhenIdle(std::unique_ptr<IAdHocQuery> query) = 0;
};

void SetDataManagerFactory(IDataManagerFactory* factory);
IDataManagerFactory* GetDataManagerFactory();

// The connection type of a configured system ("Halvos" for a host), "" when unknown;
// answered by the system cache once the host layer registers it.
using SystemTypeSource = std::function<CString(const CString& system)>;
void SetSystemTypeSource(SystemTypeSource source);
CString GetConfiguredSystemType(const CString& system);
