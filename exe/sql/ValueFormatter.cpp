#include "ValueFormatter.h"

#include "CodeTextLookups.h"
#include "NumberText.h"
#include "TextHelpers.h"

#include <initializer_list>

namespace
{
using Context = ValueFormatContext;

// A rule matches, then its result stands, also when it is "" (an unknown code).
struct Rule
{
    bool (*matches)(const Context& c, const CString& value);
    CString (*format)(const Context& c, const CString& value);
};

bool NameIn(const CString& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names)
    {
        if (name == candidate)
            return true;
    }
    return false;
}

bool Has(const Context& c, const char* text)
{
    return c.caption.Find(text) >= 0;
}

bool NameEndsWith(const CString& name, const char* suffix)
{
    return name.GetLength() >= 3 && name.Right(2) == suffix;
}

LONGLONG Integer(const CString& value)
{
    return TextToInt64(value);
}

CString Duration(double microseconds)
{
    return FormatDurationText(static_cast<LONGLONG>(microseconds), false, 3);
}

bool InMicroseconds(const Context& c)
{
    // The caption is upper-cased, which turns the micro sign into a capital mu.
    return NameEndsWith(c.name, "US") || Has(c, "(US)") || Has(c, "(\u00B5S)") || Has(c, "(\u039CS)") ||
           Has(c, "(USECS)") || Has(c, "MICROSECONDS");
}

CString Choice(const CString& value, std::initializer_list<std::pair<const char*, const char*>> choices)
{
    for (const auto& [code, text] : choices)
    {
        if (value == code)
            return text;
    }
    return CString();
}

CString JoinNonEmpty(const CString& first, const CString& second)
{
    if (first.IsEmpty())
        return second;
    return second.IsEmpty() ? first : first + " - " + second;
}

CString JobNameText(const Context& c, CString value)
{
    if (c.name == "CLIENTJOBN")
        value = CValueFormatter::ReorderClientJob(value);
    CCodeTextLookups& lookups = GetCodeTextLookups();
    CString group;
    CString description;
    if (lookups.LookupJobNameText(value, group, description, c.owner))
        return JoinNonEmpty(group, description);
    CString name;
    CString function;
    if (lookups.LookupServerJobText(value, name, function, c.owner))
        return function.IsEmpty() ? name : name + " - " + function;
    return CString();
}

CString CallStackOf(const Context& c, const CString& record)
{
    return c.callStack ? c.callStack(record) : CString();
}

const Rule kRules[] = {
    // 1-5: units of durations and sizes.
    {[](const Context& c, const CString& v) { return Integer(v) >= 1 && InMicroseconds(c); },
     [](const Context&, const CString& v) { return Duration(static_cast<double>(Integer(v))); }},
    {[](const Context& c, const CString&)
     { return NameEndsWith(c.name, "MS") || Has(c, "(MS)") || Has(c, "MILLISECONDS"); },
     [](const Context&, const CString& v) { return Duration(TextToDouble(v) * 1000.0); }},
    {[](const Context& c, const CString&) { return Has(c, "SECONDS"); },
     [](const Context&, const CString& v) { return Duration(TextToDouble(v) * 1000000.0); }},
    {[](const Context& c, const CString&) { return Has(c, "(BYTES)") || (Has(c, " BYTES") && !Has(c, " PER ")); },
     [](const Context&, const CString& v) { return FormatByteSize(Integer(v), false, false, true); }},
    {[](const Context& c, const CString&) { return c.name == "QTITIMN"; },
     [](const Context&, const CString& v) { return Duration(TextToDouble(v) / 1000.0); }},
    // 6-7: trace records and packed timestamps.
    {[](const Context& c, const CString&) {
         return NameIn(c.name, {"STACK_QRECN", "CSTK_QRECN"});
     },
     [](const Context& c, const CString& v) { return CallStackOf(c, v); }},
    {[](const Context& c, const CString& v) { return c.name == "DTETIM" && v.GetLength() == 12; },
     [](const Context&, const CString& v)
     {
         return "20" + v.Mid(0, 2) + "-" + v.Mid(2, 2) + "-" + v.Mid(4, 2) + "-" + v.Mid(6, 2) + "." + v.Mid(8, 2) +
                "." + v.Mid(10, 2) + ".000000";
     }},
    // 8-16: built-in code tables.
    {[](const Context& c, const CString&) { return c.name == "JBTYPE"; },
     [](const Context&, const CString& v) { return GetCodeTextLookups().LookupJobTypeText(v); }},
    {[](const Context& c, const CString&) { return c.name == "JBSTYP"; },
     [](const Context&, const CString& v) { return GetCodeTextLookups().LookupJobSubtypeText(v); }},
    {[](const Context& c, const CString&) { return c.name == "JBSTSF"; },
     [](const Context&, const CString& v) { return GetCodeTextLookups().LookupJobStatusFlagText(v); }},
    {[](const Context& c, const CString&) { return c.name == "JBTTYP"; },
     [](const Context&, const CString& v) { return GetCodeTextLookups().LookupTaskTypeText(v); }},
    {[](const Context& c, const CString&) { return c.name == "JBJVMF"; },
     [](const Context&, const CString& v) { return GetCodeTextLookups().LookupJvmFlagText(v); }},
    {[](const Context& c, const CString&) { return c.name == "DMFLAG"; },
     [](const Context&, const CString& v) { return GetCodeTextLookups().LookupDiskMirrorFlagText(v); }},
    {[](const Context& c, const CString&) { return c.name == "DMSTS"; },
     [](const Context&, const CString& v) { return GetCodeTextLookups().LookupDiskMirrorStatusText(v); }},
    {[](const Context& c, const CString&) { return c.name == "DSRDT"; },
     [](const Context&, const CString& v) { return GetCodeTextLookups().LookupRaidTypeText(v); }},
    {[](const Context& c, const CString&) { return c.name == "HTRTYP"; },
     [](const Context&, const CString& v) { return GetCodeTextLookups().LookupWebRequestTypeText(v); }},
    // 17-20: flags and states.
    {[](const Context& c, const CString&)
     {
         return NameIn(c.name, {"INITIAL", "JBPASE", "DSCOMP", "DSPS", "DSHAPS", "DSMU", "DSIP", "DSPC", "DSMC",
                                "DSIOPF", "JBMRTF", "JBS36E", "JBPTSF", "JBPTTF", "JBEAF", "JBPCSF", "JBDDMF"});
     },
     [](const Context&, const CString& v) {
         return Choice(v, {{"1", "Yes"}, {"Y", "Yes"}, {"0", "No"}, {"N", "No"}});
     }},
    {[](const Context& c, const CString&) { return c.name == "TDESTATUS"; },
     [](const Context&, const CString& v) {
         return Choice(v, {{"A", "Active"}, {"I", "Idle"}, {"T", "Terminated"}});
     }},
    {[](const Context& c, const CString&) { return c.name == "PROCTYPE"; },
     [](const Context&, const CString& v) {
         return Choice(v, {{"0", "LIC"}, {"1", "ILE"}, {"2", "OPM"}, {"3", "JAVA"}, {"4", "PASE"}});
     }},
    {[](const Context& c, const CString& v) {
         return NameIn(c.name, {"DFTSOCKD", "LISSOCKD"}) && (Integer(v) < 1 || Integer(v) >= 1073000001);
     },
     [](const Context&, const CString&) { return CString("Invalid value; socket not initialized"); }},
    // 21-24: catalogue codes.
    {[](const Context& c, const CString&) {
         return NameIn(c.name, {"BLOCKBCKT", "BUCKET", "CURWAITBKT", "BUCKETNUM"});
     },
     [](const Context& c, const CString& v)
     { return GetCodeTextLookups().LookupWaitBucketText(v, c.release, c.owner); }},
    {[](const Context& c, const CString&) {
         return NameIn(c.name, {"BLOCKENUM", "ENUM", "VKCURE", "WT_ENUM", "TNX_WT_ENUM", "CURWAIT"});
     },
     [](const Context& c, const CString& v) { return GetCodeTextLookups().LookupWaitEnumText(v, c.owner); }},
    {[](const Context& c, const CString&) {
         return NameIn(c.name, {"OBJTYPE", "OBJTYP", "HEXSOBJYP"});
     },
     [](const Context& c, const CString& v) { return GetCodeTextLookups().LookupObjectTypeText(v, c.owner); }},
    {[](const Context& c, const CString&) {
         return NameIn(c.name, {"SEGTYPE", "HEXSEGTYP"});
     },
     [](const Context& c, const CString& v) { return GetCodeTextLookups().LookupSegmentTypeText(v, c.owner); }},
    // 25-30: hexadecimal values, trace stacks, task kinds, job states, durations, task ids.
    {[](const Context& c, const CString&) {
         return Has(c, "(HEX)") || NameIn(c.name, {"JBTDE", "JBPTDE"});
     },
     [](const Context&, const CString& v)
     {
         const CString decimal = HexToDecimalString(v, -1);
         return decimal == "0" ? CString() : decimal;
     }},
    {[](const Context& c, const CString& v) { return c.name == "CSTK" && v == "Y"; },
     [](const Context& c, const CString&)
     {
         CString record;
         if (!c.rowValue || (!c.rowValue("STACK_QRECN", record) && !c.rowValue("CSTK_QRECN", record)))
             return CString();
         return CallStackOf(c, record);
     }},
    {[](const Context& c, const CString&) {
         return NameIn(c.name, {"TDETYPE", "TDETYPET", "TYPE", "HTYPE"});
     },
     [](const Context&, const CString& v) {
         return Choice(v, {{"P", "Job (primary thread)"}, {"T", "System task"}, {"S", "Secondary thread"}});
     }},
    {[](const Context& c, const CString&) {
         return NameIn(c.name, {"THRDSTATUS", "JOBSTATUS"});
     },
     [](const Context& c, const CString& v) { return GetCodeTextLookups().LookupJobStatusText(v, c.owner); }},
    {[](const Context& c, const CString&) {
         return NameIn(c.name, {"STARTUSECS", "ENDUSECS"});
     },
     [](const Context&, const CString& v) { return Duration(static_cast<double>(Integer(v))); }},
    {[](const Context& c, const CString& v)
     {
         return Integer(v) >= 1 && NameIn(c.name, {"TASKCOUNT", "ITASKCOUNT", "HTASKCNT", "CLIENTTHD", "CLIENT",
                                                   "ICLIENT", "WORKER", "IWORKER"});
     },
     [](const Context&, const CString& v)
     { return PadLeftZeros(CString(QString::number(Integer(v), 16).toUpper()), 16); }},
    // 31-36: users, subsystems, jobs, programs, situations, message details.
    {[](const Context& c, const CString&) {
         return NameIn(c.name, {"CURRUP", "JBUSER", "JOBCURRUP", "JBCUSR", "HTJUSR", "JBSSUS"});
     },
     [](const Context& c, const CString& v) { return GetCodeTextLookups().LookupUserProfileText(v, c.owner); }},
    {[](const Context& c, const CString&) { return c.name == "JBSSYS"; },
     [](const Context& c, const CString& v) { return GetCodeTextLookups().LookupSubsystemText(v, c.owner); }},
    {[](const Context& c, const CString& v)
     {
         return NameIn(c.name, {"TDEJOBNAME", "JTTHREAD", "QTSJNM", "JBNAME", "HTJNAM", "JBSJNM", "SUBMITTER",
                                "OBJNAME", "HTASKNAME", "CLIENTJOBN"}) ||
                (c.name == "WOOBJNAM" && v.GetLength() == 26);
     },
     [](const Context& c, const CString& v) { return JobNameText(c, v); }},
    {[](const Context& c, const CString&) {
         return NameIn(c.name, {"PGMNAM", "PGMNAME", "MODNAME"});
     },
     [](const Context& c, const CString& v)
     {
         const CString description = GetCodeTextLookups().LookupProgramText(v, c.owner);
         return description.IsEmpty() ? CString() : v + " : " + description;
     }},
    {[](const Context& c, const CString&) {
         return NameIn(c.name, {"SITID", "ID"});
     },
     [](const Context& c, const CString& v)
     { return GetCodeTextLookups().LookupSituationName(c.componentCode, v, c.release, c.owner); }},
    {[](const Context& c, const CString&) { return c.name == "MESSAGE_DETAILS"; },
     [](const Context&, const CString& v)
     {
         CString text = v;
         text.Replace("&N", "\r\n");
         text.Replace("&P", "\r\n");
         text.Replace("&B", "\r\n");
         return text;
     }},
};
} // namespace

CString CValueFormatter::Format(const ValueFormatContext& context, const CString& value)
{
    if (value.IsEmpty() || context.componentCode.IsEmpty())
        return CString();
    for (const Rule& rule : kRules)
    {
        if (rule.matches(context, value))
            return rule.format(context, value);
    }
    return CString();
}

CString CValueFormatter::ReorderClientJob(const CString& value)
{
    const int slash = value.Find('/', 7);
    if (slash < 0)
        return value;
    const CString number = value.Left(6);
    const CString user = value.Mid(7, slash - 7);
    const CString name = value.Mid(slash + 1);
    return PadOrTruncate(name, 10) + PadOrTruncate(user, 10) + number;
}
