// The Frestel connection record against its keys below the connections key: what a listing
// reads, what a store writes and in which form, what a delete leaves; and the folders the
// root makes of the keys.
#include "CoreTestSupport.h"

#include "FolderFQ.h"
#include "FolderFQLPAR.h"
#include "FolderFQMSystem.h"
#include "FolderFQTovk.h"
#include "FolderFQPellor.h"
#include "FrestelConnectionIds.h"
#include "FrestelConnectionInfo.h"
#include "Registry.h"
#include "RegistryRawValue.h"
#include "VantrelPreferences.h"

#include <memory>

namespace
{
constexpr const char* kConnectionsKey = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\DataViewer\\Connections";

class FrestelConnectionRecordTest : public CoreTest
{
protected:
    static std::string Key(const char* system) { return std::string(kConnectionsKey) + "\\" + system; }
    // The value as the registry holds it, a number marked "dword:"; "<none>" when missing.
    static CString Raw(const char* system, const char* name)
    {
        DWORD type = 0;
        const CString value = RegistryRawValue(Key(system), name, &type);
        return type == REG_DWORD ? "dword:" + value : value;
    }
};
} // namespace

TEST_F(FrestelConnectionRecordTest, AListingCapitalisesTheNameAndReadsMissingValuesAsEmpty)
{
    WriteRegText(Key("tovk1").c_str(), "Type", "Tovk");
    WriteRegText(Key("tovk1").c_str(), "LPAR State", "Running");
    WriteRegDword(Key("tovk1").c_str(), "Allow Perf Col", 1);
    WriteRegText(Key("VIOS1").c_str(), "Type", "Pellor");
    const FrestelConnectionInfo console = FrestelConnections::ReadListed("tovk1");
    EXPECT_EQ(console.m_strName, "Tovk1");
    EXPECT_EQ(console.m_strType, "Tovk");
    EXPECT_EQ(console.m_strLPARState, "Running");
    EXPECT_EQ(console.m_dwAllowPerfCollection, 1u);
    const FrestelConnectionInfo server = FrestelConnections::ReadListed("VIOS1");
    EXPECT_EQ(server.m_strName, "Vios1");
    EXPECT_EQ(server.m_strDescription, "");
    EXPECT_EQ(server.m_dwAllowPerfCollection, 0u);
    EXPECT_EQ(FrestelConnections::ListKeyNames(), (std::vector<CString>{"tovk1", "VIOS1"}))
        << "the keys keep their own names";
}

TEST_F(FrestelConnectionRecordTest, AStoreWritesTheNumbersAsNumbersAndTheUserOnlyForASpecificUser)
{
    FrestelConnectionInfo record;
    record.m_strName = "VIOS2";
    record.m_strType = "Pellor";
    record.m_strUser = "padmin";
    record.m_strFTPPort = "0";
    record.m_strSSHHostKey = "SHA256:abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQ";
    record.m_dwAllowPerfCollection = 1;
    FrestelConnections::Store(record);
    EXPECT_EQ(Raw("VIOS2", "Type"), "Pellor");
    EXPECT_EQ(Raw("VIOS2", "Signon Mode"), "dword:0");
    EXPECT_EQ(Raw("VIOS2", "User ID"), "<none>") << "sign-on mode 0 stores no user";
    EXPECT_EQ(Raw("VIOS2", "Allow Perf Col"), "dword:1");
    EXPECT_EQ(Raw("VIOS2", "FTPPort"), "0");
    EXPECT_EQ(Raw("VIOS2", "SSHHostKey"), record.m_strSSHHostKey);

    record.m_dwSignonMode = 1;
    FrestelConnections::Store(record);
    EXPECT_EQ(Raw("VIOS2", "User ID"), "padmin");

    record.m_strName = "SQLDSN";
    record.m_strType = "SQLite";
    FrestelConnections::Store(record);
    EXPECT_EQ(Raw("SQLDSN", "Type"), "<none>") << "a data source is not a key of its own";

    WriteRegText((Key("VIOS2") + "\\Inner").c_str(), "Stamp", "1");
    FrestelConnections::DeleteKey("vios2");
    EXPECT_EQ(Raw("VIOS2", "Type"), "<none>") << "the key goes with what lies below it";
    HKEY inner = nullptr;
    EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, (Key("VIOS2") + "\\Inner").c_str(), 0, KEY_READ, &inner), ERROR_SUCCESS);
}

TEST_F(FrestelConnectionRecordTest, TheRootListsConsolesThenPellorServersAsTheirFolderClasses)
{
    for (const auto& [key, type] :
         {std::pair{"VIOS1", "Pellor"}, std::pair{"LP01", "Zebrun"}, std::pair{"TOVK1", "Tovk"},
          std::pair{"OTHER1", "Other"}, std::pair{"HAL1", "Halvos"}, std::pair{"TOVK2", "tovk"}})
        WriteRegText(Key(key).c_str(), "Type", type);
    CVantrelPreferences::Cleanup();
    auto root = std::make_unique<CFolderFQ>(nullptr);
    // Without a main window the folder is built as its list builds it.
    ASSERT_TRUE(root->BuildList());
    ASSERT_EQ(root->GetChildCount(), 2) << "only the exact types \"Tovk\" and \"Pellor\"";
    CFolder* console = (*root->m_pChildren)[0];
    CFolder* server = (*root->m_pChildren)[1];
    ASSERT_NE(console, nullptr);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(console->GetValue(0), "Tovk1");
    EXPECT_EQ(console->GetFolderType(), FrestelIds::kTovkFolderType);
    ASSERT_NE(dynamic_cast<CFolderFQTovk*>(console), nullptr);
    EXPECT_EQ(console->GetMenuId(), FrestelIds::IDR_FRESTEL_TOVK_MENU);
    ASSERT_NE(dynamic_cast<CFolderFQPellor*>(server), nullptr);
    EXPECT_EQ(server->GetValue(0), "Vios1");
    EXPECT_EQ(server->GetValue(1), "Pellor");
    EXPECT_EQ(server->GetFolderType(), FrestelIds::kPellorFolderType);
    EXPECT_EQ(server->GetDocument().m_iComponentType, 10u);
    EXPECT_EQ(server->GetDocument().m_strSystemType, "Pellor");
    EXPECT_EQ(server->GetMenuId(), FrestelIds::IDR_FRESTEL_PELLOR_MENU);
    // Folder types by stored type; a type of no table row keeps the sub-root's.
    EXPECT_EQ(CFolderFQLPAR::FolderTypeOf("Halvos"), FrestelIds::kHalvosFolderType);
    EXPECT_EQ(CFolderFQLPAR::FolderTypeOf("Other"), FrestelIds::kOtherFolderType);
    EXPECT_EQ(CFolderFQLPAR::FolderTypeOf("Zebrun"), -1);
}

TEST_F(FrestelConnectionRecordTest, AConsolesPartitionRowTakesItsStateAndTheSettingsStoredWhereItsTypeBelongs)
{
    WriteRegText(Key("VIOS1").c_str(), "Description", "First server");
    WriteRegText(Key("VIOS1").c_str(), "IP Address", "10.1.1.3");
    // A Halvos partition's own key is not read: its settings are the client-access product's.
    WriteRegText(Key("HALV1").c_str(), "Description", "not this one");
    CVantrelPreferences::Cleanup();
    const auto partition = [](const char* name, const char* environment)
    {
        return std::map<CString, CString>{{"NAME", name},          {"LPAR_ID", "3"},
                                          {"LPAR_ENV", environment}, {"OS_VERSION", "Unknown 3.1"},
                                          {"STATE", "Running"},      {"ALLOW_PERF_COLLECTION", "1"}};
    };
    FrestelConnectionInfo record;
    ASSERT_TRUE(CFolderFQMSystem::RecordOf(partition("VIOS1", "pellorserver"), "Tovk1", "SYS1", record));
    EXPECT_EQ(record.m_strType, "Pellor");
    EXPECT_EQ(record.m_strVersion, " 3.1");
    EXPECT_EQ(record.m_strDescription, "Running; First server");
    EXPECT_EQ(record.m_strAddress, "10.1.1.3");
    EXPECT_EQ(record.m_strConsole, "Tovk1");
    EXPECT_EQ(record.m_strManagedSystem, "SYS1");
    EXPECT_EQ(record.m_dwAllowPerfCollection, 1u);
    ASSERT_TRUE(CFolderFQMSystem::RecordOf(partition("HALV1", "Halvos"), "Tovk1", "SYS1", record));
    EXPECT_EQ(record.m_strDescription, "Running");
    // Five values, or six without one that is read, make no partition.
    auto fewer = partition("VIOS1", "pellorserver");
    fewer.erase("LPAR_ID");
    EXPECT_FALSE(CFolderFQMSystem::RecordOf(fewer, "Tovk1", "SYS1", record));
    fewer["RMC_STATE"] = "active";
    EXPECT_FALSE(CFolderFQMSystem::RecordOf(fewer, "Tovk1", "SYS1", record));
    // Sample rates in minutes as the program formats numbers.
    for (const auto& [seconds, minutes] : {std::pair{"300", "5"}, std::pair{"3600", "60"}, std::pair{"90", "1.5"},
                                           std::pair{"0", "0"}})
        EXPECT_EQ(CFolderFQTovk::RateText(seconds), minutes) << seconds;
}
