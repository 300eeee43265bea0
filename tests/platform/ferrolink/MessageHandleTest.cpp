#include "fklsv.h"

#include <gtest/gtest.h>

#include <string>

TEST(MessageHandle, TextsAndRawDataByNumber)
{
    FKLHANDLE handle = 0;
    ASSERT_EQ(fklSV_CreateErrHandle(&handle), FKL_SV_OK);
    ULONG count = 9;
    EXPECT_EQ(fklSV_GetErrCount(handle, &count), FKL_SV_OK);
    EXPECT_EQ(count, 0u);
    // Replacement data stays in host bytes, zero bytes included.
    const std::string data("\xD8\xE3\xC5\xD4\xD7\x00\x00\x01", 8);
    EXPECT_EQ(fklSV_AddMessage(handle, {"CPF2111", "Library QTEMP already exists.", data}), FKL_SV_OK);
    EXPECT_EQ(fklSV_AddMessage(handle, {"CPF9898", "Job 123456/QUSER/QZRCSRVS.", ""}), FKL_SV_OK);
    fklSV_GetErrCount(handle, &count);
    EXPECT_EQ(count, 2u);

    char text[kFklMessageTextSize];
    ULONG needed = 0;
    EXPECT_EQ(fklSV_GetErrText(handle, 1, text, sizeof text, &needed), FKL_SV_OK);
    EXPECT_STREQ(text, "CPF2111 - Library QTEMP already exists.");
    EXPECT_EQ(fklSV_GetErrText(handle, 2, text, sizeof text, nullptr), FKL_SV_OK);
    EXPECT_STREQ(text, "CPF9898 - Job 123456/QUSER/QZRCSRVS.");
    char small[8];
    EXPECT_EQ(fklSV_GetErrText(handle, 1, small, sizeof small, &needed), FKL_SV_BUFFER_OVERFLOW);
    EXPECT_STREQ(small, "CPF2111");
    EXPECT_EQ(needed, 40u);
    EXPECT_EQ(fklSV_GetErrText(handle, 0, text, sizeof text, nullptr), FKL_SV_NO_MESSAGE);
    EXPECT_EQ(fklSV_GetErrText(handle, 3, text, sizeof text, nullptr), FKL_SV_NO_MESSAGE);

    BYTE raw[kFklMessageTextSize];
    ULONG returned = 0;
    EXPECT_EQ(fklSV_GetErrSubstText(handle, 1, raw, sizeof raw, &returned, &needed), FKL_SV_OK);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(raw), returned), data);
    EXPECT_EQ(fklSV_GetErrSubstText(handle, 1, raw, 3, &returned, &needed), FKL_SV_BUFFER_OVERFLOW);
    EXPECT_EQ(returned, 3u);
    EXPECT_EQ(needed, 8u);
    EXPECT_EQ(fklSV_GetErrSubstText(handle, 2, raw, sizeof raw, &returned, nullptr), FKL_SV_OK);
    EXPECT_EQ(returned, 0u);

    EXPECT_EQ(fklSV_ClearMessages(handle), FKL_SV_OK);
    fklSV_GetErrCount(handle, &count);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(fklSV_DeleteErrHandle(handle), FKL_SV_OK);
    EXPECT_EQ(fklSV_GetErrCount(handle, &count), FKL_SV_INVALID_HANDLE);
    EXPECT_EQ(fklSV_AddMessage(handle, {"CPF0001", "x", ""}), FKL_SV_INVALID_HANDLE);
    EXPECT_EQ(fklSV_DeleteErrHandle(handle), FKL_SV_INVALID_HANDLE);
}

TEST(MessageHandle, HandlesAreNeverReused)
{
    FKLHANDLE first = 0;
    FKLHANDLE second = 0;
    ASSERT_EQ(fklSV_CreateErrHandle(&first), FKL_SV_OK);
    fklSV_DeleteErrHandle(first);
    ASSERT_EQ(fklSV_CreateErrHandle(&second), FKL_SV_OK);
    EXPECT_NE(first, second);
    EXPECT_EQ(fklSV_CreateErrHandle(nullptr), FKL_SV_INVALID_POINTER);
    fklSV_DeleteErrHandle(second);
}
