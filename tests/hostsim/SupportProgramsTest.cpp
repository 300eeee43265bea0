// The host's cache battery report QSMBTTCC and the support tools' QGETVER, run by CL
// CALL in a job of a real host folder, and the job's own QTEMP data areas.
#include "CommandInterpreter.h"
#include "HostJob.h"
#include "HostJobTable.h"
#include "HostObjectTable.h"
#include "HostStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QTemporaryDir>

#include <memory>

namespace
{
class SupportProgramsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        HostCreateOptions options{m_folder.path().toStdString() + "/host", "SIMHOST", "TESTUSER", "secret"};
        options.lightHashing = true;
        options.release = "V7R4M0";
        std::string error;
        ASSERT_TRUE(HostStore::Create(options, error)) << error;
        ASSERT_TRUE(m_store.Open(options.directory, error)) << error;
        m_first = MakeJob("000101");
        m_second = MakeJob("000102");
    }
    void TearDown() override
    {
        for (HostJob* job : {m_first.get(), m_second.get()})
            if (job)
                sqlite3_close(job->db);
    }
    std::unique_ptr<HostJob> MakeJob(const char* number)
    {
        auto job = std::make_unique<HostJob>();
        job->store = &m_store;
        job->name = "QZRCSRVS  ";
        job->user = "TESTUSER  ";
        job->number = number;
        std::string error;
        job->db = m_store.OpenLibraries(error);
        EXPECT_NE(job->db, nullptr) << error;
        HostJobRecord record;
        record.name = "QZRCSRVS";
        record.user = "TESTUSER";
        record.number = number;
        HostJobTable::Start(m_store, record);
        return job;
    }
    static CommandOutcome Run(HostJob& job, const std::string& command)
    {
        CommandInterpreter commands(job);
        return commands.Run(command);
    }
    std::vector<HostSpooledFile> Printed(HostJob& job)
    {
        std::vector<HostSpooledFile> printed;
        for (HostSpooledFile& file : HostJobTable::SpooledFiles(m_store, job.Qualified(), "", "", "", ""))
            if (file.file == "QPCSMPRT")
                printed.push_back(std::move(file));
        return printed;
    }

    QTemporaryDir m_folder;
    HostStore m_store;
    std::unique_ptr<HostJob> m_first;
    std::unique_ptr<HostJob> m_second;
};
} // namespace

TEST_F(SupportProgramsTest, TheBatteryReportListsTheCachedIOAs)
{
    ASSERT_TRUE(Run(*m_first, "CALL PGM(QSYS/QSMBTTCC)").ok);
    ASSERT_TRUE(Run(*m_first, "CALL PGM(QSYS/QSMBTTCC)").ok);
    const std::vector<HostSpooledFile> printed = Printed(*m_first);
    ASSERT_EQ(printed.size(), 2u) << "each call prints its own report";
    EXPECT_NE(printed[0].number, printed[1].number);
    const std::string& report = printed.back().data;
    const size_t header = report.find("RESOURCE  SERIAL         TYPE      FRAME     CARD      TO WARNING    TO ERROR");
    const size_t macro = report.find("RUNNING MACRO: BATTERYINFO                   -INFO -ALL");
    ASSERT_NE(header, std::string::npos) << report;
    ASSERT_NE(macro, std::string::npos);
    EXPECT_LT(header, macro);
    EXPECT_NE(report.find("\nDC01      YL1234567      2D26      1         C14"), std::string::npos) << report;
    EXPECT_EQ(report.find("DD001"), std::string::npos) << "a disk unit carries no battery";
    EXPECT_NE(report.find("SIMHOST"), std::string::npos);
    for (size_t start = 0, end; start < report.size(); start = end + 1)
    {
        end = report.find('\n', start);
        EXPECT_LE(end - start, 130u) << "a line fits the work file's record";
    }
    EXPECT_TRUE(Printed(*m_second).empty()) << "the report goes to the calling job";
    // Parameters are refused as the program takes none.
    EXPECT_FALSE(Run(*m_first, "CALL PGM(QSYS/QSMBTTCC) PARM('X')").ok);
}

TEST_F(SupportProgramsTest, QGetVerNeedsItsLibraryAndFillsTheJobsDataArea)
{
    const CommandOutcome missing = Run(*m_first, "CALL PGM(QZGTOOLS/QGETVER)");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.messageId, "CPF0001");

    ASSERT_TRUE(Run(*m_first, "CRTLIB LIB(QZGTOOLS)").ok);
    ASSERT_TRUE(Run(*m_first, "CALL PGM(QZGTOOLS/QGETVER)").ok);
    const auto area = HostObjectTable::FindDataArea(*m_first, "QTEMP", "QZGTOOLVER");
    ASSERT_TRUE(area.has_value());
    EXPECT_EQ(area->length, 100);
    EXPECT_EQ(area->value, "Build date and version : V5R2 2025-11-03");
    EXPECT_FALSE(HostObjectTable::FindDataArea(*m_second, "QTEMP", "QZGTOOLVER").has_value());
    EXPECT_FALSE(HostObjectTable::FindDataArea(m_store, "QTEMP", "QZGTOOLVER").has_value())
        << "QTEMP's objects are not the host's";

    // A shorter one the job made keeps its length.
    ASSERT_TRUE(Run(*m_second, "CRTDTAARA DTAARA(QTEMP/QZGTOOLVER) TYPE(*CHAR) LEN(20)").ok);
    ASSERT_TRUE(Run(*m_second, "CALL PGM(QZGTOOLS/QGETVER)").ok);
    EXPECT_EQ(HostObjectTable::FindDataArea(*m_second, "QTEMP", "QZGTOOLVER")->value, "Build date and versi");
    EXPECT_TRUE(Run(*m_second, "CHKOBJ OBJ(QTEMP/QZGTOOLVER) OBJTYPE(*DTAARA)").ok);
    EXPECT_TRUE(Run(*m_second, "DLTDTAARA DTAARA(QTEMP/QZGTOOLVER)").ok);
    EXPECT_FALSE(Run(*m_second, "CHKOBJ OBJ(QTEMP/QZGTOOLVER) OBJTYPE(*DTAARA)").ok);
    EXPECT_TRUE(Run(*m_first, "CHKOBJ OBJ(QTEMP/QZGTOOLVER) OBJTYPE(*DTAARA)").ok);
}
