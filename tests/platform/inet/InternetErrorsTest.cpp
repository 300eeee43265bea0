#include "InternetErrors.h"

#include "KernelObjects.h"

#include <gtest/gtest.h>

#include <thread>

TEST(InternetErrors, ModuleTextsByCode)
{
    EXPECT_EQ(platform::inet::ErrorDescription(ERROR_INTERNET_TIMEOUT), "The request has timed out.");
    EXPECT_EQ(platform::inet::ErrorDescription(ERROR_FTP_NO_PASSIVE_MODE),
              "Passive mode is not available on the server.");
    EXPECT_EQ(platform::inet::ErrorDescription(ERROR_HTTP_INVALID_HEADER), "The supplied header is invalid.");
    EXPECT_EQ(platform::inet::ErrorDescription(12035), "");
    EXPECT_EQ(platform::inet::ErrorDescription(5), "");
}

TEST(InternetErrors, LastResponseBelongsToItsThread)
{
    platform::inet::SetLastResponseInfo(ERROR_INTERNET_EXTENDED_ERROR, "550 No such file.");
    std::thread other(
        []
        {
            char buffer[64] = {'x'};
            DWORD error = 1;
            DWORD length = sizeof buffer;
            EXPECT_TRUE(InternetGetLastResponseInfo(&error, buffer, &length));
            EXPECT_EQ(error, 0u);
            EXPECT_STREQ(buffer, "");
        });
    other.join();

    char buffer[64] = {};
    DWORD error = 0;
    DWORD length = sizeof buffer;
    ASSERT_TRUE(InternetGetLastResponseInfo(&error, buffer, &length));
    EXPECT_EQ(error, ERROR_INTERNET_EXTENDED_ERROR);
    EXPECT_STREQ(buffer, "550 No such file.");
    EXPECT_EQ(length, 17u);

    char small[8] = {};
    length = sizeof small;
    EXPECT_FALSE(InternetGetLastResponseInfo(&error, small, &length));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(length, 18u);
    EXPECT_STREQ(small, "");
}
