// The situations catalogue of one component and release, and the program-wide list, over
// the maker's catalogues beside the program and a user situations database of the test's.
#include "GraphCatalogFixture.h"

#include "CodeLookups.h"
#include "ComponentTypes.h"
#include "SituationCatalog.h"
#include "VantrelPreferences.h"

#include <set>

namespace
{
class SituationCatalogTest : public GraphCatalogFixture
{
protected:
    void SetUp() override
    {
        GraphCatalogFixture::SetUp();
        m_folder = CString(std::getenv("VANTREL_TEST_ROOT")) + "/data/";
        CVantrelPreferences::SetString("SituationPath", m_folder, TRUE);
        m_user = m_folder + "Situations.mdb";
        QFile::remove(m_user.Q());
        m_created.push_back(m_user);
    }
    void UserRows(const char* script) { UserSituations(m_user, script); }
    static int Type(const char* code) { return ComponentType(code); }
    CString m_folder;
    CString m_user;
};
} // namespace

TEST_F(SituationCatalogTest, MakersCataloguesHoldTheirSituationsWithTextsAndColours)
{
    const std::pair<const char*, size_t> counts[] = {{"VK", 8}, {"CS", 9}, {"QX", 4}};
    for (const auto& [code, count] : counts)
    {
        CSituationCatalog catalog(Type(code), CString());
        ASSERT_TRUE(catalog.Load(m_app.get())) << code;
        EXPECT_EQ(catalog.m_mapSituations.size(), count) << code;
        std::set<CString> colors;
        for (const auto& [key, record] : catalog.m_mapSituations)
        {
            EXPECT_EQ(key.Left(2), code);
            EXPECT_LT(record.m_strID.Q().toInt(), 75);
            EXPECT_FALSE(record.m_bUserDefined);
            EXPECT_EQ(record.m_strKVDDefined, "1");
            EXPECT_FALSE(record.m_strProblem.IsEmpty()) << key;
            EXPECT_EQ(record.m_strProblem.Find("Problem:"), -1) << "the prefix and its blank are gone";
            EXPECT_NE(record.m_strProblem.Left(1), " ");
            EXPECT_EQ(record.m_strResolution.Find("Resolution:"), -1);
            EXPECT_EQ(record.m_strUserSQL, record.m_strSQL) << "an empty USRSQL takes the statement";
            EXPECT_EQ(record.m_strColor.Q().count(','), 2) << key;
            colors.insert(record.m_strColor);
            if (CString(code) != "QX")
            {
                EXPECT_TRUE(QFile::exists(
                    CVantrelPaths::JoinPath(GetExeDir(), CString(code) + "/" + record.m_strID + ".PDF").Q()))
                    << key << ": its document beside the program";
            }
            EXPECT_EQ(LookupSituationName(code, record.m_strID, m_app.get(), "750").IsEmpty(),
                      record.m_strMaxVRM.Q().toInt() != 0 && record.m_strMaxVRM.Q().toInt() < 750)
                << key;
        }
        EXPECT_EQ(colors.size(), count) << "a colour of its own each";
    }
}

TEST_F(SituationCatalogTest, ReleasesUserOverridesAndHiddenRows)
{
    UserRows("INSERT INTO SITUATIONS(ID, COMPID, HIDE, NAME, PROBDESC, RESOLDESC, COLOR, MINVRM, MAXVRM) VALUES "
             "(2, 'VK', 0, 'My lock contention', '  Problem:  Mine', '', '', 0, 0),"
             "(80, 'VK', 0, 'Own situation', 'P', 'R', '1,2,3', 0, 0),"
             "(3, 'VK', 1, '', '', '', '', 0, 0),"
             "(81, 'CS', 0, 'Other component', 'P', 'R', '1,1,1', 0, 0);");
    CSituationCatalog all(Type("VK"), CString());
    ASSERT_TRUE(all.Load(m_app.get()));
    EXPECT_EQ(all.m_mapSituations.size(), 9u) << "eight of the maker, one own; CS rows stay out";
    EXPECT_EQ(all.m_mapSituations.count("VK8"), 1u) << "without a release every row is listed";

    const CSituationRecord& mine = all.m_mapSituations.at("VK2");
    EXPECT_EQ(mine.m_strName, "My lock contention");
    EXPECT_EQ(mine.m_strProblem, "Mine");
    EXPECT_TRUE(mine.m_bUserDefined);
    EXPECT_FALSE(mine.m_bHidden);
    EXPECT_FALSE(mine.m_strResolution.IsEmpty()) << "the maker's resolution stays";
    EXPECT_EQ(mine.m_strColor, "255,0,128");
    const CSituationRecord& own = all.m_mapSituations.at("VK80");
    EXPECT_TRUE(own.m_bUserDefined);
    EXPECT_EQ(own.m_strColor, "1,2,3");
    EXPECT_TRUE(all.m_mapSituations.at("VK3").m_bHidden);
    EXPECT_EQ(all.m_mapSituations.at("VK3").m_strName, "Database record lock contention");

    // Release 740: situation 8 starts at 730 and stays; 7 ends at 730 and drops out.
    CSituationCatalog at740(Type("VK"), "740");
    ASSERT_TRUE(at740.Load(m_app.get()));
    EXPECT_EQ(at740.m_mapSituations.count("VK7"), 0u);
    EXPECT_EQ(at740.m_mapSituations.count("VK8"), 1u);
    CSituationCatalog cs(Type("CS"), "730");
    ASSERT_TRUE(cs.Load(m_app.get()));
    EXPECT_EQ(cs.m_mapSituations.count("CS9"), 0u) << "MINVRM 740";
    EXPECT_EQ(cs.m_mapSituations.count("CS6"), 1u) << "MAXVRM 730 itself";
    CSituationCatalog csLate(Type("CS"), "740");
    ASSERT_TRUE(csLate.Load(m_app.get()));
    EXPECT_EQ(csLate.m_mapSituations.count("CS6"), 0u);
    EXPECT_EQ(csLate.m_mapSituations.count("CS9"), 1u);
    EXPECT_EQ(csLate.m_mapSituations.count("CS81"), 1u);

    // A release that is not a number reaches the statement as one.
    CSituationCatalog odd(Type("VK"), "740) OR (1=1");
    odd.Load(m_app.get());
    EXPECT_GE(m_sql.back().Find("MINVRM <= 740 AND"), 0);
}

TEST_F(SituationCatalogTest, ProgramWideListKeysUserRowsByTheirComponentAndReloadsAfterAClear)
{
    UserRows("INSERT INTO SITUATIONS(ID, COMPID, HIDE, NAME) VALUES (80, 'VK', NULL, 'Null hide'),"
             "(81, 'CS', 1, 'Hidden');");
    const std::vector<CSituationRecord>& list = LoadSituations();
    std::set<CString> keys;
    for (const CSituationRecord& record : list)
        keys.insert(record.m_strID);
    EXPECT_EQ(list.size(), 8u + 9u + 4u + 1u);
    EXPECT_EQ(keys.count("VK80"), 1u) << "a NULL HIDE counts as shown";
    EXPECT_EQ(keys.count("CS81"), 0u);
    EXPECT_EQ(keys.count("VK1"), 1u);
    EXPECT_EQ(keys.count("QX4"), 1u);
    const int statements = m_statements;
    LoadSituations();
    EXPECT_EQ(m_statements, statements) << "read once";
    ClearSituations();
    EXPECT_TRUE(LoadSituations().size() == list.size());
    EXPECT_EQ(m_statements, statements * 2) << "read again after the clear";

    // With every database failing, the list stays empty and the next call tries again.
    ClearSituations();
    m_failures = 4;
    EXPECT_TRUE(LoadSituations().empty());
    EXPECT_FALSE(LoadSituations().empty());
}
