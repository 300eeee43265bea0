#include "TraceHostSuite.h"

#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "ReportDefinitionServices.h"
#include "SqlDataManagerFactory.h"
#include "Trace.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

void TraceHostSuite::SetUpTestSuite()
{
    HostSimFixture::Options options;
    options.demoSeed = 1;
    StartHost(options);
}

void TraceHostSuite::SetUp()
{
    AppHostSuite::SetUp();
    CSqlDataManagerFactory::Install();
    InstallReportDefinitions();
    InstallTrace();
}

LookupRows TraceHostSuite::Query(const CString& sql, const std::vector<CString>& parameters)
{
    LookupRows rows;
    EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, parameters, 1000, m_window.get(), rows)) << sql;
    return rows;
}

std::unique_ptr<CPexCollection> TraceHostSuite::ListedFolder(const CString& name)
{
    const LookupRows rows = Query("CALL QZKMGUI/QZKMGVGRI9('PEXLAB', 100, 0, 'MBRNAME')");
    for (size_t i = 0; i < rows.rows.size(); ++i)
    {
        if (CString(rows.Value(i, "MBRNAME")).Trim() != name)
            continue;
        auto folder = std::make_unique<CPexCollection>(nullptr, name, "PEXLAB", kSystem);
        folder->SetOwnerWindow(m_window.get());
        folder->LoadRunInfo([&rows, i](const char* column) { return rows.Value(i, column); });
        folder->RefreshStatusFlags(folder->m_strFlagsText);
        return folder;
    }
    ADD_FAILURE() << "PEXLAB lists no " << name.ToStdString();
    return nullptr;
}

std::unique_ptr<CPexCollection> TraceHostSuite::SessionFolder(const CString& name, BOOL checkJob)
{
    const LookupRows rows = Query("SELECT * FROM PEXLAB/QAZKMGVCI WHERE PACNAM = ?", {name});
    if (rows.rows.empty())
    {
        ADD_FAILURE() << "no session row " << name.ToStdString();
        return nullptr;
    }
    auto value = [&rows](const char* column) { return CString(rows.Value(0, column)).TrimRight(); };
    auto folder = std::make_unique<CPexCollection>(nullptr, name, "PEXLAB", kSystem);
    folder->SetOwnerWindow(m_window.get());
    folder->SetCollectionInfo(value("PRBTYP"), value("DFNNAM"), value("FLTNAM"), value("PACJOB"), value("APRBTYPF"),
                              value("PACDUR"), value("PACSZ"), value("PACCPUINT"), value("PACSTANDBY"),
                              value("PACBRKMSG"), value("PACOVRW"), value("EPPTY"), value("EPNTHRD"), value("EPOUTFMT"),
                              value("PACSYSNAM"), value("PACDESC"), value("RSRV2"));
    folder->SetCollectionTimes(value("PACSTS"), value("PACSTRT"), value("PACRSTRT"), value("PACRSMT"), CString(),
                               value("PACENDSTRT"), value("PACENDCPLT"), checkJob);
    return folder;
}

std::string TraceHostSuite::Refused(const CString& command)
{
    CVantrelRPC* session = Session();
    if (!session)
        return "no session";
    return session->RunCommand(kSystem, command) == 0 ? std::string() : session->GetHostMessages().ToStdString();
}

bool TraceHostSuite::Drained(int count)
{
    return PumpUntil(
        [count]
        {
            if (CRemoteCommand::m_bRunning || CRemoteCommand::GetCommandCount() != count)
                return false;
            for (int i = 0; i < count; ++i)
                if (CRemoteCommand::GetCommandInfoAt(i).m_strCompleted.IsEmpty())
                    return false;
            return true;
        },
        60000);
}

void TraceServerHostSuite::SetUpTestSuite()
{
    HostSimFixture::Options options;
    options.demoSeed = 1;
    options.allServerLibraries = true;
    StartHost(options);
}

void TraceServerHostSuite::SetUp()
{
    TraceHostSuite::SetUp();
    CRemoteCommandQueue::Install().Clear();
}

void TraceServerHostSuite::TearDown()
{
    if (HANDLE thread = CRemoteCommandQueue::Install().GetThreadHandle())
        WaitForSingleObject(thread, 30000);
    CRemoteCommandQueue::Install().Clear();
    TraceHostSuite::TearDown();
}
