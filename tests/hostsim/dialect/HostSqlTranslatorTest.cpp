#include "HostSqlTranslator.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

TEST(HostSqlTranslator, PlainSelectTranslates)
{
    HostSqlTranslator translator(HostSqlContext{});
    HostSqlResult result;
    HostSqlError error;
    ASSERT_TRUE(translator.Translate("SELECT 1", result, error));
    EXPECT_FALSE(result.sqlite.isEmpty());
}
