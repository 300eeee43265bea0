// Built-in code texts and the view-info reader of bookmark texts.
#include "CodeTexts.h"
#include "HostNames.h"

#include <gtest/gtest.h>

namespace
{
TEST(CodeTexts, CodesAreComparedExactly)
{
    struct Case
    {
        CString (*function)(const CString&);
        const char* code;
        const char* text;
    };
    const Case cases[] = {
        {JobTypeCodeText, "A", "Autostart"},
        {JobTypeCodeText, "a", ""},
        {JobTypeCodeText, "A ", ""},
        {JobTypeCodeText, "X", "SCPF job"},
        {JobSubtypeText, "J", "Prestart job"},
        {JobIntervalStatusText, "3", "Job started and ended."},
        {TaskTypeText, "03", "MI process"},
        {TaskTypeText, "3", ""},
        {JvmStateText, "2", "JVM active"},
        {MirrorUnitText, "B", "Second unit of mirroed pair"},
        {MirrorUnitText, "", "Not mirroed"},
        {MirrorStatusText, "", "Not mirroed"},
        {MirrorStatusText, "3", "Suspended"},
        {RaidTypeText, "2", "RAID 10"},
        {RaidTypeText, "", ""},
        {WebRequestTypeText, "JV", "KVD® Java™ Servlet Engine"},
        {WebRequestTypeText, "WS", "Teskvar®"},
        {WebRequestTypeText, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.function(c.code), c.text) << c.code;
    EXPECT_FALSE(WebRequestTypeText("FS").IsEmpty());
    EXPECT_NE(WebRequestTypeText("FS"), WebRequestTypeText("FX"));
}

TEST(HostNames, ViewInfoValuesEndAtACommaOrTheBracket)
{
    const CString link = "vantrel:///viewinfo1[type=X,sys=MY%20SYS,lib=L]";
    EXPECT_EQ(GetViewInfoValue(link, "sys"), "MY SYS");
    EXPECT_EQ(GetViewInfoValue(link, "type"), "X");
    EXPECT_EQ(GetViewInfoValue(link, "lib"), "L");
    EXPECT_EQ(GetViewInfoValue(link, "col"), "");
    // Without a bracket the value runs to the end; a key must follow "," or "[".
    EXPECT_EQ(GetViewInfoValue("type=T,col=C1", "col"), "C1");
    EXPECT_EQ(GetViewInfoValue("type=T,col=C1", "type"), "");
    EXPECT_EQ(GetViewInfoValue("type=T,xsys=A,sys=B", "sys"), "B");
}
} // namespace
