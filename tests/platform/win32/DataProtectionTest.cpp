// The data-protection layer: round trips, damaged blobs and the key file's rules.
#include "DataProtection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
TEST(DataProtectionTest, RoundTripsAnyBytes)
{
    const std::string samples[] = {std::string(), std::string("secret"), std::string("a\nb\rc\0d", 7),
                                   std::string(1000, '\x0d')};
    for (const std::string& plain : samples)
    {
        std::string blob;
        ASSERT_TRUE(platform::ProtectData(plain, blob));
        EXPECT_EQ(blob.find("secret"), std::string::npos);
        std::string opened;
        ASSERT_TRUE(platform::UnprotectData(blob, opened));
        EXPECT_EQ(opened, plain);
    }
    std::string first;
    std::string second;
    platform::ProtectData("same", first);
    platform::ProtectData("same", second);
    EXPECT_NE(first, second);
}

TEST(DataProtectionTest, RefusesDamagedOrForeignBlobs)
{
    std::string blob;
    ASSERT_TRUE(platform::ProtectData("secret", blob));
    std::string opened = "left over";
    for (size_t position : {size_t(0), size_t(10), blob.size() - 1})
    {
        std::string damaged = blob;
        damaged[position] = static_cast<char>(damaged[position] ^ 0x20);
        EXPECT_FALSE(platform::UnprotectData(damaged, opened)) << position;
        EXPECT_TRUE(opened.empty());
    }
    EXPECT_FALSE(platform::UnprotectData(blob.substr(0, 20), opened));
    EXPECT_FALSE(platform::UnprotectData("secret", opened));
}

TEST(DataProtectionTest, TheKeyIsTheUsersOwnFileOfMode0600)
{
    std::string blob;
    ASSERT_TRUE(platform::ProtectData("x", blob));
    const std::string path = platform::DataProtectionKeyPath();
    struct stat info
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // A key that others can read is no secret: nothing is sealed or opened with it.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    std::string opened;
    EXPECT_FALSE(platform::UnprotectData(blob, opened));
    EXPECT_FALSE(platform::ProtectData("y", blob));
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(platform::ProtectData("z", blob));
    ASSERT_TRUE(platform::UnprotectData(blob, opened));
    EXPECT_EQ(opened, "z");
}

TEST(DataProtectionTest, AMissingKeyIsMadeAnewAndOldBlobsNoLongerOpen)
{
    std::string blob;
    ASSERT_TRUE(platform::ProtectData("old", blob));
    ASSERT_EQ(::unlink(platform::DataProtectionKeyPath().c_str()), 0);
    std::string opened;
    EXPECT_FALSE(platform::UnprotectData(blob, opened));
    ASSERT_TRUE(platform::ProtectData("new", blob));
    ASSERT_TRUE(platform::UnprotectData(blob, opened));
    EXPECT_EQ(opened, "new");
}
} // namespace
