// The host's message file: every message has second-level text of its own, whose
// variables are the message's, filled from a message's replacement data.
#include "HostMessages.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(HostMessageFile, EveryMessageHasItsOwnCauseAndRecoveryOverItsOwnVariables)
{
    for (const HostMessageDefinition& definition : HostMessages::All())
    {
        SCOPED_TRACE(definition.id);
        const std::string help = HostMessages::Help(definition);
        EXPECT_EQ(help.find("of the host's message file"), std::string::npos) << help;
        const size_t cause = help.find("&N Cause . . . . . :   ");
        const size_t recovery = help.find("&P&N Recovery  . . . :   ");
        ASSERT_EQ(cause, 0u) << help;
        ASSERT_NE(recovery, std::string::npos) << help;
        EXPECT_GT(recovery, cause + 30) << "a cause of its own: " << help;
        EXPECT_GT(help.size(), recovery + 35) << "a recovery of its own: " << help;
        for (size_t at = help.find('&'); at != std::string::npos; at = help.find('&', at + 1))
        {
            const char code = help[at + 1];
            if (code >= '1' && code <= '9')
                EXPECT_LE(static_cast<size_t>(code - '0'), definition.variables.size()) << help.substr(at, 20);
            else
                EXPECT_TRUE(code == 'N' || code == 'P' || code == 'B') << help.substr(at, 20);
        }
    }
}

TEST(HostMessageFile, TheHelpOfAMessageIsFilledWithItsValues)
{
    const struct
    {
        const char* id;
        std::vector<std::string> values;
        const char* filled;
    } cases[] = {
        {"CPF2110", {"NOSUCHLIB"}, "The library NOSUCHLIB does not exist"},
        {"CPF9815", {"ORDERS", "SALES", "M2026"}, "The member M2026 was not found in file ORDERS in library SALES."},
        {"CPF3C36", {"7"}, "The API was called with 7 parameters"},
        {"SQL0404", {"NAME"}, "The value given for NAME is longer"},
    };
    for (const auto& c : cases)
    {
        const wire::HostMessageRecord message = HostMessages::Make(c.id, 0, c.values);
        const HostMessageDefinition* definition = HostMessages::Find(c.id);
        ASSERT_NE(definition, nullptr) << c.id;
        const std::string help = HostMessages::Help(*definition, message.data);
        EXPECT_NE(help.find(c.filled), std::string::npos) << help;
        EXPECT_EQ(help.find("&1"), std::string::npos) << help;
    }
}
} // namespace
