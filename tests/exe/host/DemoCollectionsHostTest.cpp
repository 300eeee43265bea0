// The demo host's collections as the workbench reaches them: one member per collection
// in its collector's files, listed by QUSLMBR and named by the collections cache, its
// configuration decoded from the host's bytes, and the sizing statements over its data.
#include "OdbcApi.h"

#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "HostSimFixture.h"
#include "HostTestSupport.h"
#include "NumberText.h"
#include "OdbcTestHelpers.h"
#include "VantrelRPC.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
class DemoCollectionsHostTest : public HostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
    }
    void SetUp() override
    {
        HostSuite::SetUp();
        m_session = Session(0);
        ASSERT_NE(m_session, nullptr);
        ASSERT_TRUE(SQL_SUCCEEDED(m_sql.Connect(s_host->DefaultConnectionString()))) << m_sql.Diag().text;
    }

    OdbcRows Rows(const std::string& sql) { return FetchRows(m_sql.dbc, sql); }

    // The members QUSLMBR lists of the file, by a name or a generic name.
    std::vector<CString> Listed(const CString& library, const CString& file, const CString& member)
    {
        UserSpaceList list;
        std::vector<CString> names;
        if (!ListMembers_QUSLMBR(m_session, list, PadOrTruncate(file, 10) + PadOrTruncate(library, 10), "MBRL0100",
                                 member))
            return names;
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        for (int i = 0; i < list.m_iCount; ++i)
            if (RetrieveUserSpace_QUSRTVUS(m_session, list.m_strSpace, list.m_iStart + i * list.m_iSize, list.m_iSize,
                                           &text, &raw))
                names.push_back(ReadFixedText(text, 0, 10));
        DeleteUserSpace_DLTUSRSPC(m_session, list.m_strSpace);
        return names;
    }

    CVantrelRPC* m_session = nullptr;
    OdbcConnection m_sql;
};

const std::map<std::string, std::vector<const char*>> kFilesOfKind = {
    {"CS", {"QAPMCONF", "QAPMSYSTEM", "QAPMJOBMI", "QAPMJOBOS", "QAPMJOBWT", "QAPMDISK"}},
    {"VK", {"QAPYVKRUNI", "QAPYVKINTI", "QAPYVKTDE", "QAPYVKSTS", "QAPYVKPRC", "QAPYVKSYS"}},
    {"QX", {"QAPYQXRUNI", "QAPYQXINTI", "QAPYQXSTAT", "QAPYQXHDWR"}},
    // Trace collections of every kind (profiles and statistics have no event index).
    {"GV", {"QAYPERUNI"}},
};

TEST_F(DemoCollectionsHostTest, EachCollectionIsOneMemberOfEachFileOfItsKindAndTheCacheNamesThem)
{
    const auto cached = Rows("SELECT COLTYPE, LIBNAME, COLNAME FROM QUSRSYS/QAZKMCOLS ORDER BY COLTYPE, LIBNAME");
    ASSERT_GE(cached.size(), 7u);
    std::map<std::pair<std::string, std::string>, size_t> perLibrary;
    for (const auto& row : cached)
    {
        const std::string& kind = row[0];
        SCOPED_TRACE(row[1] + "/" + row[2]);
        ++perLibrary[{kind, row[1]}];
        for (const char* file : kFilesOfKind.at(kind))
            EXPECT_EQ(Listed(CString(row[1]), file, CString(row[2])), std::vector<CString>{CString(row[2])}) << file;
    }
    // The run file has as many members as the cache has collections of the library.
    for (const auto& [key, count] : perLibrary)
        EXPECT_EQ(Listed(CString(key.second), kFilesOfKind.at(key.first).front(), "*ALL").size(), count) << key.second;
    // The library the cache does not know yet holds members all the same.
    EXPECT_FALSE(Listed("NEWCOLS", "QAPMCONF", "*ALL").empty());
    EXPECT_EQ(perLibrary.count({"CS", "NEWCOLS"}), 0u);

    // Each member was made when its collection started, not when the host was.
    const auto started = Rows("SELECT C.LIBNAME, C.COLNAME, CHAR(C.STARTTOD), CHAR(P.CREATE_TIMESTAMP) FROM "
                              "QUSRSYS/QAZKMCOLS C JOIN QSYS2/SYSPARTITIONSTAT P ON P.TABLE_SCHEMA = C.LIBNAME AND "
                              "P.TABLE_PARTITION = C.COLNAME AND P.TABLE_NAME IN ('QAPMCONF', 'QAPYVKRUNI', "
                              "'QAPYQXRUNI', 'QAYPERUNI')");
    ASSERT_EQ(started.size(), cached.size());
    std::set<std::string> starts;
    for (const auto& row : started)
    {
        EXPECT_EQ(row[3].substr(0, 19), row[2].substr(0, 19)) << row[0] << "/" << row[1];
        starts.insert(row[3]);
    }
    EXPECT_GT(starts.size(), 1u) << "collections start apart";

    // The collectors' columns say what they hold.
    EXPECT_EQ(Rows("SELECT COLUMN_TEXT, COLUMN_HEADING FROM QSYS2/SYSCOLUMNS WHERE TABLE_SCHEMA = 'QPFRDATA' AND "
                   "TABLE_NAME = 'QAPMCONF' AND COLUMN_NAME = 'GKEY'"),
              (OdbcRows{{"Configuration key", "Configuration key"}}));
    // Their files say what they hold, and a record format's fields are not null-capable.
    EXPECT_EQ(Rows("SELECT T.TABLE_NAME, T.TABLE_TEXT, T.TABLE_TYPE, MIN(C.IS_NULLABLE), MAX(C.IS_NULLABLE) FROM "
                   "QSYS2/SYSTABLES T JOIN QSYS2/SYSCOLUMNS C ON C.TABLE_SCHEMA = T.TABLE_SCHEMA AND C.TABLE_NAME = "
                   "T.TABLE_NAME WHERE T.TABLE_SCHEMA = 'QPFRDATA' AND T.TABLE_NAME IN ('QAPMCONF', 'QAPMJOBWT') "
                   "GROUP BY T.TABLE_NAME, T.TABLE_TEXT, T.TABLE_TYPE ORDER BY T.TABLE_NAME"),
              (OdbcRows{{"QAPMCONF", "Collection configuration data", "P", "N", "N"},
                        {"QAPMJOBWT", "Job wait data", "P", "N", "N"}}));
}

// EBCDIC (CCSID 37) of the digits, upper-case letters and the blank.
std::string FromEbcdic(const std::string& hex)
{
    std::string text;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
    {
        const int byte = std::stoi(hex.substr(i, 2), nullptr, 16);
        if (byte >= 0xF0 && byte <= 0xF9)
            text += static_cast<char>('0' + byte - 0xF0);
        else if (byte >= 0xC1 && byte <= 0xC9)
            text += static_cast<char>('A' + byte - 0xC1);
        else if (byte >= 0xD1 && byte <= 0xD9)
            text += static_cast<char>('J' + byte - 0xD1);
        else if (byte >= 0xE2 && byte <= 0xE9)
            text += static_cast<char>('S' + byte - 0xE2);
        else if (byte == 0x40)
            text += ' ';
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The digits of a packed decimal field of n bytes.
long long Packed(const std::string& hex, size_t bytes)
{
    const std::string digits = hex.substr(0, bytes * 2 - 1);
    return std::stoll(digits);
}

// CYYMMDD moved as the key table says, with HHMMSS: YYYY-MM-DD-HH.MM.SS.
std::string Timestamp(const std::string& date, const std::string& time)
{
    if (date.size() != 7 || time.size() != 6)
        return std::string();
    const std::string century = date.substr(6, 1) == "1" ? "20" : "19";
    return century + date.substr(0, 2) + "-" + date.substr(2, 2) + "-" + date.substr(4, 2) + "-" + time.substr(0, 2) +
           "." + time.substr(2, 2) + "." + time.substr(4, 2);
}

TEST_F(DemoCollectionsHostTest, TheConfigurationMemberDecodesToTheCollectionsFacts)
{
    const auto collections = Rows("SELECT LIBNAME, COLNAME, SYSOSVRM, STARTTOD, ENDTOD FROM QUSRSYS/QAZKMCOLS WHERE "
                                  "COLTYPE = 'CS' ORDER BY LIBNAME, COLNAME");
    ASSERT_FALSE(collections.empty());
    for (const auto& collection : collections)
    {
        const std::string alias = "QTEMP/QAPMCONF_" + collection[0] + "_" + collection[1];
        SCOPED_TRACE(alias);
        const auto created =
            Rows("CREATE OR REPLACE ALIAS " + alias + " FOR " + collection[0] + "/QAPMCONF(" + collection[1] + ")");
        std::map<std::string, std::string> keys;
        // GKEY is CHAR(2): a one-character key comes blank-padded.
        for (const auto& row : Rows("SELECT TRIM(GKEY), HEX(GDES) FROM " + alias))
            keys[row[0]] = row[1];
        ASSERT_TRUE(keys.count("R") && keys.count("IS") && keys.count("1")) << keys.size();
        const long long version = Packed(keys["R"], 2);
        const long long release = Packed(keys["R"].substr(4), 2);
        EXPECT_EQ("V" + std::to_string(version) + "R" + std::to_string(release / 10) + "M0", collection[2]);
        const long long seconds = Packed(keys["IS"], 3);
        EXPECT_TRUE(seconds == 300 || seconds == 900) << seconds;
        const std::string start = Timestamp(FromEbcdic(keys["1"]), FromEbcdic(keys["2"]));
        EXPECT_EQ(start, collection[3].substr(0, 19));
        if (collection[4] != "null")
            EXPECT_EQ(Timestamp(FromEbcdic(keys["ED"]), FromEbcdic(keys["ET"])), collection[4].substr(0, 19));
        else
            EXPECT_EQ(keys.count("ED"), 0u) << "a running collection has no end yet";
        EXPECT_EQ(FromEbcdic(keys["3"]), "900941G");
        EXPECT_EQ(FromEbcdic(keys["6"]), "78ABC12");
        EXPECT_EQ(FromEbcdic(keys["S"]), "SIMHOST");
        // The disk boundaries: four-byte integers at the start of the field.
        EXPECT_EQ(std::stoll(keys["G3"].substr(0, 8), nullptr, 16), 1000);
        EXPECT_EQ(std::stoll(keys["GA"].substr(0, 8), nullptr, 16), 1024000);
    }
}

// A job-wait or disk collection's run information agrees with its own intervals: it starts
// with the first, ends with the last, and names their length.
TEST_F(DemoCollectionsHostTest, TheRunInformationAgreesWithTheCollectionsIntervals)
{
    const auto collections = Rows("SELECT COLTYPE, LIBNAME, COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE IN ('VK', "
                                  "'QX') ORDER BY LIBNAME, COLNAME");
    ASSERT_FALSE(collections.empty());
    for (const auto& collection : collections)
    {
        const std::string kind = collection[0] == "VK" ? "QAPYVK" : "QAPYQX";
        const std::string suffix = "_" + collection[1] + "_" + collection[2];
        SCOPED_TRACE(kind + suffix);
        for (const char* file : {"RUNI", "INTI"})
            Rows("CREATE OR REPLACE ALIAS QTEMP/" + kind + file + suffix + " FOR " + collection[1] + "/" + kind + file +
                 "(" + collection[2] + ")");
        // The job-wait collector gives its interval in milliseconds, the disk collector in seconds.
        const std::string length =
            std::string("TIMESTAMPDIFF(2, CHAR(I.INTEND - I.INTSTART))") + (collection[0] == "VK" ? " * 1000" : "");
        const auto run = Rows("SELECT CHAR(R.STARTTOD), CHAR(R.ENDTOD), R.INTERVAL, CHAR(MIN(I.INTSTART)), "
                              "CHAR(MAX(I.INTEND)), MIN(" +
                              length + "), MAX(" + length + ") FROM QTEMP/" + kind + "RUNI" + suffix + " R, QTEMP/" +
                              kind + "INTI" + suffix + " I GROUP BY R.STARTTOD, R.ENDTOD, R.INTERVAL");
        ASSERT_EQ(run.size(), 1u);
        ASSERT_EQ(run[0].size(), 7u) << run[0][0];
        EXPECT_EQ(run[0][0], run[0][3]);
        EXPECT_EQ(run[0][1], run[0][4]);
        EXPECT_EQ(run[0][2], run[0][5]);
        EXPECT_EQ(run[0][2], run[0][6]);
        if (collection[0] == "VK")
        {
            const OdbcRows commands = Rows("SELECT STRCMD, DFNCMD FROM QTEMP/QAPYVKRUNI" + suffix);
            ASSERT_EQ(commands.size(), 1u);
            EXPECT_EQ(commands[0][0].find("STRVK DFN(Q10SEC) COL(" + collection[2] + ") "), 0u) << commands[0][0];
            EXPECT_NE(commands[0][0].find(" COLITV(" + std::to_string(std::stoll(run[0][2]) / 1000) + ") "),
                      std::string::npos)
                << commands[0][0];
            EXPECT_EQ(commands[0][1].find("ADDVKDFN DFN(Q10SEC) "), 0u) << commands[0][1];
        }
    }
}

TEST_F(DemoCollectionsHostTest, TheSizingStatementsGiveValuesInRange)
{
    const auto collection =
        Rows("SELECT LIBNAME, COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'CS' AND LIBNAME = 'QPFRDATA' "
             "AND ENDTOD IS NULL");
    ASSERT_EQ(collection.size(), 1u);
    const std::string suffix = "_" + collection[0][0] + "_" + collection[0][1];
    for (const char* file : {"QAPMSYSTEM", "QAPMJOBMI", "QAPMDISK"})
        Rows(std::string("CREATE OR REPLACE ALIAS QTEMP/") + file + suffix + " FOR " + collection[0][0] + "/" + file +
             "(" + collection[0][1] + ")");
    const std::string system = "QTEMP/QAPMSYSTEM" + suffix;
    const std::string jobs = "QTEMP/QAPMJOBMI" + suffix;
    const std::string disk = "QTEMP/QAPMDISK" + suffix;
    const auto processor =
        Rows("SELECT (select SUM(SYSPTU)/SUM(DOUBLE(SYSCTA)) * 100 from " + system + " QSY WHERE 1=1 ) AS CPUUTIL, " +
             "CASE WHEN SUM(DOUBLE(JBCPU))*100/SUM(DOUBLE(SYSCTA)) IS NULL THEN 0 ELSE "
             "SUM(DOUBLE(JBCPU))*100/SUM(DOUBLE(SYSCTA)) END AS INTUTIL FROM " +
             jobs + " QMI INNER JOIN " + system + " QSY  ON QMI.INTNUM = QSY.INTNUM WHERE QMI.JBTYPE = 'I' ");
    ASSERT_EQ(processor.size(), 1u);
    const double cpu = std::stod(processor[0][0]);
    const double interactive = std::stod(processor[0][1]);
    EXPECT_GT(cpu, 5.0);
    EXPECT_LT(cpu, 100.0);
    EXPECT_GT(interactive, 0.0);
    EXPECT_LT(interactive, cpu);
    const auto units = Rows(
        "SELECT INTEGER(AVG(DSSECT) * SUM(DOUBLE(DSBLKR)) / SUM(DSRDS)) AS READPERIO, "
        "INTEGER(AVG(DSSECT) * SUM(DOUBLE(DSBLKW)) / SUM(DSWRTS)) AS WRTPERIO, DMFLAG, DSPS, DSRDT, DSTYPE, "
        "DECIMAL(DOUBLE(SUM(DSRDS)) / SUM(INTSEC), 15, 1) AS RDRATE, DECIMAL(DOUBLE(SUM(DSWRTS)) / SUM(INTSEC), 15, 1) "
        "AS WRTRATE, AVG(PCTDSKBUSY) AS PCTDSKBUSY, DEC(AVG(DSCAP)-AVG(DSAVL))/DOUBLE(1073741824) AS STORAGE FROM "
        " (SELECT MAX(QSY.INTSEC) AS INTSEC, SUM(DSRDS) AS DSRDS, SUM(DSWRTS) AS DSWRTS, SUM(DSSMPL) AS DSSMPL, "
        "SUM(DSNBSY) AS DSNBSY,   AVG(CASE WHEN DSSMPL <> 0 THEN DOUBLE(DSSMPL - DSNBSY) / DOUBLE(DSSMPL) * 100 ELSE "
        "0 END) AS PCTDSKBUSY,  DMFLAG, SUM(DSCAP) AS DSCAP, SUM(DSAVL) AS DSAVL, DSRDT, DSTYPE, DSPS, AVG(DSSECT) AS "
        "DSSECT, SUM(DSBLKR) AS DSBLKR, SUM(DSBLKW) AS DSBLKW  FROM " +
        disk + " QDS INNER JOIN " + system +
        " QSY ON QDS.INTNUM = QSY.INTNUM  WHERE 1=1  GROUP BY QDS.INTNUM, DMFLAG, DSRDT, DSPS, DSTYPE) DISK GROUP BY "
        "DMFLAG, DSRDT, DSPS, DSTYPE ORDER BY DSTYPE, DMFLAG");
    ASSERT_GE(units.size(), 2u);
    for (const auto& row : units)
    {
        SCOPED_TRACE(row[5] + " " + row[2]);
        EXPECT_EQ(std::stoi(row[0]), 64);
        EXPECT_EQ(std::stoi(row[1]), 48);
        EXPECT_GT(std::stod(row[6]), 0.0);
        EXPECT_GT(std::stod(row[8]), 0.0);
        EXPECT_LT(std::stod(row[8]), 100.0);
        EXPECT_GT(std::stod(row[9]), 0.0);
    }
}
} // namespace
