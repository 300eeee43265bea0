#include "WaitBucketTables.h"

#include "CodeLookups.h"
#include "ODBCDataManager.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPaths.h"
#include "VantrelQueryDefinition.h"
#include "Workstation.h"

#include <QtCore/QFile>

#include <cstdlib>

namespace
{
constexpr const char* kUserDataSource = "LOCAL_VANTREL_USER_WB";

// A text literal: in single quotes, each one inside doubled.
CString Literal(CString text)
{
    text.Replace("'", "''");
    return "'" + text + "'";
}
} // namespace

CWaitBucketTables::CWaitBucketTables(IVantrelWindow* owner) : m_pOwner(owner) {}

CString CWaitBucketTables::UserDatabasePath()
{
    return CVantrelPaths::JoinPath(CVantrelPaths::AppDataDir(), "KelvUserWB.mdb");
}

CString CWaitBucketTables::ShippedDatabasePath()
{
    return CVantrelPaths::JoinPath(GetExeDir(), "KelvWB.mdb");
}

bool CWaitBucketTables::EnsureUserDatabase(CString& error)
{
    const CString target = UserDatabasePath();
    if (QFile::exists(target.Q()))
        return true;
    const CString source = ShippedDatabasePath();
    QFile shipped(source.Q());
    if (!shipped.copy(target.Q()))
    {
        error = "Unable to copy " + source + " to " + target + ": " + CString(shipped.errorString());
        return false;
    }
    // The copy is the user's to change.
    QFile::setPermissions(target.Q(), QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

bool CWaitBucketTables::LoadAllBuckets(std::vector<CWaitBucket>& buckets, CString* error) const
{
    buckets.clear();
    LookupRows rows;
    if (!RunLookupQuery(GetUserWorkbenchDataSource(),
                        "SELECT OSVRM, BUCKETDESC, COLOR, PATTERNNUM FROM BUCKETS_ALL ORDER BY PATTERNNUM", {},
                        CODBCDataManager::kUnboundedRows, m_pOwner, rows))
    {
        // The data manager has shown the driver's text to the owner.
        if (error)
            *error = "Unable to read the wait bucket colors.";
        return false;
    }
    for (size_t i = 0; i < rows.rows.size(); ++i)
    {
        CWaitBucket bucket;
        bucket.m_strRelease = rows.Value(i, "OSVRM");
        bucket.m_strDescription = rows.Value(i, "BUCKETDESC");
        bucket.m_strColor = rows.Value(i, "COLOR");
        bucket.m_iPattern = std::atoi(rows.Value(i, "PATTERNNUM").Q().toLatin1().constData());
        buckets.push_back(bucket);
    }
    return true;
}

bool CWaitBucketTables::Rewrite(const std::vector<CString>& statements, CString& error) const
{
    if (!EnsureUserDatabase(error))
        return false;
    CVantrelQueryDefinition definition(kUserDataSource, CString(), CString(), CString());
    CODBCDataManager manager(&definition, m_pOwner, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    if (manager.ExecuteInOneUnitOfWork(statements, TRUE))
        return true;
    error = manager.m_strStatementError.IsEmpty() ? CString("Unable to write the wait bucket preferences.")
                                                  : manager.m_strStatementError;
    return false;
}

bool CWaitBucketTables::SaveAllBuckets(const std::vector<CWaitBucket>& buckets, CString& error) const
{
    std::vector<CString> statements{"DELETE FROM BUCKETS_ALL"};
    for (const CWaitBucket& bucket : buckets)
    {
        statements.push_back("INSERT INTO BUCKETS_ALL (OSVRM, BUCKETDESC, COLOR, PATTERNNUM) VALUES(" +
                             Literal(bucket.m_strRelease) + ", " + Literal(bucket.m_strDescription) + ", " +
                             Literal(bucket.m_strColor) + ", " + CString::Formatted("%d", bucket.m_iPattern) + ") ");
    }
    return Rewrite(statements, error);
}

bool CWaitBucketTables::SaveWaitsOfInterest(const std::vector<CString>& descriptions, CString& error) const
{
    std::vector<CString> statements{"DELETE FROM BUCKETS_INT"};
    for (size_t i = 0; i < descriptions.size(); ++i)
        statements.push_back("INSERT INTO BUCKETS_INT (BUCKETDESC, SEQ) VALUES(" + Literal(descriptions[i]) + ", " +
                             CString::Formatted("%d", static_cast<int>(i)) + ") ");
    if (!Rewrite(statements, error))
        return false;
    CVantrelDBConnectionMap::Disconnect(kUserDataSource, 0);
    return true;
}
